#pragma once
// A list of plain entries that the archive and the block both hold as an
// int32 count ahead of the entries, each entry by a field table of its own:
// the form of the records that kept such lists before the tables did. A
// table lists the member with StoredAs<Int32List<Entry, &EntryFields>>(),
// EntryFields giving the entry's table. Only records' own sources include
// this header.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "modelkeeper/core/RecordFields.h"
#include "platform/afx/CException.h"

namespace record_fields {

// The fewest bytes one entry takes in a block: the sum of its block fields'
// fewest.
template <class Table>
std::size_t SmallestBlockRecord(const Table& table) {
    std::size_t bytes = 0;
    ForEachField(table, [&](const auto& field) {
        if (field.In(kBlock)) bytes += SmallestBlockEntry<typename std::remove_cvref_t<decltype(field)>::StoredType>();
    });
    return bytes;
}

// The archive refuses a negative count only: these lists (the nodes of a
// fine mesh, say) have been read at any length, and a file that holds more
// than the project's lists may must still open. Room is taken ahead as for
// the tables' lists, so that a damaged count allocates little more than the
// file holds. The block refuses a negative count and one larger than the
// rest of the block can hold before anything is allocated. Writing holds
// the member by reference; reading fills a list of its own, which the
// member takes over once it is whole.
template <class Entry, auto EntryFields>
class Int32List {
public:
    using List = std::vector<Entry>;
    // Loads every field of an entry, as from the newest archive.
    static constexpr int kNewestVersion = INT_MAX;

    Int32List() = default;
    explicit Int32List(const List& written) : m_written(&written) {}
    // The list read, handed over to the member it was read for.
    explicit operator List() & { return std::move(m_read); }

    // version is the archive's: an entry's field that came later takes its
    // older value.
    static void Archive(CArchive& ar, List& list, int version = kNewestVersion) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(list.size());
            for (Entry& entry : list) ArchiveFieldsInPlace(ar, entry, EntryFields(), version);
            return;
        }
        int count = 0;
        ar >> count;
        if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
        List read;
        read.reserve(std::min(static_cast<std::size_t>(count), kListBytesAhead / sizeof(Entry) + 1));
        for (int index = 0; index < count; ++index)
            ArchiveFieldsInPlace(ar, read.emplace_back(), EntryFields(), version);
        list = std::move(read);
    }

    void Write(CVnBlockFile* file) const {
        file->WriteData(static_cast<int>(m_written->size()));
        for (const Entry& entry : *m_written) WriteBlockFields(file, entry, EntryFields());
    }

    bool Read(CVnBlockFile* file) {
        int count = 0;
        if (!file->ReadData(count) || count < 0 ||
            !file->CanHold(static_cast<ULONGLONG>(count), SmallestBlockRecord(EntryFields()))) {
            return false;
        }
        m_read.assign(static_cast<std::size_t>(count), Entry{});
        for (Entry& entry : m_read)
            if (!ReadBlockFields(file, entry, EntryFields())) return false;
        return true;
    }

private:
    const List* m_written = nullptr;
    List m_read;
};

}  // namespace record_fields
