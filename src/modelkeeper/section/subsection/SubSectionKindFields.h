#pragma once
// The steps every sub-section kind takes with its own field table, after
// the common part's: its archive (its version, then its fields), its copy
// and comparison against a sub-section of the same kind, and its JSON form.
// Only the kinds' own sources include this, after the field tables.
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/subsection/SubSectionKind.h"

namespace subsection_kind {

// The kind's part of the archive, read into the sub-section itself: the
// common part before it is read already. Gives the stored version.
template <class Kind, class Table>
int ArchiveKind(CArchive& ar, Kind& kind, const Table& table, int newest) {
    const int version = SerializeKnownVersion(ar, newest);
    record_fields::ArchiveFieldsInPlace(ar, kind, table, version);
    return version;
}

// The kind's fields from a sub-section of the same kind; nothing from
// another.
template <class Kind, class Table>
void CopyKind(Kind& kind, const CVND_SubSection& other, const Table& table) {
    if (const Kind* same = SubSectionAs<Kind>(&other)) record_fields::CopyFields(kind, *same, table);
}

// Whether the other is of the same kind with the same fields.
template <class Kind, class Table>
bool SameKind(const Kind& kind, const CVND_SubSection& other, const Table& table) {
    const Kind* same = SubSectionAs<Kind>(&other);
    return same && record_fields::SameFields(kind, *same, table);
}

}  // namespace subsection_kind
