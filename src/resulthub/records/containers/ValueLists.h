#pragma once
// Lists of ids and of load cases that keep each value once.
#include <vector>

namespace Vn {
struct LoadCase;
}

namespace VnData {

// The position of the first element equal to value; -1 when none is.
int IndexOfValue(const std::vector<int>& values, const int& value);
// Appends value unless an equal element is present; whether it appended.
bool AppendUnique(std::vector<int>& values, const int& value);
bool AppendUnique(std::vector<Vn::LoadCase>& values, const Vn::LoadCase& value);

}  // namespace VnData
