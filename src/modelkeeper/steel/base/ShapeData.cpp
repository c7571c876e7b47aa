#include "modelkeeper/steel/base/ShapeData.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCurveServices.h"

const int ShapeData::m_sVersion = 5;

namespace {

// A count, then x, y and z of each point. The points are read one by one,
// so a count beyond what was stored runs into the end of the archive
// instead of allocating for it.
void SerializePoints(CArchive& ar, std::vector<CDblPoint3>& points) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(points.size());
        for (const CDblPoint3& point : points) ar << point;
        return;
    }
    int count = 0;
    ar >> count;
    points.clear();
    for (int i = 0; i < count; ++i) {
        CDblPoint3 point;
        ar >> point;
        points.push_back(point);
    }
}

}  // namespace

void ShapeData::Serialize(CArchive& ar) {
    int version = m_sVersion;
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
        if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    }
    const auto both = [&ar](auto& value) {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    };
    if (version > 1) both(m_dLength);
    if (version >= 3) {
        both(m_dStartAngle);
        both(m_dEndAngle);
        both(m_strStartSubSection);
        both(m_strEndSubSection);
        both(m_dStartHeight);
        both(m_dEndHeight);
    }
    if (version > 3) {
        both(m_nStartSectionID);
        both(m_nEndSectionID);
    }
    if (version >= 5) {
        qv::Serialize(ar, m_MergedPlan);
        qv::Serialize(ar, m_MergedElevation);
    }
    qv::Serialize(ar, m_PlanCurve);
    qv::Serialize(ar, m_ElevationCurve);
    SerializePoints(ar, m_vecPointA);
    SerializePoints(ar, m_vecPointB);
}
