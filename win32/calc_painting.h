// What a calculator paints for itself on the main window: its formula
// heading and the labels of its boxes. Each calculator's heading.cpp defines
//
//   extern const CalcPainting calxNN_painting = {paint_heading, paint_labels};
//
// drawing with the helpers of painting.h and glyphs.h.
#pragma once

#include <windows.h>

struct CalcPainting {
    void (*paint_heading)(HDC dc);
    void (*paint_labels)(HDC dc);
};
