#pragma once
// A point, or a vector, of three values that result records embed and store.
#include "platform/shapes/CVnPoint3D.h"

class CVnBlockFile;

namespace VnData {

class Point3D : public CVnPoint3D {
public:
    Point3D() = default;
    Point3D(double xValue, double yValue, double zValue) : CVnPoint3D(xValue, yValue, zValue) {}
    Point3D(const Point3D&) = default;
    Point3D& operator=(const Point3D&) = default;
    Point3D& operator=(Point3D&&) = default;
    virtual ~Point3D() = default;

    // x, y and z as doubles.
    virtual void Write(CVnBlockFile* file) const;
    // False when the block ends before the third value.
    virtual bool Read(CVnBlockFile* file);
};

}  // namespace VnData
