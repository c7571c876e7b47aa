#pragma once
// The steps every sub-section kind takes with its own field table, after
// the common part's. Only the kinds' own sources include this: each
// specializes subsection_kind::KindFields for its class, with its archive
// version (kVersion) and its table (Table()), then instantiates
// CVND_SubSectionKind for it.
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/subsection/CVND_SubSectionKind.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"

namespace subsection_kind {

template <class Kind>
struct KindFields;

}  // namespace subsection_kind

// The kind's part of the archive is read into the sub-section itself: the
// common part before it is read already.
template <class Kind>
void CVND_SubSectionKind<Kind>::Serialize(CArchive& ar) {
    CVND_SubSection::Serialize(ar);
    using Fields = subsection_kind::KindFields<Kind>;
    const int version = SerializeKnownVersion(ar, Fields::kVersion);
    record_fields::ArchiveFieldsInPlace(ar, static_cast<Kind&>(*this), Fields::Table(), version);
}

template <class Kind>
void CVND_SubSectionKind<Kind>::Copy(const CVND_SubSection& other) {
    if (&other == this) return;
    // The common copy clears this one first.
    CVND_SubSection::Copy(other);
    if (const Kind* same = SubSectionAs<Kind>(&other))
        record_fields::CopyFields(static_cast<Kind&>(*this), *same, subsection_kind::KindFields<Kind>::Table());
}

template <class Kind>
bool CVND_SubSectionKind<Kind>::IsEqual(const CVND_SubSection& other) const {
    const Kind* same = SubSectionAs<Kind>(&other);
    return same &&
           record_fields::SameFields(static_cast<const Kind&>(*this), *same, subsection_kind::KindFields<Kind>::Table());
}

template <class Kind>
bool CVND_SubSectionKind<Kind>::IsDataSame(const CVND_SubSection& other) const {
    return IsEqual(other) && CVND_SubSection::IsDataSame(other);
}

template <class Kind>
void CVND_SubSectionKind<Kind>::ToJsonValue(Json::Value& value) const {
    CVND_SubSection::ToJsonValue(value);
    record_fields::WriteJsonFields(value, static_cast<const Kind&>(*this), subsection_kind::KindFields<Kind>::Table());
}

template <class Kind>
void CVND_SubSectionKind<Kind>::FromJsonValue(const Json::Value& value) {
    CVND_SubSection::FromJsonValue(value);
    record_fields::ReadJsonFields(value, static_cast<Kind&>(*this), subsection_kind::KindFields<Kind>::Table());
}
