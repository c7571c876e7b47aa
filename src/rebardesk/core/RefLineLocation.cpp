#include "rebardesk/core/RefLineLocation.h"

#include <algorithm>

#include "modelkeeper/core/RecordFields.h"
#include "platform/afx/CArchive.h"
#include "editor/inputshell/SVTool.h"

namespace {

constexpr int kRefLineLocationVersion = 1;

}  // namespace

using record_fields::Field;
using record_fields::Fields;

const auto& RefLineLocation::FieldTable() {
    static const auto table =
        Fields(Field("m_dPosition", &RefLineLocation::m_dPosition), Field("m_vecNames", &RefLineLocation::m_vecNames));
    return table;
}

void RefLineLocation::Serialize(CArchive& ar) {
    // The version is read and ignored: the fields have not changed since the
    // first.
    int version = kRefLineLocationVersion;
    record_fields::ArchiveValue(ar, version);
    // Read into a copy first: a failure keeps the location.
    record_fields::ArchiveFields(ar, *this, FieldTable());
}

bool RefLineLocation::IsSame(const RefLineLocation& other) const {
    return record_fields::SameFields(*this, other, FieldTable(),
                                     record_fields::NumbersAtMost{SVTool::kCompareTolerance});
}

bool RefLineLocation::Contains(const CString& name) const {
    return std::find(m_vecNames.begin(), m_vecNames.end(), name) != m_vecNames.end();
}
