#pragma once
// A point in space of the drawing port.
class CGEPoint3d {
public:
    CGEPoint3d() = default;
    CGEPoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
