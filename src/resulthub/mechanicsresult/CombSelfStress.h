#pragma once
// The self-stress share of a combined stress at a stress point: the σx of
// each load case that causes self stress (shrinkage, creep, temperature and
// the like), taken with the factor the combination gave its load type at
// the combination's extreme.
#include <vector>

#include "platform/afx/CString.h"

class CMechanicsResult;

namespace Vn {
struct CombCase;
struct LoadCase;
}  // namespace Vn

// Per load type of the element end's stress combination factors at the
// maximum (odd envelope index) or minimum: the factor of the index's
// component times σx at the point of the part under the first self-stress
// case of that name among cases; 0 where no case matches, and 0 in all when
// the element has no factors.
double GetCombSelfStress(const CMechanicsResult& reader, int element, const Vn::CombCase& comb, bool left, int part,
                         const CString& point, const std::vector<Vn::LoadCase>& cases);
