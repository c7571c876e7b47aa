#pragma once
// A plane point with a third value: the corner radius of an outline vertex,
// 0 where a point carries none.
class CVnPoint2DEx {
public:
    CVnPoint2DEx() = default;
    CVnPoint2DEx(double xValue, double yValue, double zValue = 0) : x(xValue), y(yValue), z(zValue) {}

    friend bool operator==(const CVnPoint2DEx&, const CVnPoint2DEx&) = default;

    double x = 0;
    double y = 0;
    double z = 0;
};
