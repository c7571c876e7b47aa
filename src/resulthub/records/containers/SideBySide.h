#pragma once
// A large block's records handled on every core at once, for records whose
// handling reaches nothing but the record itself: freed side by side, or
// written each run of records into a payload of its own, the runs then put
// into the block one after another in their order, so that the bytes are
// those of the records written one by one, and a record that fails its
// write fails the block as it would have.
#include <cstddef>
#include <functional>

class CVnBlockFile;

namespace vncontainer {

// step(i) for every i from 0 to count − 1, in no given order; on a single
// core in order.
void ForEachSideBySide(std::size_t count, const std::function<void(std::size_t)>& step);

// writeAt(i, file) writes record i, from 0 to count − 1, into the file it
// is given; on a single core, straight into the block in their order.
void WriteSideBySide(CVnBlockFile& file, std::size_t count,
                     const std::function<void(std::size_t, CVnBlockFile&)>& writeAt);

}  // namespace vncontainer
