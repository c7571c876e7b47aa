#include "modelkeeper/component/general/CVND_ConsElementsLoadAge.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kConsElementsLoadAgeVersion = 2;

// Concrete bears a load only once it has set: an age of nought or less is
// none, nor one past the hundred years of a stage's longest duration. Such
// a slip is refused where it is entered, not left to the solution, whose
// creep and shrinkage cannot use it and go uncomputed.
constexpr model_record::FieldRange kLoadAgeRange = {"m_vecLoadAge", 0, 36525, "d", false};

}  // namespace

void CVND_ConsElementsLoadAge::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kConsElementsLoadAgeVersion);
    SerializeFields(ar, m_strName, m_vecLoadAge, m_vecCheckType);
    if (version >= 2) SerializeFields(ar, m_nID);
}

bool CVND_ConsElementsLoadAge::IsDataSame(const CVND_ConsElementsLoadAge& other) const {
    // == on doubles on purpose: the ages are compared without tolerance.
    return m_strName == other.m_strName && m_nID == other.m_nID && m_vecLoadAge == other.m_vecLoadAge &&
           m_vecCheckType == other.m_vecCheckType;
}

void CVND_ConsElementsLoadAge::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_nID"] = m_nID;
    Json::Value& ages = value["m_vecLoadAge"];
    ages = Json::Value(Json::arrayValue);
    Vector2Json(ages, m_vecLoadAge);
    Json::Value& checkTypes = value["m_vecCheckType"];
    checkTypes = Json::Value(Json::arrayValue);
    Vector2Json(checkTypes, m_vecCheckType);
}

void CVND_ConsElementsLoadAge::FromJsonValue(const Json::Value& value) {
    model_record::CheckJsonList("施工分段加载龄期", value, kLoadAgeRange);
    CVND_ConsElementsLoadAge read = *this;
    TextFromJson(value, "m_strName", read.m_strName);
    IntFromJson(value, "m_nID", read.m_nID);
    if (value.isMember("m_vecLoadAge")) Json2Vector(value["m_vecLoadAge"], read.m_vecLoadAge);
    if (value.isMember("m_vecCheckType")) Json2Vector(value["m_vecCheckType"], read.m_vecCheckType);
    *this = read;
}
