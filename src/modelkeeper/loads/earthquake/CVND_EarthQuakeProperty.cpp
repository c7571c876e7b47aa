#include "modelkeeper/loads/earthquake/CVND_EarthQuakeProperty.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {
constexpr int kEarthQuakePropertyVersion = 1;
}

void CVND_EarthQuakeProperty::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kEarthQuakePropertyVersion);
    SerializeFields(ar, m_sDuctile, m_sCapacityProtection, m_bPermanentStiffness, m_dDampRatio);
}

void CVND_EarthQuakeProperty::ToJsonValue(Json::Value& value) const {
    RecordList2Json(value["m_sDuctile"], m_sDuctile);
    RecordList2Json(value["m_sCapacityProtection"], m_sCapacityProtection);
    value["m_bPermanentStiffness"] = m_bPermanentStiffness;
    value["m_dDampRatio"] = m_dDampRatio;
}

void CVND_EarthQuakeProperty::FromJsonValue(const Json::Value& value) {
    Json2RecordList(value["m_sDuctile"], m_sDuctile);
    Json2RecordList(value["m_sCapacityProtection"], m_sCapacityProtection);
    m_bPermanentStiffness = value.get("m_bPermanentStiffness", 0).asInt();
    m_dDampRatio = value.get("m_dDampRatio", 0.0).asDouble();
}

bool CVND_EarthQuakeProperty::GetElementList(const CVNF_Model& model, bool ductile,
                                             std::vector<CVNF_Element*>& out) const {
    return GetSeismicElementList(ductile ? m_sDuctile : m_sCapacityProtection, model, out);
}
