#pragma once
// The stored forms of a substructure record that has no JSON form: its
// archive and its comparison, each written once from the record's field
// table. A record derives from SubstructureRecord<itself>, gives
// kArchiveVersion (the newest layout it knows) and Fields() (its table, in
// its source), and its source instantiates SubstructureRecord for it; the
// definitions are in FdnFieldForms.h.
class CArchive;

template <class Record>
class SubstructureRecord {
public:
    virtual ~SubstructureRecord() = default;

    // The version word, then the fields; a field that came later than the
    // stored version keeps its value, and an archive cut short leaves the
    // record as it was.
    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records: numbers within
    // 1e-6 (inclusive), the rest exactly, nested records by their own
    // comparison.
    bool IsDataSame(const Record& other) const;
};
