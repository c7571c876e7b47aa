#pragma once
// The stored form the stirrup, connector and rib rows share: the framework
// part, the schema 2, the kind's own layout fields, then start and end
// point, values, runs, template name and link state. Schema 1 was the
// framework part alone: such a row reads back with the defaults. Only the
// rows' own sources include this header: it brings the field tables.
#include <tuple>

#include "modelkeeper/core/RecordFields.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

constexpr int kDistributedRowFrameworkOnlySchema = 1;
constexpr int kDistributedRowSchema = 2;

// The layout fields every row kind ends with, after its own: start and end
// point and values.
template <class Layout>
auto DistributedLayoutTail() {
    return record_fields::Fields(record_fields::Field("m_start", &Layout::m_start),
                                 record_fields::Field("m_end", &Layout::m_end),
                                 record_fields::Field("m_values", &Layout::m_values));
}

// A row's layout in the archive by its kind's table, LayoutTable::Of():
// its own fields, then the shared tail.
template <class LayoutTable>
struct DistributedLayoutArchive {
    template <class Layout>
    static void Archive(CArchive& ar, Layout& layout) {
        record_fields::ArchiveFieldsInPlace(ar, layout, LayoutTable::Of());
    }
};

// Every field of a row after its framework part, in the archive's order.
template <class Row, class LayoutTable>
const auto& DistributedRowFieldTable() {
    static const auto table = record_fields::Fields(
        record_fields::Field("m_layout", &Row::m_layout).template StoredAs<DistributedLayoutArchive<LayoutTable>>(),
        record_fields::Field("m_groups", &Row::m_groups), record_fields::Field("m_templateName", &Row::m_templateName),
        record_fields::Field("m_linkState", &Row::m_linkState));
    return table;
}

// The row's data after its framework part. A damaged archive leaves the
// row as it was: it is read into a copy first.
template <class LayoutTable, class Row>
void SerializeDistributedRow(CArchive& ar, Row& row) {
    if (ar.IsStoring()) {
        ar << kDistributedRowSchema;
    } else {
        int schema = 0;
        ar >> schema;
        if (schema == kDistributedRowFrameworkOnlySchema) return;
        if (schema != kDistributedRowSchema) AfxThrowArchiveException(CArchiveException::badSchema);
    }
    record_fields::ArchiveFields(ar, row, DistributedRowFieldTable<Row, LayoutTable>());
}

template <class LayoutTable, class Row>
void CopyDistributedRow(Row& to, const Row& from) {
    record_fields::CopyFields(to, from, DistributedRowFieldTable<Row, LayoutTable>());
}
