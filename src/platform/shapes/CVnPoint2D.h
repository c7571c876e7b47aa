#pragma once
// A plane point of the shape library: a first and a second coordinate.
class CVnPoint2D {
public:
    CVnPoint2D() = default;
    CVnPoint2D(double xValue, double yValue) : x(xValue), y(yValue) {}

    friend bool operator==(const CVnPoint2D&, const CVnPoint2D&) = default;

    double distance(const CVnPoint2D& other) const;
    // Both coordinates differ by at most the tolerance.
    bool IsEqual(const CVnPoint2D& other, double tolerance) const;

    double x = 0;
    double y = 0;
};
