#pragma once
// What the field tables of the model's stage entries share: the members
// that are model objects of their own (the name, the setting object), each
// archived by its own Serialize, object header included, and copied by its
// own Copy; and a comparison that takes such a member by its own
// IsDataSame. Only the sources of the model's entries (the stages, the
// rigid arms) include this header.
#include <type_traits>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/RecordFields.h"

namespace stage_entry_fields {

struct OwnObject {
    template <class Object>
    static void Archive(CArchive& ar, Object& object) {
        object.Serialize(ar);
    }
    template <class Object>
    static void Copy(Object& to, const Object& from) {
        to.Copy(from);
    }
};

// A model object by its own IsDataSame, anything else as the field tables'
// DataSame.
struct DataSame {
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        if constexpr (std::is_base_of_v<CVNMObject, Value>) {
            return a.IsDataSame(&b);
        } else {
            return record_fields::DataSame()(a, b);
        }
    }
};

}  // namespace stage_entry_fields
