#pragma once
// The section tendons (vertical prestress) of an element end and of both
// ends of an element. A set is keyed by the lookup flag; the check sections
// store their vertical tendon with the flag set and every lookup sets it.
#include <map>

#include "modelkeeper/resulthubcenter/records/VnSteelRecords.h"

namespace VnData {

class VnSectionTendon : public std::map<bool, Vn::SectionTendon> {};

// The section-tendon sets of the left and of the right end of one element.
class VnElementSectTendon {
public:
    VnSectionTendon m_Left;
    VnSectionTendon m_Right;
};

}  // namespace VnData

// The set's tendon under the flag; out is reset to a default tendon first
// and stays so when the set has none under it.
bool FindSectionTendon(const VnData::VnSectionTendon& set, bool flag, Vn::SectionTendon& out);
// FindSectionTendon on the left (flag set) or the right set of the layout.
bool FindSideSectionTendon(const VnData::VnElementSectTendon& layout, bool left, bool flag, Vn::SectionTendon& out);
