#include "modelkeeper/loads/earthquake/CVND_FinitePoint.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kFinitePointVersion = 1;
constexpr double kFinitePointTolerance = 1e-6;

}  // namespace

void CVND_FinitePoint::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kFinitePointVersion);
    SerializeFields(ar, m_x, m_dvalue);
}

void CVND_FinitePoint::ToJsonValue(Json::Value& value) const {
    value["m_x"] = m_x;
    value["m_dvalue"] = m_dvalue;
}

void CVND_FinitePoint::FromJsonValue(const Json::Value& value) {
    m_x = value.get("m_x", 0.0).asDouble();
    m_dvalue = value.get("m_dvalue", 0.0).asDouble();
}

bool CVND_FinitePoint::IsDataSame(const CVND_FinitePoint& other) const {
    return IsSameDouble(m_x, other.m_x, kFinitePointTolerance) &&
           IsSameDouble(m_dvalue, other.m_dvalue, kFinitePointTolerance);
}
