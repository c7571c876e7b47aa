#pragma once

// A spatial point in the model's global axes.

#include "platform/numerics/CDblPoint.h"

class CArchive;
namespace Json
{
class Value;
}

class CVND_3DPoint : public CDblPoint3
{
public:
    CVND_3DPoint() = default;
    CVND_3DPoint(double dX, double dY, double dZ) : CDblPoint3(dX, dY, dZ) {}
    CVND_3DPoint(const CDblPoint3& point) : CDblPoint3(point) {}
    CVND_3DPoint(const CVND_3DPoint&) = default;
    CVND_3DPoint& operator=(const CVND_3DPoint&) = default;
    ~CVND_3DPoint() = default;

    CVND_3DPoint operator*(double dFactor) const { return {x * dFactor, y * dFactor, z * dFactor}; }
    CVND_3DPoint operator-(const CVND_3DPoint& other) const { return {x - other.x, y - other.y, z - other.z}; }
    CVND_3DPoint operator+(const CVND_3DPoint& other) const { return {x + other.x, y + other.y, z + other.z}; }

    // x, y, z as doubles, then the record's version.
    void Serialize(CArchive& ar);
    // The JSON form holds nothing of the point.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
};
