#pragma once
// Plane and spatial points of doubles. Equality is tolerant: two points are
// the same when every coordinate differs by less than the point tolerance.
#include <cmath>

class CArchive;

class CDblPoint {
public:
    static constexpr double m_dTolerance = 1e-6;
    // The point tolerance that the numerics layer offers its callers; per
    // thread (see NumericsTolerance.h). Equality keeps m_dTolerance.
    static thread_local double s_epsilon;

    double x = 0;
    double y = 0;

    CDblPoint() = default;
    CDblPoint(double xValue, double yValue) : x(xValue), y(yValue) {}

    CDblPoint operator+(const CDblPoint& other) const { return {x + other.x, y + other.y}; }
    CDblPoint operator-(const CDblPoint& other) const { return {x - other.x, y - other.y}; }
    CDblPoint operator-() const { return {-x, -y}; }
    CDblPoint operator*(double factor) const { return {x * factor, y * factor}; }
    CDblPoint operator/(double divisor) const { return {x / divisor, y / divisor}; }
    CDblPoint& operator+=(const CDblPoint& other) { x += other.x; y += other.y; return *this; }
    CDblPoint& operator-=(const CDblPoint& other) { x -= other.x; y -= other.y; return *this; }
    bool operator==(const CDblPoint& other) const {
        return std::fabs(x - other.x) < m_dTolerance && std::fabs(y - other.y) < m_dTolerance;
    }
    bool operator!=(const CDblPoint& other) const { return !(*this == other); }

    double Dot(const CDblPoint& other) const { return x * other.x + y * other.y; }
    // z of the spatial cross product: positive when other lies to the left.
    double Cross(const CDblPoint& other) const { return x * other.y - y * other.x; }
    double Length() const { return std::hypot(x, y); }
    double DistanceTo(const CDblPoint& other) const { return (*this - other).Length(); }
    // The unit vector; a zero vector stays zero.
    CDblPoint Unit() const {
        const double length = Length();
        return length > 0 ? CDblPoint(x / length, y / length) : CDblPoint();
    }
    // Turned a quarter turn counter-clockwise.
    CDblPoint LeftNormal() const { return {-y, x}; }
};

// The distance between two points.
inline double Distance(const CDblPoint& first, const CDblPoint& second) { return first.DistanceTo(second); }

// The archive form of a plane point: x, then y, as the archive's doubles.
CArchive& operator<<(CArchive& ar, const CDblPoint& point);
CArchive& operator>>(CArchive& ar, CDblPoint& point);

class CDblPoint3 {
public:
    static constexpr double m_dTolerance = 1e-6;

    double x = 0;
    double y = 0;
    double z = 0;

    CDblPoint3() = default;
    CDblPoint3(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    explicit CDblPoint3(const CDblPoint& point, double zValue = 0) : x(point.x), y(point.y), z(zValue) {}

    CDblPoint3 operator+(const CDblPoint3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    CDblPoint3 operator-(const CDblPoint3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    CDblPoint3 operator-() const { return {-x, -y, -z}; }
    CDblPoint3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    CDblPoint3 operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    CDblPoint3& operator+=(const CDblPoint3& other) { x += other.x; y += other.y; z += other.z; return *this; }
    CDblPoint3& operator-=(const CDblPoint3& other) { x -= other.x; y -= other.y; z -= other.z; return *this; }
    bool operator==(const CDblPoint3& other) const {
        return std::fabs(x - other.x) < m_dTolerance && std::fabs(y - other.y) < m_dTolerance &&
               std::fabs(z - other.z) < m_dTolerance;
    }
    bool operator!=(const CDblPoint3& other) const { return !(*this == other); }

    double Dot(const CDblPoint3& other) const { return x * other.x + y * other.y + z * other.z; }
    CDblPoint3 Cross(const CDblPoint3& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    double SquaredLength() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(SquaredLength()); }
    // The unit vector; a zero vector stays zero.
    CDblPoint3 Unit() const {
        const double length = Length();
        return length > 0 ? CDblPoint3(x / length, y / length, z / length) : CDblPoint3();
    }
    CDblPoint XY() const { return {x, y}; }

    // Writes or reads x, y and z as the archive's doubles.
    void Serialize(CArchive& ar);
};

// The archive form of a point: x, y and z as doubles, the same bytes as
// Serialize.
CArchive& operator<<(CArchive& ar, const CDblPoint3& point);
CArchive& operator>>(CArchive& ar, CDblPoint3& point);
