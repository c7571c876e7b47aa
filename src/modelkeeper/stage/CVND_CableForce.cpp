#include "modelkeeper/stage/CVND_CableForce.h"

#include <algorithm>
#include <cmath>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kItemVersion = 3;
constexpr int kListVersion = 1;
constexpr double kForceTolerance = 1e-6;

bool IsNear(double a, double b) { return std::fabs(a - b) < kForceTolerance; }

}  // namespace

void CVND_CableForceItem::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kItemVersion);
    if (version < 1) return;
    SerializeFields(ar, m_strGroup, m_strCable);
    if (version >= 2) SerializeFields(ar, m_nComponentID, m_nCableIndex);
    SerializeFields(ar, m_nParam1, m_nParam2, m_MatInfo, m_nParam3, m_dParam1, m_dParam2, m_dForce, m_nParam4);
    if (version >= 3) SerializeField(ar, m_strAdjustType);
}

bool CVND_CableForceItem::IsDataSame(const CVND_CableForceItem& other) const {
    return m_strGroup == other.m_strGroup && m_strCable == other.m_strCable &&
           m_nComponentID == other.m_nComponentID && m_nCableIndex == other.m_nCableIndex &&
           IsNear(m_dParam1, other.m_dParam1) && IsNear(m_dForce, other.m_dForce) && m_nParam4 == other.m_nParam4 &&
           m_strAdjustType == other.m_strAdjustType;
}

void CVND_CableForce::Serialize(CArchive& ar) {
    // Every layout so far is the one written; the version is read and
    // passed over.
    SerializeVersion(ar, kListVersion);
    SerializeRecordList(ar, m_vecForceItem);
}

bool CVND_CableForce::IsDataSame(const CVND_CableForce& other) const {
    return IsSameRecordList(m_vecForceItem, other.m_vecForceItem);
}

double CVND_CableForce::GetForce(const CString& group, const CString& cable) const {
    for (const CVND_CableForceItem& item : m_vecForceItem) {
        if (item.m_strGroup == group && item.m_strCable == cable) return item.m_dForce;
    }
    return 0.0;
}

int CVND_CableForce::IsExisted(const CString& group, const CString& cable) const {
    const auto same = [&](const CVND_CableForceItem& item) {
        return item.m_strGroup == group && item.m_strCable == cable;
    };
    return std::ranges::any_of(m_vecForceItem, same) ? 1 : 0;
}
