#pragma once
// An open polyline of spatial points, in order.
#include <vector>

#include "resulthub/results/forces/Point3D.h"

namespace VnData {

class VnPLine {
public:
    VnPLine() = default;
    VnPLine(const VnPLine&) = default;
    VnPLine(VnPLine&&) noexcept = default;
    VnPLine& operator=(const VnPLine&) = default;
    VnPLine& operator=(VnPLine&&) noexcept = default;
    virtual ~VnPLine() = default;

    // A polyline needs at least two points.
    bool IsValid() const { return m_vecPoint.size() > 1; }
    void AddPoint(const Point3D& point) { m_vecPoint.push_back(point); }
    void Clear() { m_vecPoint.clear(); }

    // A 64-bit count, then each point.
    virtual void Write(CVnBlockFile* file) const;
    // Sizes the points to the stored count, then reads each in place; a
    // count the block cannot hold fails the block before anything is sized.
    virtual bool Read(CVnBlockFile* file);

    std::vector<Point3D> m_vecPoint;
};

}  // namespace VnData
