// The Windows program around one calculator.
#pragma once

#include <windows.h>

#include "shell/calc_definition.h"
#include "win32/calc_painting.h"

// Registers the main window's class, creates and shows the window and runs
// the message loop; returns the exit code.
int run_program(HINSTANCE instance, int show_command, const CalcDefinition& definition,
                const CalcPainting& painting);
