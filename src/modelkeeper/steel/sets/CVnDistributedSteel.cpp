// The positions, names, materials, comparison and stored form of a run of
// distributed steel.
#include "modelkeeper/steel/sets/CVnDistributedSteel.h"

#include <cmath>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/base/SteelArchive.h"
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

bool CVnDistributedSteel::operator==(const CVnDistributedSteel& other) const {
    return IsDistributedNear(m_dStartPos, other.m_dStartPos) && IsDistributedNear(m_dSpacing, other.m_dSpacing) &&
           IsDistributedNear(m_dDiameter, other.m_dDiameter) && m_nLegs == other.m_nLegs &&
           m_Material == other.m_Material && m_nCount == other.m_nCount && m_nLinkValue == other.m_nLinkValue &&
           m_strLinkText == other.m_strLinkText && m_nConnectorType == other.m_nConnectorType &&
           m_nStirrupKind == other.m_nStirrupKind && m_nLegs2 == other.m_nLegs2 &&
           IsDistributedNear(m_dDiameter2, other.m_dDiameter2) &&
           IsDistributedNear(m_dTensileStrength, other.m_dTensileStrength) &&
           IsDistributedNear(m_dHoleDiameter, other.m_dHoleDiameter) && IsDistributedNear(m_dModulus, other.m_dModulus) &&
           IsDistributedNear(m_dPlateThickness, other.m_dPlateThickness) &&
           JJLData::IsEqual(m_vecJJLData, other.m_vecJJLData) && m_strLabel == other.m_strLabel &&
           m_strPlateMaterial == other.m_strPlateMaterial && m_strBarMaterial == other.m_strBarMaterial &&
           m_strRefPlane == other.m_strRefPlane;
}


void CVnDistributedSteel::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_sVersion << m_dStartPos << m_dSpacing << m_nLegs << m_dDiameter << m_nCount;
        SerializeSteelTextList(ar, m_vecLocation);
        ar << m_nLinkValue << m_strLinkText << m_nConnectorType << m_dTensileStrength << m_dHoleDiameter
           << m_dModulus << m_dPlateThickness << static_cast<int>(m_vecJJLData.size());
        for (JJLData& row : m_vecJJLData) row.Serialize(ar);
        ar << m_strLabel << m_nStirrupKind << m_dDiameter2 << m_nLegs2;
        m_Material.Serialize(ar);
        ar << m_strPlateMaterial << m_strBarMaterial << m_strRefPlane;
        return;
    }
    int version = 0;
    ar >> version;
    if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    ar >> m_dStartPos >> m_dSpacing >> m_nLegs >> m_dDiameter;
    if (version == 1) ar >> m_Material.m_strName;
    ar >> m_nCount;
    SerializeSteelTextList(ar, m_vecLocation);
    ar >> m_nLinkValue >> m_strLinkText >> m_nConnectorType >> m_dTensileStrength >> m_dHoleDiameter >> m_dModulus >>
        m_dPlateThickness;
    m_vecJJLData.assign(static_cast<std::size_t>(ReadSteelCount(ar)), JJLData());
    for (JJLData& row : m_vecJJLData) row.Serialize(ar);
    ar >> m_strLabel >> m_nStirrupKind >> m_dDiameter2 >> m_nLegs2;
    if (version >= 2) m_Material.Serialize(ar);
    if (version >= 3) ar >> m_strPlateMaterial >> m_strBarMaterial;
    if (version >= 4) ar >> m_strRefPlane;
}

bool IsDistributedStartBefore(const CVnDistributedSteel& a, const CVnDistributedSteel& b) {
    return IsLessEps(a.m_dStartPos, b.m_dStartPos);
}
