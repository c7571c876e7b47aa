#pragma once
// The stored form the stirrup, connector and rib rows share: the framework
// part, the schema 2, the kind's own layout fields, then start and end
// point, values, runs, template name and link state. Schema 1 was the
// framework part alone: such a row reads back with the defaults.
#include <utility>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CString.h"
#include "rebardesk/objects/DistributedLayoutTools.h"

class CRefLinePoint;

constexpr int kDistributedRowFrameworkOnlySchema = 1;
constexpr int kDistributedRowSchema = 2;

// A stored count; a negative or huge one raises the archive's bad-index
// error.
int ReadDistributedCount(CArchive& ar);
// Both ways, by the archive's direction.
void SerializeDistributedRowPart(CArchive& ar, CRefLinePoint& start, CRefLinePoint& end, std::vector<double>& values,
                                 DistributedRuns& runs, CString& templateName, int& linkState);

// The row's data after its framework part; ownFields(ar, layout) stores or
// reads the kind's own layout fields. A damaged archive leaves the row as
// it was: it is read into scratch first.
template <class Row, class OwnFields>
void SerializeDistributedRow(CArchive& ar, Row& row, OwnFields ownFields) {
    if (ar.IsStoring()) {
        ar << kDistributedRowSchema;
        ownFields(ar, row.m_layout);
        SerializeDistributedRowPart(ar, row.m_layout.m_start, row.m_layout.m_end, row.m_layout.m_values, row.m_groups,
                                    row.m_templateName, row.m_linkState);
        return;
    }
    int schema = 0;
    ar >> schema;
    if (schema == kDistributedRowFrameworkOnlySchema) return;
    if (schema != kDistributedRowSchema) AfxThrowArchiveException(CArchiveException::badSchema);
    decltype(row.m_layout) layout;
    DistributedRuns runs;
    CString templateName;
    int linkState = 0;
    ownFields(ar, layout);
    SerializeDistributedRowPart(ar, layout.m_start, layout.m_end, layout.m_values, runs, templateName, linkState);
    row.m_layout = std::move(layout);
    row.m_groups = std::move(runs);
    row.m_templateName = templateName;
    row.m_linkState = linkState;
}
