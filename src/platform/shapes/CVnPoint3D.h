#pragma once
// A spatial point or vector of the shape library.
#include <cmath>

class CVnPoint3D {
public:
    CVnPoint3D() = default;
    CVnPoint3D(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    friend bool operator==(const CVnPoint3D&, const CVnPoint3D&) = default;

    CVnPoint3D operator+(const CVnPoint3D& other) const { return {x + other.x, y + other.y, z + other.z}; }
    CVnPoint3D operator-(const CVnPoint3D& other) const { return {x - other.x, y - other.y, z - other.z}; }
    CVnPoint3D operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    // The cross product.
    CVnPoint3D operator^(const CVnPoint3D& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Scales the point to length 1 and returns its former length; a zero
    // point stays zero.
    double Normalize()
    {
        const double length = Length();
        if (length > 0) {
            x /= length;
            y /= length;
            z /= length;
        }
        return length;
    }

    double x = 0;
    double y = 0;
    double z = 0;
};
