/*
 * Converts UTF-8 text to UTF-16 and, through it, to the system's ANSI code page. Each conversion
 * takes two passes, one call to measure and one to fill.
 */
#include "ansi_text.h"

#include <windows.h>

std::wstring to_wide(const std::string& utf8)
{
    // The explicit byte count leaves the terminator out, so the result holds just the characters;
    // a zero length, from empty input or a failed call, gives an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], length);
    return wide;
}

std::string to_ansi(const std::string& utf8)
{
    const std::wstring wide = to_wide(utf8);
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string ansi(length, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), &ansi[0], length,
                        nullptr, nullptr);
    return ansi;
}
