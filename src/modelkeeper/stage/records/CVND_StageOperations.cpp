#include "modelkeeper/stage/records/CVND_StageOperations.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"

namespace {

constexpr int kBasketRecordVersion = 1;

// Every traveller record has one layout: the version is read and passed
// over. A key a document lacks keeps its member.
template <class Record, class Table>
void ArchiveBasketRecord(CArchive& ar, Record& record, const Table& table) {
    int version = kBasketRecordVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, record, table);
}

const auto& BasketOperFields() {
    using record_fields::Field;
    using B = CVND_BasketOper;
    static const auto table =
        record_fields::Fields(Field("m_vecInstall", &B::m_vecInstall), Field("m_vecPour", &B::m_vecPour),
                              Field("m_vecKind4", &B::m_vecKind4), Field("m_vecRemove", &B::m_vecRemove),
                              Field("m_vecForward", &B::m_vecForward));
    return table;
}

const auto& BasketInstallFields() {
    using record_fields::Field;
    using B = CVND_BasketInstall;
    static const auto table =
        record_fields::Fields(Field("m_Basket", &B::m_Basket), Field("m_Cable", &B::m_Cable),
                              Field("m_Hanging1", &B::m_Hanging1), Field("m_Hanging1Offset", &B::m_Hanging1Offset));
    return table;
}

const auto& BasketLoadFields() {
    using record_fields::Field;
    using B = CVND_BasketLoad;
    static const auto table =
        record_fields::Fields(Field("m_Element", &B::m_Element), Field("m_dScaleCoeff", &B::m_dScaleCoeff));
    return table;
}

const auto& BasketRemoveFields() {
    static const auto table = record_fields::Fields(record_fields::Field("m_Basket", &CVND_BasketRemove::m_Basket));
    return table;
}

const auto& BasketTransAnchorFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_Basket", &CVND_BasketTransAnchor::m_Basket));
    return table;
}

const auto& BasketOperOldFields() {
    using record_fields::Field;
    using B = CVND_BasketOperOld;
    static const auto table =
        record_fields::Fields(Field("m_strBasket", &B::m_strBasket), Field("m_vecElement", &B::m_vecElement),
                              Field("m_nOperation", &B::m_nOperation), Field("m_vecValue", &B::m_vecValue));
    return table;
}

}  // namespace

void CVND_BasketOper::Serialize(CArchive& ar) { ArchiveBasketRecord(ar, *this, BasketOperFields()); }

bool CVND_BasketOper::IsDataSame(const CVND_BasketOper& other) const {
    return record_fields::SameFields(*this, other, BasketOperFields());
}

void CVND_BasketInstall::Serialize(CArchive& ar) { ArchiveBasketRecord(ar, *this, BasketInstallFields()); }

void CVND_BasketInstall::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BasketInstallFields());
}

void CVND_BasketInstall::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BasketInstallFields());
}

void CVND_BasketLoad::Serialize(CArchive& ar) { ArchiveBasketRecord(ar, *this, BasketLoadFields()); }

void CVND_BasketLoad::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BasketLoadFields());
}

void CVND_BasketLoad::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BasketLoadFields());
}

void CVND_BasketRemove::Serialize(CArchive& ar) { ArchiveBasketRecord(ar, *this, BasketRemoveFields()); }

void CVND_BasketRemove::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BasketRemoveFields());
}

void CVND_BasketRemove::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BasketRemoveFields());
}

void CVND_BasketTransAnchor::Serialize(CArchive& ar) { ArchiveBasketRecord(ar, *this, BasketTransAnchorFields()); }

void CVND_BasketTransAnchor::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BasketTransAnchorFields());
}

void CVND_BasketTransAnchor::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BasketTransAnchorFields());
}

void CVND_BasketOperOld::Serialize(CArchive& ar) { ArchiveBasketRecord(ar, *this, BasketOperOldFields()); }
