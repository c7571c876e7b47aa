#include "platform/actions/CSecSelfStrainPvd.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

IMPLEMENT_SERIAL(CSecSelfStrainPvd, CObject, 1)

namespace {

constexpr int kVersion = 1;
constexpr int kMaxStoredCount = 1000000;

}  // namespace

double CSecSelfStrainPvd::Evaluate(const PlaneMap& planes, int stage, int section, const CVnPoint3D& point) {
    const auto found = planes.find({stage, section});
    if (found == planes.end()) return 0.0;
    const Plane& plane = found->second;
    return plane.a + plane.b * point.y + plane.c * point.z;
}

double CSecSelfStrainPvd::GetStrain(int stage, int section, const CVnPoint3D& point) const {
    return Evaluate(m_mapPlane, stage, section, point);
}

double CSecSelfStrainPvd::GetOtherPointStrain(int stage, int section, const CVnPoint3D& point) const {
    return Evaluate(m_mapOtherPlane, stage, section, point);
}

int CSecSelfStrainPvd::ReadCount(CArchive& ar) {
    int count = 0;
    ar >> count;
    if (count < 0 || count > kMaxStoredCount) AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

void CSecSelfStrainPvd::SerializePlanes(CArchive& ar, PlaneMap& planes) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(planes.size());
        for (const auto& [key, plane] : planes) ar << key.first << key.second << plane.a << plane.b << plane.c;
        return;
    }
    const int count = ReadCount(ar);
    PlaneMap read;
    for (int index = 0; index < count; ++index) {
        std::pair<int, int> key;
        Plane plane;
        ar >> key.first >> key.second >> plane.a >> plane.b >> plane.c;
        read[key] = plane;
    }
    planes = std::move(read);
}

void CSecSelfStrainPvd::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kVersion;
    } else {
        int version = 0;
        ar >> version;
        if (version != kVersion) AfxThrowArchiveException(CArchiveException::badSchema);
    }
    // Read into copies, so that a file that breaks off leaves the provider
    // as it was.
    PlaneMap planes = m_mapPlane;
    PlaneMap otherPlanes = m_mapOtherPlane;
    SerializePlanes(ar, planes);
    SerializePlanes(ar, otherPlanes);
    m_mapPlane = std::move(planes);
    m_mapOtherPlane = std::move(otherPlanes);
}
