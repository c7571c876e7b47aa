// The positions, names, materials, comparison and stored form of a run of
// distributed steel.
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const int CVnDistributedSteel::m_sVersion = 4;

namespace {

CString DistributedNumberText(double value) {
    CString text;
    text.Format("%g", value);
    return text;
}

}  // namespace

double CVnDistributedSteel::GetArea() const { return 0.7853981633974483 * m_dDiameter * m_dDiameter * m_nLegs; }

void CVnDistributedSteel::GetDistributedDistance(std::vector<double>& out) const {
    out.clear();
    for (int i = 0; i < m_nCount; ++i) out.push_back(m_dStartPos + i * m_dSpacing);
}

CString CVnDistributedSteel::GetName() const { return m_vecLocation.empty() ? CString() : m_vecLocation[0]; }

int CVnDistributedSteel::IsCross(double a, double b) const {
    for (int i = 0; i < m_nCount; ++i) {
        const double x = m_dStartPos + i * m_dSpacing;
        if (IsGreaterEqualEps(x, a) && IsLessEps(x, b)) return 1;
    }
    return 0;
}

void CVnDistributedSteel::ReplaceRefLine(const std::map<CString, CString>& renames) {
    if (m_vecLocation.size() < 4) return;
    for (std::size_t index : {std::size_t{1}, std::size_t{3}}) {
        const auto found = renames.find(m_vecLocation[index]);
        if (found != renames.end()) m_vecLocation[index] = found->second;
    }
}

void CVnDistributedSteel::UpdateExtendData(const CString& name) {
    m_vecLocation = {name,
                     "左端线",
                     DistributedNumberText(m_dStartPos),
                     "左端线",
                     DistributedNumberText((m_nCount - 1) * m_dSpacing + m_dStartPos),
                     DistributedNumberText(m_dSpacing)};
}

void CVnDistributedSteel::UpdateMatNameID(CVNM_SynModel* model, int tendon) {
    if (model) SyncMaterialNameID(m_Material, tendon, model);
}

void CVnDistributedSteel::FormatSpacing() {
    if (!IsLessEps(m_dSpacing, 0.0)) return;
    m_dStartPos += (m_nCount - 1) * m_dSpacing;
    m_dSpacing = std::fabs(m_dSpacing);
}

// In the newest archive's order; the first version kept the material by
// name before the count, the second added the material, the third the
// plate and bar materials and the fourth the reference plane. The location
// texts follow from the other fields and are not compared.
const auto& CVnDistributedSteel::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    using Steel = CVnDistributedSteel;
    static const auto table = record_fields::Fields(
        Field("m_dStartPos", &Steel::m_dStartPos), Field("m_dSpacing", &Steel::m_dSpacing),
        Field("m_nLegs", &Steel::m_nLegs), Field("m_dDiameter", &Steel::m_dDiameter),
        Field("m_nCount", &Steel::m_nCount),
        Field("m_vecLocation", &Steel::m_vecLocation).StoredAs<SteelCounted>().Without(record_fields::kCompare),
        Field("m_nLinkValue", &Steel::m_nLinkValue), Field("m_strLinkText", &Steel::m_strLinkText),
        Field("m_nConnectorType", &Steel::m_nConnectorType), Field("m_dTensileStrength", &Steel::m_dTensileStrength),
        Field("m_dHoleDiameter", &Steel::m_dHoleDiameter), Field("m_dModulus", &Steel::m_dModulus),
        Field("m_dPlateThickness", &Steel::m_dPlateThickness),
        Field("m_vecJJLData", &Steel::m_vecJJLData).StoredAs<SteelCounted>(), Field("m_strLabel", &Steel::m_strLabel),
        Field("m_nStirrupKind", &Steel::m_nStirrupKind), Field("m_dDiameter2", &Steel::m_dDiameter2),
        Field("m_nLegs2", &Steel::m_nLegs2), Field("m_Material", &Steel::m_Material).Since(2),
        Field("m_strPlateMaterial", &Steel::m_strPlateMaterial).Since(3),
        Field("m_strBarMaterial", &Steel::m_strBarMaterial).Since(3),
        Field("m_strRefPlane", &Steel::m_strRefPlane).Since(4));
    return table;
}

namespace {

// Lengths and strengths within a tenth, the stiffener rows in any order,
// anything else exactly.
struct DistributedSame {
    bool operator()(double a, double b) const { return IsDistributedNear(a, b); }
    bool operator()(const std::vector<JJLData>& a, const std::vector<JJLData>& b) const {
        return JJLData::IsEqual(a, b) != 0;
    }
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        return a == b;
    }
};

}  // namespace

bool CVnDistributedSteel::operator==(const CVnDistributedSteel& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), DistributedSame());
}

bool CVnDistributedSteel::SameFieldsNamed(const CVnDistributedSteel& other,
                                          std::initializer_list<const char*> names) const {
    bool same = true;
    for (const char* name : names) {
        bool found = false;
        record_fields::ForEachField(FieldTable(), [&](const auto& field) {
            if (std::strcmp(field.name, name) != 0) return;
            found = true;
            same = same && DistributedSame()(field.Of(*this), field.Of(other));
        });
        if (!found) throw std::logic_error(std::string(name) + ": no field of that name in the run's table");
    }
    return same;
}

void CVnDistributedSteel::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    steel_entry_forms::ArchiveWithFirstVersionMaterial(ar, *this, FieldTable(), version, "m_nCount", m_Material);
}

bool IsDistributedStartBefore(const CVnDistributedSteel& a, const CVnDistributedSteel& b) {
    return IsLessEps(a.m_dStartPos, b.m_dStartPos);
}
