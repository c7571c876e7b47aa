#include "platform/actions/CSecProfileSelfStrainPvd.h"

#include <iterator>
#include <utility>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

IMPLEMENT_SERIAL(CSecProfileSelfStrainPvd, CSecSelfStrainPvd, 1)

namespace {

constexpr int CSecProfileVersion = 1;
// The point's x of an element's end: 0 at the start, 1 at the end.
constexpr double CSecProfileEndHalf = 0.5;

double CSecProfileInterpolate(const CSecProfileSelfStrainPvd::Profile& profile, double z) {
    if (profile.empty()) return 0.0;
    const auto upper = profile.lower_bound(z);
    if (upper == profile.begin()) return upper->second;
    if (upper == profile.end()) return std::prev(upper)->second;
    const auto lower = std::prev(upper);
    return lower->second + (z - lower->first) / (upper->first - lower->first) * (upper->second - lower->second);
}

}  // namespace

double CSecProfileSelfStrainPvd::GetStrain(int stage, int section, const CVnPoint3D& point) const {
    const int start = point.x < CSecProfileEndHalf ? 1 : 0;
    const auto found = m_mapProfile.find({stage, section, start});
    return found == m_mapProfile.end() ? 0.0 : CSecProfileInterpolate(found->second, point.z);
}

double CSecProfileSelfStrainPvd::GetOtherPointStrain(int stage, int section, const CVnPoint3D& point) const {
    return GetStrain(stage, section, point);
}

bool CSecProfileSelfStrainPvd::SetProfile(int stage, int section, bool start, const Profile& profile) {
    const auto [entry, added] = m_mapProfile.emplace(Key{stage, section, start ? 1 : 0}, profile);
    return added || entry->second == profile;
}

void CSecProfileSelfStrainPvd::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << CSecProfileVersion << static_cast<int>(m_mapProfile.size());
        for (const auto& [key, profile] : m_mapProfile) {
            ar << std::get<0>(key) << std::get<1>(key) << std::get<2>(key) << static_cast<int>(profile.size());
            for (const auto& [z, strain] : profile) ar << z << strain;
        }
        return;
    }
    int version = 0;
    ar >> version;
    if (version != CSecProfileVersion) AfxThrowArchiveException(CArchiveException::badSchema);
    // Read into a copy, so that a file that breaks off leaves the provider
    // as it was.
    std::map<Key, Profile> read;
    const int count = ReadCount(ar);
    for (int index = 0; index < count; ++index) {
        Key key;
        ar >> std::get<0>(key) >> std::get<1>(key) >> std::get<2>(key);
        Profile& profile = read[key];
        const int points = ReadCount(ar);
        for (int point = 0; point < points; ++point) {
            double z = 0.0, strain = 0.0;
            ar >> z >> strain;
            profile[z] = strain;
        }
    }
    m_mapProfile = std::move(read);
}
