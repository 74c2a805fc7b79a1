// What the input boxes and the choice check box do when notified.
#pragma once

#include <windows.h>

// Empties both result boxes (when the real one shows text) and both result
// texts.
void clear_results();

// The keystroke filters: on every notification of the box, a text the box
// may not hold loses its last character ("." becomes "0.", and "-." "-0."
// in a signed box), the caret staying where typing left it. Changing the
// text notifies the box again, so the filter runs until the text is
// accepted.
void filter_unsigned_input(HWND box);
void filter_signed_input(HWND box);

// The choice check box: toggles the choice, disables the dependent inputs
// with their disabled texts (keeping what they held) or enables them with
// their kept texts, and repaints the parts of the heading that depend on it.
void toggle_choice();
