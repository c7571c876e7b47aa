#pragma once
// One effective-width range of a master plate: where it begins and ends as
// lengths along the plate's polyline from its start (ascending), the
// horizontal coordinate of its start and its horizontal extent.
#include <json/forwards.h>

class CArchive;

class CVND_PlateValidWidth {
public:
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    double m_dStart = 0;
    double m_dEnd = 0;
    double m_dX = 0;
    double m_dWidth = 0;
};
