#pragma once
// A plane point of doubles.

class CDblPoint {
public:
    CDblPoint() = default;
    CDblPoint(double xValue, double yValue) : x(xValue), y(yValue) {}

    friend bool operator==(const CDblPoint& a, const CDblPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const CDblPoint& a, const CDblPoint& b) { return !(a == b); }

    double x = 0.0;
    double y = 0.0;
};
