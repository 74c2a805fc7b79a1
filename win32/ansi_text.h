// The shell's texts are UTF-8; the window layer hands them to the system
// in the ANSI code page (Shift-JIS on a Japanese system).
#pragma once

#include <string>

std::string to_ansi(const std::string& utf8);
std::wstring to_wide(const std::string& utf8);
