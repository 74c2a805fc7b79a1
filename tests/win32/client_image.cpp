/*
 * Takes the client area of a window as it appears on screen, as 32-bit pixels in rows from the
 * top, and counts changes between two such images. capture_client copies the screen at the
 * client's position, so any window covering it is copied too. settled_client repeats the capture
 * until two in a row agree. painted_differences counts changed pixels outside every child control,
 * and bitmap_count counts the places where a small '#' pattern appears in the button-text colour.
 */
#include "client_image.h"

ClientImage capture_client(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    ClientImage image;
    // GetClientRect always gives left and top of 0, so right and bottom are the width and height.
    image.width = client.right;
    image.height = client.bottom;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // The source is the screen at the client's screen origin.
    BitBlt(memory, 0, 0, image.width, image.height, screen, origin.x, origin.y, SRCCOPY);
    // GdiFlush finishes the blit before the bits are read.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    // With 32 bits per pixel, rows need no padding, so pixel (x, y) is at index y * width + x.
    image.pixels.assign(first, first + image.width * image.height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

ClientImage settled_client(HWND window)
{
    ClientImage last = capture_client(window);
    // Up to 50 tries, 100 ms apart, which is about five seconds. If the image never settles, the
    // last capture is returned.
    for (int tries = 0; tries < 50; ++tries) {
        Sleep(100);
        ClientImage next = capture_client(window);
        if (next == last) return next;
        last = next;
    }
    return last;
}

namespace {

std::vector<RECT> child_rects(HWND window)
{
    std::vector<RECT> rects;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        // The RECT's two corners are mapped as two POINTs from screen coordinates to the window's
        // client coordinates.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        rects.push_back(r);
    }
    return rects;
}

bool inside_any(const std::vector<RECT>& rects, POINT p)
{
    for (const RECT& r : rects) {
        if (PtInRect(&r, p)) return true;
    }
    return false;
}

}  // namespace

int painted_differences(HWND window, const ClientImage& a, const ClientImage& b, RECT area)
{
    const std::vector<RECT> children = child_rects(window);
    int count = 0;
    // The loops are bounded by a's size, so b must be at least as large.
    for (int y = area.top; y < area.bottom && y < a.height; ++y) {
        for (int x = area.left; x < area.right && x < a.width; ++x) {
            // Pixels inside a child's rectangle are skipped, so only the parent's own painting
            // counts. PtInRect leaves out the right and bottom edges.
            if (a.at(x, y) != b.at(x, y) && !inside_any(children, {x, y})) ++count;
        }
    }
    return count;
}

namespace {

// The text colour of buttons as the capture holds it (0x00RRGGBB).
std::uint32_t ink()
{
    const COLORREF c = GetSysColor(COLOR_BTNTEXT);
    // COLORREF stores red in the low byte. Here it is reordered to red in bits 16 to 23, as in the
    // captured pixels.
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

bool bitmap_at(const ClientImage& image, int x, int y, const std::vector<std::string>& rows,
               std::uint32_t colour)
{
    for (std::size_t dy = 0; dy < rows.size(); ++dy) {
        for (std::size_t dx = 0; dx < rows[dy].size(); ++dx) {
            // The unused top byte of the pixel is masked off before comparing.
            const bool inked = (image.at(x + dx, y + dy) & 0xFFFFFF) == colour;
            // Every cell must match: a '#' must be ink, and any other character must not be.
            if (inked != (rows[dy][dx] == '#')) return false;
        }
    }
    return true;
}

}  // namespace

int bitmap_count(const ClientImage& image, RECT area, const std::vector<std::string>& rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    const std::uint32_t colour = ink();
    int count = 0;
    // Every position where the whole pattern fits in both the area and the image is tried, so
    // overlapping matches each count. The width is taken from the first row.
    for (int y = area.top; y + height <= area.bottom && y + height <= image.height; ++y) {
        for (int x = area.left; x + width <= area.right && x + width <= image.width; ++x) {
            if (bitmap_at(image, x, y, rows, colour)) ++count;
        }
    }
    return count;
}
