#pragma once
// One bar where it crosses a section: its position, the values copied from
// its layout item and a copy of its bar material.
#include <json/forwards.h>

#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVND_SubSectionSteel {
public:
    void Serialize(CArchive& ar);
    // The record has no JSON form: these write and read nothing.
    void ToJsonValue(Json::Value&) const {}
    void FromJsonValue(const Json::Value&) {}

    int m_nInstance = 0;
    CDblPoint m_Point;
    double m_dDiameter = 0;
    int m_nCatenationCount = 0;
    int m_nOverlapCount = 0;
    // Length along the bar's shape at the crossing, or the component position.
    double m_dBarPos = 0;
    int m_nMaterialId = 0;
    CVND_BarSteel m_BarSteel;
    CString m_strBarName;
    // The number of the bar's line among all bar lines.
    int m_nBarLineID = 0;
    int m_bWeldedSkeleton = 0;
    // An inclined or bent-up bar where it climbs: not one of the element's
    // longitudinal bars.
    int m_bInclined = 0;
    // Carried unchanged from the bar item.
    int m_nSectionCode = 2;
};
