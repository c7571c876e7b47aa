#include "modelkeeper/stage/records/CVND_StageOperations.h"

#include <json/value.h>

#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kBasketRecordVersion = 1;

// Every traveller record has one layout: the version is read and passed over.
void BasketRecordVersion(CArchive& ar) {
    int version = kBasketRecordVersion;
    SerializeField(ar, version);
}

void BasketNumberList(CArchive& ar, std::vector<double>& values) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(values.size());
        for (double value : values) ar << value;
        return;
    }
    std::vector<double> read(static_cast<size_t>(ReadStoredCount(ar)));
    for (double& value : read) ar >> value;
    values = std::move(read);
}

}  // namespace

void CVND_BasketOper::Serialize(CArchive& ar) {
    BasketRecordVersion(ar);
    for (std::vector<CString>* list : {&m_vecInstall, &m_vecPour, &m_vecKind4, &m_vecRemove, &m_vecForward})
        SerializeTextList(ar, *list);
}

bool CVND_BasketOper::IsDataSame(const CVND_BasketOper& other) const {
    return m_vecInstall == other.m_vecInstall && m_vecPour == other.m_vecPour && m_vecKind4 == other.m_vecKind4 &&
           m_vecRemove == other.m_vecRemove && m_vecForward == other.m_vecForward;
}

void CVND_BasketInstall::Serialize(CArchive& ar) {
    BasketRecordVersion(ar);
    SerializeFields(ar, m_Basket, m_Cable, m_Hanging1, m_Hanging1Offset);
}

void CVND_BasketInstall::ToJsonValue(Json::Value& value) const {
    m_Basket.ToJsonValue(value["m_Basket"]);
    m_Cable.ToJsonValue(value["m_Cable"]);
    DblPoint2Json(value["m_Hanging1"], m_Hanging1);
    value["m_Hanging1Offset"] = m_Hanging1Offset;
}

void CVND_BasketInstall::FromJsonValue(const Json::Value& value) {
    RecordFromJson(value, "m_Basket", m_Basket);
    RecordFromJson(value, "m_Cable", m_Cable);
    if (value.isMember("m_Hanging1")) Json2DblPoint(value["m_Hanging1"], m_Hanging1);
    IntFromJson(value, "m_Hanging1Offset", m_Hanging1Offset);
}

void CVND_BasketLoad::Serialize(CArchive& ar) {
    BasketRecordVersion(ar);
    SerializeFields(ar, m_Element, m_dScaleCoeff);
}

void CVND_BasketLoad::ToJsonValue(Json::Value& value) const {
    m_Element.ToJsonValue(value["m_Element"]);
    value["m_dScaleCoeff"] = m_dScaleCoeff;
}

void CVND_BasketLoad::FromJsonValue(const Json::Value& value) {
    RecordFromJson(value, "m_Element", m_Element);
    DoubleFromJson(value, "m_dScaleCoeff", m_dScaleCoeff);
}

void CVND_BasketRemove::Serialize(CArchive& ar) {
    BasketRecordVersion(ar);
    SerializeField(ar, m_Basket);
}

void CVND_BasketRemove::ToJsonValue(Json::Value& value) const { m_Basket.ToJsonValue(value["m_Basket"]); }

void CVND_BasketRemove::FromJsonValue(const Json::Value& value) { RecordFromJson(value, "m_Basket", m_Basket); }

void CVND_BasketTransAnchor::Serialize(CArchive& ar) {
    BasketRecordVersion(ar);
    SerializeField(ar, m_Basket);
}

void CVND_BasketTransAnchor::ToJsonValue(Json::Value& value) const { m_Basket.ToJsonValue(value["m_Basket"]); }

void CVND_BasketTransAnchor::FromJsonValue(const Json::Value& value) { RecordFromJson(value, "m_Basket", m_Basket); }

void CVND_BasketOperOld::Serialize(CArchive& ar) {
    BasketRecordVersion(ar);
    SerializeFields(ar, m_strBasket, m_vecElement, m_nOperation);
    BasketNumberList(ar, m_vecValue);
}
