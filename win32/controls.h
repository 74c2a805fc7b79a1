// Creating the main window's child controls, and the small operations on
// edit boxes that the shell needs.
#pragma once

#include <windows.h>

#include <string>

#include "shell/platform.h"

// Creates the input boxes, result boxes, buttons and check box in their
// order and shows each; then gives them their fonts and captions, limits the
// input boxes, disables the result boxes, unchecks the choice and puts the
// initial texts in (dependent inputs disabled).
void create_controls();

// The first enabled input box.
HWND first_enabled_input();

// The box's text, at most `limit` characters.
std::string box_text(HWND box, int limit);

// A synthetic left click at client point (x, y) of the box: focus, and the
// caret where a click there would put it.
void click_box(HWND box, int x, int y);

// A message box in the current language (UTF-8 texts).

void message_box(HWND owner, const std::string& text, const std::string& caption, MessageIcon icon);
