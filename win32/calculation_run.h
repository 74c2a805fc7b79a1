// The Calculation command and the red "In Process" badge drawn into the
// client area while a calculation runs.
#pragma once

#include <windows.h>

// Checks the inputs (messages on failure), shows the badge and the wait
// cursor, evaluates on this thread, puts the two result texts into the
// result boxes and removes the badge.
void run_calculation();

// The badge over the definition's busy rectangle; while a tabulation runs
// also the line telling that Esc stops it. Erasing draws the same in the
// face colour.
void draw_busy_notice(HDC dc);
void erase_busy_notice(HDC dc);
