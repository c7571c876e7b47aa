#pragma once
// A spatial point of doubles.

class CDblPoint3 {
public:
    CDblPoint3() = default;
    CDblPoint3(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    friend bool operator==(const CDblPoint3& a, const CDblPoint3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend bool operator!=(const CDblPoint3& a, const CDblPoint3& b) { return !(a == b); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
