#include "curveworks/curves/CVND_3DPoint.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

namespace
{

constexpr int kPointVersion = 1;

}  // namespace

void CVND_3DPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << x << y << z;
        ar << kPointVersion;
    }
    else
    {
        int version = 0;
        ar >> x >> y >> z;
        ar >> version;
        if (version > kPointVersion) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
}

void CVND_3DPoint::ToJsonValue(Json::Value&) const {}

void CVND_3DPoint::FromJsonValue(const Json::Value&) {}
