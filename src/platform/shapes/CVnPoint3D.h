#pragma once
// A spatial point of the shape library.
class CVnPoint3D {
public:
    CVnPoint3D() = default;
    CVnPoint3D(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    friend bool operator==(const CVnPoint3D&, const CVnPoint3D&) = default;

    double x = 0;
    double y = 0;
    double z = 0;
};
