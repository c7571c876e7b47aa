#include "platform/numerics/CDblPoint.h"

#include "platform/afx/CArchive.h"

thread_local double CDblPoint::s_epsilon = 1e-6;

CArchive& operator<<(CArchive& ar, const CDblPoint& point)
{
    return ar << point.x << point.y;
}

CArchive& operator>>(CArchive& ar, CDblPoint& point)
{
    return ar >> point.x >> point.y;
}

void CDblPoint3::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << *this;
    } else {
        ar >> *this;
    }
}

CArchive& operator<<(CArchive& ar, const CDblPoint3& point)
{
    return ar << point.x << point.y << point.z;
}

CArchive& operator>>(CArchive& ar, CDblPoint3& point)
{
    return ar >> point.x >> point.y >> point.z;
}
