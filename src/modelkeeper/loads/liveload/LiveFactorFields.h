#pragma once
// The one field table of a live load's factors, which the transverse and
// the longitudinal moving loads hold in records of their own with the same
// members and the same stored forms. Only the records' own sources include
// this header.
#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"

namespace live_factor_fields {

// Written before the fields, never looked at on reading.
constexpr int kLiveVersion = 1;

// Both names, then the factors; the factors are written null when empty
// and read empty when their key is missing, where a missing name keeps
// its field.
template <class Live>
const auto& LiveFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_strLiveName", &Live::m_strLiveName), Field("m_strLiveGuiFan", &Live::m_strLiveGuiFan),
        Field("m_FactorList", &Live::m_FactorList).EmptyListAsNull().AbsentReadsNull());
    return table;
}

template <class Live>
void ArchiveLive(CArchive& ar, Live& live) {
    int version = kLiveVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, live, LiveFields<Live>());
}

template <class Live>
void WriteLiveJson(Json::Value& value, const Live& live) {
    record_fields::WriteJsonFields(value, live, LiveFields<Live>());
}

template <class Live>
void ReadLiveJson(const Json::Value& value, Live& live) {
    record_fields::ReadJsonFields(value, live, LiveFields<Live>());
}

// Both names equal, the factors pairwise by their own comparison.
template <class Live>
bool SameLive(const Live& a, const Live& b) {
    return record_fields::SameFields(a, b, LiveFields<Live>(), record_fields::RecordsAtMost{});
}

}  // namespace live_factor_fields
