#pragma once
// The grid's fixed colour palette. Colour cells hold a palette index; the
// colours are Windows colour values 0x00BBGGRR.
namespace WEX_GRID {

// The number of palette colours; indexes run from 0.
int GetPaletteSize();
// The index of the palette colour nearest to the colour (in RGB distance,
// the lower index on a tie): a palette colour gives its own index.
int GetIndex(unsigned colour);
// The colour at the index; an index outside the palette gives black (0).
unsigned GetColor(int index);

}  // namespace WEX_GRID
