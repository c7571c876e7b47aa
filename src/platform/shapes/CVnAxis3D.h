#pragma once
// A local axis system: an origin and the three directions X, Y and Z. A new
// one is the global system.
#include <cmath>

#include "platform/shapes/CVnPoint3D.h"

class CVnMatrix;

class CVnAxis3D {
public:
    friend bool operator==(const CVnAxis3D&, const CVnAxis3D&) = default;

    // True when the three directions are of unit length and mutually
    // perpendicular, each within 1e-6; a system with a zero axis fails.
    bool IsValid() const
    {
        constexpr double tolerance = 1e-6;
        const auto dot = [](const CVnPoint3D& a, const CVnPoint3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
        const auto unit = [&](const CVnPoint3D& a) { return std::fabs(a.Length() - 1) < tolerance; };
        return unit(m_ptAxisX) && unit(m_ptAxisY) && unit(m_ptAxisZ) &&
               std::fabs(dot(m_ptAxisX, m_ptAxisY)) < tolerance && std::fabs(dot(m_ptAxisY, m_ptAxisZ)) < tolerance &&
               std::fabs(dot(m_ptAxisZ, m_ptAxisX)) < tolerance;
    }

    // The 3 × 3 rotation between this system and the global one. With
    // toGlobal false it turns global components into local ones (its rows
    // are the axes X, Y and Z); with toGlobal true it turns local components
    // into global ones (its columns are the axes).
    CVnMatrix GetTransferMatrix(bool toGlobal) const;

    // Each sets one direction (as given: the caller normalises) or the origin.
    void SetXDir(double x, double y, double z) { m_ptAxisX = CVnPoint3D(x, y, z); }
    void SetYDir(double x, double y, double z) { m_ptAxisY = CVnPoint3D(x, y, z); }
    void SetZDir(double x, double y, double z) { m_ptAxisZ = CVnPoint3D(x, y, z); }
    void SetOrg(double x, double y, double z) { m_ptOrigin = CVnPoint3D(x, y, z); }

    CVnPoint3D m_ptOrigin;
    CVnPoint3D m_ptAxisX{1, 0, 0};
    CVnPoint3D m_ptAxisY{0, 1, 0};
    CVnPoint3D m_ptAxisZ{0, 0, 1};
};
