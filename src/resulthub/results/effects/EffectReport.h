#pragma once
// What the report texts of node and element effects share.
class CString;
class CVnMatrix;

namespace VnData::effect_report {

constexpr int kComponents = 6;

// "N" to "Mz" for forces, "DX" to "RZ" for displacements.
const char* const* ComponentNames(bool force);
// The twelve column titles: each component's name with "=MIN", then with "=MAX".
void ColumnTitles(bool force, CString (&titles)[2 * kComponents]);
// The matrix row by row, each value in its tagged row and column.
void PrintTagged(const CVnMatrix& matrix);

}  // namespace VnData::effect_report
