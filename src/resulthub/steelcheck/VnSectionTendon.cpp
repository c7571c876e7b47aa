#include "resulthub/steelcheck/VnSectionTendon.h"

bool FindSectionTendon(const VnData::VnSectionTendon& set, bool flag, Vn::SectionTendon& out) {
    out = Vn::SectionTendon();
    const auto found = set.find(flag);
    if (found == set.end()) return false;
    out = found->second;
    return true;
}

bool FindSideSectionTendon(const VnData::VnElementSectTendon& layout, bool left, bool flag, Vn::SectionTendon& out) {
    return FindSectionTendon(left ? layout.m_Left : layout.m_Right, flag, out);
}
