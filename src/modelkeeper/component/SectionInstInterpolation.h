#pragma once
// Section instances between defining positions of a component: a copy of
// the first entry whose numeric sub-section values and alignment point are
// taken linearly in position between two entries. The curve components'
// interpolation of every record of an instance comes with them; these
// builders give what belly bars need of it.
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVND_SectionInst;

// A position along the component (millimetres) and the instance there.
using SectionInstAtPos = std::pair<double, CVND_SectionInst*>;

// Between the first and the last entry (the value of the nearer one beyond
// them); null when the list is empty or its first instance is null. The
// text is the label of the new instance's position, kept when not empty.
std::unique_ptr<CVND_SectionInst> InterpolateSectionInst(const CString& text, double x,
                                                         const std::vector<SectionInstAtPos>& entries);
// Through all entries: between the two that bracket x, in position order.
// Null when the list is empty, holds a null instance, or its instances do
// not all have the same number of sub-sections.
std::unique_ptr<CVND_SectionInst> GetSectionInstAtPos(const CString& text, double x,
                                                      const std::vector<SectionInstAtPos>& entries);
