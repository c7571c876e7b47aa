#pragma once
// What the foundation records' field tables take beyond the tables' own:
// the records' comparison and the JSON forms of a direction and of the pile
// rows; and the records' stored forms from their tables (FdnRecord, and
// SubstructureRecord for the records without a JSON form). Their JSON is
// read as the curve records read theirs, a list held as anything but an
// array refused. Only the records' own sources include this header.
#include <cstddef>

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/component/substructure/FdnPileRows.h"
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "modelkeeper/component/substructure/SubstructureRecord.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "platform/numerics/CDblPoint.h"

namespace fdn_fields {

// Numbers within 1e-6 (inclusive), a fixed array's numbers entry by entry
// so, points and directions coordinate by coordinate so, integers and
// texts exactly, lists of numbers and the pile rows entry by entry without
// tolerance, nested records and lists of them by their own IsDataSame.
struct Same : record_fields::RecordsAtMost {
    Same();
    using RecordsAtMost::operator();
    bool operator()(const CDblPoint3& a, const CDblPoint3& b) const;
    bool operator()(const CQVMathLib2::Vector3d& a, const CQVMathLib2::Vector3d& b) const;
    template <std::size_t Count>
    bool operator()(const double (&a)[Count], const double (&b)[Count]) const {
        for (std::size_t index = 0; index < Count; ++index)
            if (!(*this)(a[index], b[index])) return false;
        return true;
    }
};

// A direction: in the archive by its own form, in the JSON document as a
// point's named coordinates.
struct DirectionForm {
    static void Archive(CArchive& ar, CQVMathLib2::Vector3d& direction) { record_fields::ArchiveValue(ar, direction); }
    static void WriteJson(Json::Value& value, const CQVMathLib2::Vector3d& direction);
    static void ReadJson(const Json::Value& value, CQVMathLib2::Vector3d& direction);
};

// The pile rows: in the archive as the tables keep a list of lists of
// pairs, in the JSON document as a list of rows, each a list of piles as
// [first, second]; reading replaces the rows once all are read.
struct PileRowsForm {
    static void Archive(CArchive& ar, FdnPileRows& rows) { record_fields::ArchiveValue(ar, rows); }
    static void WriteJson(Json::Value& value, const FdnPileRows& rows);
    static void ReadJson(const Json::Value& value, FdnPileRows& rows);
};

}  // namespace fdn_fields

template <class Record>
void FdnRecord<Record>::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, Record::kArchiveVersion);
    record_fields::ArchiveFields(ar, static_cast<Record&>(*this), Record::Fields(), version);
}

template <class Record>
bool FdnRecord<Record>::IsDataSame(const Record& other) const {
    return record_fields::SameFields(static_cast<const Record&>(*this), other, Record::Fields(), fdn_fields::Same());
}

template <class Record>
void FdnRecord<Record>::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, static_cast<const Record&>(*this), Record::Fields());
}

template <class Record>
void FdnRecord<Record>::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, static_cast<Record&>(*this), Record::Fields());
}

template <class Record>
void SubstructureRecord<Record>::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, Record::kArchiveVersion);
    record_fields::ArchiveFields(ar, static_cast<Record&>(*this), Record::Fields(), version);
}

template <class Record>
bool SubstructureRecord<Record>::IsDataSame(const Record& other) const {
    return record_fields::SameFields(static_cast<const Record&>(*this), other, Record::Fields(), fdn_fields::Same());
}
