#pragma once
// One value in either direction of the archive: a record by its own
// Serialize, anything else by the archive's operators, a point by its
// coordinates in order. The one home of these, for the field tables and the
// records' stream helpers alike.
#include "platform/afx/CArchive.h"
#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPoint3D.h"

namespace record_fields {

// A record by its own Serialize, anything else by the archive's operators.
template <class Value>
void ArchiveValue(CArchive& ar, Value& value) {
    if constexpr (requires { value.Serialize(ar); }) {
        value.Serialize(ar);
    } else if (ar.IsStoring()) {
        ar << value;
    } else {
        ar >> value;
    }
}

// A point: its coordinates in order.
inline void ArchiveValue(CArchive& ar, CVnPoint2D& point) {
    ArchiveValue(ar, point.x);
    ArchiveValue(ar, point.y);
}

inline void ArchiveValue(CArchive& ar, CVnPoint3D& point) {
    ArchiveValue(ar, point.x);
    ArchiveValue(ar, point.y);
    ArchiveValue(ar, point.z);
}

}  // namespace record_fields
