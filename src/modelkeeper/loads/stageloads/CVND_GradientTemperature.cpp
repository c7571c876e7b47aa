#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kGradientVersion = 2;

// Version 1 kept the mode first among texts and lists of text pairs that
// later versions no longer store.
void GradientSkipTextPairs(CArchive& ar) {
    const int count = ReadStoredCount(ar);
    for (int pair = 0; pair < count; ++pair) {
        CString first, second;
        ar >> first >> second;
    }
}

void GradientLoadFirstLayout(CArchive& ar, CString& mode, unsigned& id) {
    CString dropped;
    ar >> mode;
    GradientSkipTextPairs(ar);
    ar >> dropped;
    GradientSkipTextPairs(ar);
    ar >> id;
}

}  // namespace

void CVND_GradientTemperature::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kGradientVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    SerializeFields(ar, m_strName, m_sComponent, m_bVertical);
    if (version == 1) {
        GradientLoadFirstLayout(ar, m_strPattern, m_nID);
        return;
    }
    SerializeFields(ar, m_nID, m_strPattern, m_bIsotherm);
}

void CVND_GradientTemperature::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    m_sComponent.ToJsonValue(value["m_sComponent"]);
    value["m_bVertical"] = m_bVertical;
    value["m_strPattern"] = m_strPattern.GetString();
    value["m_bIsotherm"] = m_bIsotherm;
}

void CVND_GradientTemperature::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strName", m_strName);
    RecordFromJson(value, "m_sComponent", m_sComponent);
    IntFromJson(value, "m_bVertical", m_bVertical);
    TextFromJson(value, "m_strPattern", m_strPattern);
    BoolFromJson(value, "m_bIsotherm", m_bIsotherm);
}

bool CVND_GradientTemperature::IsDataSame(const CVND_GradientTemperature& other) const {
    return m_strName == other.m_strName && m_sComponent.IsDataSame(other.m_sComponent) &&
           m_bVertical == other.m_bVertical && m_strPattern == other.m_strPattern &&
           m_bIsotherm == other.m_bIsotherm && m_nID == other.m_nID;
}

CString CVND_GradientTemperature::GetName() const {
    CString name = m_strName;
    name.MakeUpper();
    return name;
}

int CVND_GradientTemperature::IsVertical(const CVNM_SynModel* model) const {
    (void)model;
    return m_strPattern.Find("横向") < 0 ? 1 : 0;
}

int CVND_GradientTemperature::IsVertical(const CVNF_Model* model) const {
    (void)model;
    return m_strPattern.Find("横向") < 0 ? 1 : 0;
}
