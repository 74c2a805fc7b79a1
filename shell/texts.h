// A text the program shows in English and in Japanese (UTF-8 in the source;
// the Windows layer converts it to the ANSI code page at its boundary).
#pragma once

struct Text {
    const char* en;
    const char* ja;
};

// The text in the current language (`japanese` of the shell state).
const char* tr(const Text& text);
