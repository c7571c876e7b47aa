#pragma once
// Where the result file keeps a load case's results: the one rule that the
// solver follows to write them and the mechanics reader to find them.

class CVnDataIndex;

namespace Vn {
struct LoadCase;
}

// The path of the case's results under the result field (0 the stage's
// total, 1 its increment, the other codes of the path index for the other
// result kinds); force and element choose among the earthquake summary's
// blocks. A case the file keeps no block for leaves the path at the root.
void LoadCaseResultPath(const Vn::LoadCase& loadCase, int field, bool force, bool element, CVnDataIndex& path);
