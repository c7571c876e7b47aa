#pragma once
// Turning vectors about axes through the global origin, in the row-vector
// convention of the placement matrices, and the tests the axis functions
// share.
#include <algorithm>
#include <cmath>

#include <osg/Vec3d>

namespace curve_rotation {

// An axis shorter than this turns nothing.
constexpr double kShortestAxis = 1e-7;
// Squared length below which a cross product counts as zero: a unit
// direction is vertical when the sine of its angle to Z is below 0.001.
constexpr double kParallelSquared = 1e-6;
constexpr double kPi = 3.141592653589793;

inline const osg::Vec3d kGlobalY(0, 1, 0);
inline const osg::Vec3d kGlobalZ(0, 0, 1);

inline double Radians(double degrees) { return degrees * kPi / 180; }
inline double Degrees(double radians) { return radians * 180 / kPi; }

// Shorter than this a vector is the rounding left of a vanished cross
// product, not a direction.
constexpr double kNoLength = 1e-12;

// The unit vector; a zero vector (or rounding noise) gives zero.
inline osg::Vec3d Unit(osg::Vec3d vector)
{
    if (vector.length() < kNoLength) {
        return osg::Vec3d(0, 0, 0);
    }
    vector.normalize();
    return vector;
}

inline bool IsVertical(const osg::Vec3d& direction) { return (kGlobalZ ^ direction).length2() < kParallelSquared; }

// The arc cosine of a rounded dot product, kept inside its domain.
inline double SafeArcCos(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

// The vector turned right-handedly about the axis by the angle in radians.
osg::Vec3d Rotate(const osg::Vec3d& vector, const osg::Vec3d& axis, double radians);

} // namespace curve_rotation
