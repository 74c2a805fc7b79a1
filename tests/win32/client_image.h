// What a window of another program shows on the screen, read back pixel by
// pixel, to check its painting from outside.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The client area of a window as the screen shows it, top row first.
struct ClientImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const ClientImage& other) const
    {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
};

ClientImage capture_client(HWND window);

// The window's client area once its painting has settled: captures until
// two captures a short while apart agree.
ClientImage settled_client(HWND window);

// Counts the pixels that differ between the two images within the rectangle,
// leaving out those covered by the window's child controls (their caret and
// their own painting are not the window's).
int painted_differences(HWND window, const ClientImage& a, const ClientImage& b, RECT area);

// How many times a small bitmap shows within the area (wholly inside it):
// its rows, top first, of '#' for a pixel in the text colour of buttons
// and '.' for a pixel in any other colour.
int bitmap_count(const ClientImage& image, RECT area, const std::vector<std::string>& rows);
