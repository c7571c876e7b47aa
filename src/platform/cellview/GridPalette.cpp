#include "platform/cellview/GridPalette.h"

#include <array>
#include <cstddef>

namespace WEX_GRID {

namespace {

// The sixteen standard colours of the Windows palette, in its order.
constexpr std::array<unsigned, 16> GridPaletteColours = {
    0x000000,  // black
    0x000080,  // maroon
    0x008000,  // green
    0x008080,  // olive
    0x800000,  // navy
    0x800080,  // purple
    0x808000,  // teal
    0xC0C0C0,  // silver
    0x808080,  // grey
    0x0000FF,  // red
    0x00FF00,  // lime
    0x00FFFF,  // yellow
    0xFF0000,  // blue
    0xFF00FF,  // fuchsia
    0xFFFF00,  // aqua
    0xFFFFFF,  // white
};

long GridPaletteDistance(unsigned a, unsigned b) {
    long sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const long difference = static_cast<long>((a >> shift) & 0xFF) - static_cast<long>((b >> shift) & 0xFF);
        sum += difference * difference;
    }
    return sum;
}

}  // namespace

int GetPaletteSize() { return static_cast<int>(GridPaletteColours.size()); }

int GetIndex(unsigned colour) {
    int nearest = 0;
    for (int index = 1; index < GetPaletteSize(); ++index)
        if (GridPaletteDistance(colour, GridPaletteColours[static_cast<std::size_t>(index)]) <
            GridPaletteDistance(colour, GridPaletteColours[static_cast<std::size_t>(nearest)]))
            nearest = index;
    return nearest;
}

unsigned GetColor(int index) {
    return index >= 0 && index < GetPaletteSize() ? GridPaletteColours[static_cast<std::size_t>(index)] : 0u;
}

}  // namespace WEX_GRID
