#include "modelkeeper/tendon/LJQInfo.h"

#include <cmath>
#include <utility>
#include <vector>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const unsigned LJQInfo::m_sVersion = 2;

namespace {

// In the newest archive's order; a coupler is compared by its name, where
// it stands and which way it is built, not by its worked-out position.
const auto& CouplerFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    static const auto table =
        record_fields::Fields(Field("m_strRefLine", &LJQInfo::m_strRefLine), Field("m_dOffset", &LJQInfo::m_dOffset),
                              Field("m_nDirection", &LJQInfo::m_nDirection), Field("m_strName", &LJQInfo::m_strName),
                              Field("m_Position", &LJQInfo::m_Position).Without(kCompare));
    return table;
}

}  // namespace

// Offsets less than the default tolerance apart count as equal.
bool LJQInfo::operator==(const LJQInfo& other) const {
    return record_fields::SameFields(*this, other, CouplerFields(), record_fields::NumbersWithin{kVnDefaultTolerance});
}

bool LJQInfo::CaclReflineName(const ConstructionLineMap& lines) {
    std::vector<std::pair<CString, const CQVCurve*>> across;
    for (const auto& [name, line] : lines)
        if (line.m_nDirection == kDirectionAcross) across.emplace_back(name, &line.m_Curve);
    CString name;
    double offset = 0;
    if (!FindNearestRefLine(m_Position, across, 0, name, offset)) return false;
    m_strRefLine = name;
    m_dOffset += offset;
    return true;
}

// The first version held a text before the reference line and a number
// before the name, neither of them kept.
void LJQInfo::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, static_cast<int>(m_sVersion));
    if (!ar.IsStoring() && version == 1) {
        CString discardedText;
        double discardedValue = 0;
        ar >> discardedText >> m_strRefLine >> m_dOffset >> m_nDirection >> discardedValue >> m_strName >> m_Position;
        return;
    }
    record_fields::ArchiveFieldsInPlace(ar, *this, CouplerFields());
}
