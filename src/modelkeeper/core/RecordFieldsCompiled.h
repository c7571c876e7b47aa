#pragma once
// The field forms of the value types most records hold, compiled once in
// the library (RecordFields.cpp) instead of in every record's source: part
// of the field tables, which include it; include those.
#include <vector>

#include "modelkeeper/core/RecordFields.h"

// Each member type with the type its archive and block store it as, given
// to X(Member, Stored).
#define RECORD_FIELDS_COMPILED_TYPES(X)         \
    X(double, double)                           \
    X(int, int)                                 \
    X(unsigned, unsigned)                       \
    X(bool, bool)                               \
    X(CString, CString)                         \
    X(CVnPoint2D, CVnPoint2D)                   \
    X(CVnPoint3D, CVnPoint3D)                   \
    X(std::vector<double>, std::vector<double>) \
    X(std::vector<int>, std::vector<int>)       \
    X(std::vector<unsigned>, std::vector<unsigned>) \
    X(std::vector<CString>, std::vector<CString>) \
    X(int, unsigned)                            \
    X(unsigned, int)
// The same for the types without a block form, the points of doubles.
#define RECORD_FIELDS_COMPILED_UNBLOCKED_TYPES(X) \
    X(CDblPoint, CDblPoint)                       \
    X(CDblPoint3, CDblPoint3)

// The field forms of one of those types, with each of the library's
// comparisons, declared (PREFIX extern) or compiled (PREFIX empty): all
// but the block's, then the block's.
#define RECORD_FIELDS_UNBLOCKED_FORMS_OF(PREFIX, Member, Stored)                                                \
    PREFIX template void record_fields::FieldForms<Member, Stored>::Archive(                                  \
        CArchive&, Member&, const record_fields::FieldHeader&, int);                                          \
    PREFIX template void record_fields::FieldForms<Member, Stored>::WriteJson(                                \
        Json::Value&, const Member&, const record_fields::FieldHeader&);                                      \
    PREFIX template void record_fields::FieldForms<Member, Stored>::ReadJson(                                 \
        const Json::Value&, Member&, const record_fields::FieldHeader&);                                      \
    PREFIX template void record_fields::FieldForms<Member, Stored>::Copy(Member&, const Member&);             \
    PREFIX template void record_fields::FieldForms<Member, Stored>::Move(Member&, Member&);                   \
    PREFIX template bool record_fields::FieldForms<Member, Stored>::Compare(                                  \
        const Member&, const Member&, const record_fields::FieldHeader&, record_fields::ExactlySame&);        \
    PREFIX template bool record_fields::FieldForms<Member, Stored>::Compare(                                  \
        const Member&, const Member&, const record_fields::FieldHeader&, record_fields::DataSame&);           \
    PREFIX template bool record_fields::FieldForms<Member, Stored>::Compare(                                  \
        const Member&, const Member&, const record_fields::FieldHeader&, record_fields::NumbersWithin&);      \
    PREFIX template bool record_fields::FieldForms<Member, Stored>::Compare(                                  \
        const Member&, const Member&, const record_fields::FieldHeader&, record_fields::NumbersAtMost&);      \
    PREFIX template bool record_fields::FieldForms<Member, Stored>::Compare(                                  \
        const Member&, const Member&, const record_fields::FieldHeader&, record_fields::RecordsAtMost&);
#define RECORD_FIELDS_FORMS_OF(PREFIX, Member, Stored)                                                          \
    RECORD_FIELDS_UNBLOCKED_FORMS_OF(PREFIX, Member, Stored)                                                  \
    PREFIX template void record_fields::FieldForms<Member, Stored>::WriteBlock(CVnBlockFile*, const Member&); \
    PREFIX template bool record_fields::FieldForms<Member, Stored>::ReadBlock(CVnBlockFile*, Member&);

#define RECORD_FIELDS_EXTERN_FORMS(Member, Stored) RECORD_FIELDS_FORMS_OF(extern, Member, Stored)
#define RECORD_FIELDS_EXTERN_UNBLOCKED_FORMS(Member, Stored) RECORD_FIELDS_UNBLOCKED_FORMS_OF(extern, Member, Stored)
RECORD_FIELDS_COMPILED_TYPES(RECORD_FIELDS_EXTERN_FORMS)
RECORD_FIELDS_COMPILED_UNBLOCKED_TYPES(RECORD_FIELDS_EXTERN_UNBLOCKED_FORMS)
#undef RECORD_FIELDS_EXTERN_FORMS
#undef RECORD_FIELDS_EXTERN_UNBLOCKED_FORMS
