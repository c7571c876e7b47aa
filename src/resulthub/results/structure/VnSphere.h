#pragma once
// A closed surface given as a stack of latitude polylines, in order; point
// i of every latitude together makes longitude i. The first latitude may be
// a pole of a single point.
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/results/structure/VnPLine.h"

namespace VnData {

class VnSphere {
public:
    VnSphere() = default;
    VnSphere(const VnSphere&) = default;
    VnSphere(VnSphere&&) noexcept = default;
    VnSphere& operator=(const VnSphere&) = default;
    VnSphere& operator=(VnSphere&&) noexcept = default;
    virtual ~VnSphere() = default;

    int GetLatitudeCount() const { return static_cast<int>(m_vecLatitude.size()); }
    // The points of the second latitude; 0 with fewer than two latitudes.
    int GetLongitudeCount() const;
    // Point index of every latitude that has it, latitude by latitude; a
    // negative index gives an empty polyline.
    void GetLongitude(int index, VnPLine& longitude) const;

    // A 64-bit count, then each latitude.
    virtual void Write(CVnBlockFile* file) const;
    // Sizes the latitudes to the stored count, then reads each in place.
    virtual bool Read(CVnBlockFile* file);
    // The latitudes as report text, inside a tag of the name unless it is
    // empty.
    void Print(const CString& name) const;

    std::vector<VnPLine> m_vecLatitude;
};

}  // namespace VnData
