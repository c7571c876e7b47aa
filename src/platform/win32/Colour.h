#pragma once
// A colour as Windows keeps it: red in the low byte, then green, then blue.
#include "platform/afx/afxtypes.h"

using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) | (static_cast<COLORREF>(blue) << 16);
}
