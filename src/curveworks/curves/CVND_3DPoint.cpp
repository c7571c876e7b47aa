#include "curveworks/curves/CVND_3DPoint.h"

#include "platform/afx/CArchive.h"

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
        ar >> version;  // one version so far: nothing depends on it
    }
}

void CVND_3DPoint::ToJsonValue(Json::Value&) const {}

void CVND_3DPoint::FromJsonValue(const Json::Value&) {}
