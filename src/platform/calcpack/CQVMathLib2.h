#pragma once
// Spatial vectors of doubles and their arithmetic.
#include <cmath>

#include "platform/numerics/CDblPoint.h"

class CArchive;

namespace CQVMathLib2 {

class Vector3d {
public:
    double x = 0;
    double y = 0;
    double z = 0;

    Vector3d() = default;
    Vector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // The vector from the first point to the second.
    Vector3d(const CDblPoint3& from, const CDblPoint3& to) : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z) {}

    // Component by component, exactly.
    friend bool operator==(const Vector3d&, const Vector3d&) = default;

    Vector3d operator+(const Vector3d& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3d operator-(const Vector3d& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    Vector3d& operator*=(double factor) { x *= factor; y *= factor; z *= factor; return *this; }
    double X() const { return x; }
    double Y() const { return y; }
    double Z() const { return z; }
    double Dot(const Vector3d& other) const { return x * other.x + y * other.y + z * other.z; }
    Vector3d Cross(const Vector3d& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    // The same as Cross, under the name the substructure code calls.
    Vector3d CrossProduct(const Vector3d& other) const { return Cross(other); }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    double SquaredLength() const { return x * x + y * y + z * z; }
    // Scales the vector to unit length; a zero vector stays zero. Returns the
    // length it had.
    double Normalize() {
        const double length = Length();
        if (length > 0) {
            x /= length;
            y /= length;
            z /= length;
        }
        return length;
    }

    // Writes or reads x, y and z as the archive's doubles.
    void Serialize(CArchive& ar);
};

} // namespace CQVMathLib2
