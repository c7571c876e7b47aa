#pragma once
// A self strain that varies over the height of a section, as a temperature
// gradient leaves it where its profile is not a plane: per stage, beam
// section and element end (the point's x: 0 at the start, 1 at the end) a
// polyline of strain over the height z above the section's centroid (m),
// linear between its points and held at its first and last strain beyond
// them. The points that are neither main nor assist points take the same
// strain; a profile that is not stored answers 0.
#include <map>
#include <tuple>

#include "platform/actions/CSecSelfStrainPvd.h"

class CSecProfileSelfStrainPvd : public CSecSelfStrainPvd {
    DECLARE_SERIAL(CSecProfileSelfStrainPvd)

public:
    // Height above the centroid (m) to strain.
    using Profile = std::map<double, double>;

    CSecProfileSelfStrainPvd() = default;
    ~CSecProfileSelfStrainPvd() override = default;

    double GetStrain(int stage, int section, const CVnPoint3D& point) const override;
    double GetOtherPointStrain(int stage, int section, const CVnPoint3D& point) const override;

    // Stores the profile of the section's end in the stage; false, leaving
    // the one stored, when the key holds a different profile already.
    bool SetProfile(int stage, int section, bool start, const Profile& profile);

    // Version 1: a count of profiles, then per profile stage, section, end
    // (1 at the start), a count of points and each point's height and strain.
    void Serialize(CArchive& ar) override;

private:
    using Key = std::tuple<int, int, int>;
    std::map<Key, Profile> m_mapProfile;
};
