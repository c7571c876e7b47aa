#pragma once
// A list of ints in a result block: a 64-bit count, then each value as a
// 32-bit int. The records of several subsystems store their id lists so.
#include <cstddef>
#include <vector>

class CVnBlockFile;

namespace VnData {

// The count written.
std::size_t WriteVector(CVnBlockFile* file, const std::vector<int>& values);
// Replaces the values with those stored and answers their count; a count
// the block cannot hold, or a value missing, fails the block and leaves the
// list empty with 0.
std::size_t ReadVector(CVnBlockFile* file, std::vector<int>& values);

}  // namespace VnData
