#pragma once
// The forms the fields of a section template and of its instance take, for
// their field tables. Only their stored-form sources include this header.
#include "modelkeeper/core/RecordFields.h"

namespace section_record_fields {

// A list in the JSON document: null while empty, and a document without it
// empties it.
template <class Owner, class Member>
auto JsonList(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).EmptyListAsNull().AbsentReadsNull();
}

// Stored, copied and compared, not in the JSON document.
template <class Owner, class Member>
auto Stored(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).Without(record_fields::kJson);
}

// Copied only.
template <class Owner, class Member>
auto Copied(const char* name, Member Owner::*member) {
    return record_fields::Field(name, member).Without(record_fields::kEveryForm & ~record_fields::kCopy);
}

}  // namespace section_record_fields
