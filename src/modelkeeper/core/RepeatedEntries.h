#pragma once
// The repair of a table whose entries have come to repeat one another, as
// the renaming of entries after their components can give two entries one
// name.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"

class CArchive;

namespace repeated_entries {

// The bytes that write puts into a storing archive: what an entry holds, to
// compare two entries by.
std::string StoredBytes(const std::function<void(CArchive&)>& write);

// The warning of an entry that repeats an earlier one of its name whole
// (dropped) or holds other data under it (kept); what names the entries
// ("钢筋", "钢束").
void Warn(const char* what, const CString& name, bool dropped);

}  // namespace repeated_entries

// Drops each entry of the kind Entry that repeats an earlier one of its name
// whole, as sameData(earlier, entry) tells; entries of one name that differ
// are all kept, for neither may be lost. Each is warned of.
template <class Entry, class SameData>
void DropRepeatedEntries(CVNMTableObject& table, const char* what, SameData sameData) {
    std::vector<Entry*> dropped;
    for (int position = 0; position < table.size(); ++position) {
        auto* entry = dynamic_cast<Entry*>(table[position]);
        if (!entry) continue;
        for (int earlier = 0; earlier < position; ++earlier) {
            auto* first = dynamic_cast<Entry*>(table[earlier]);
            if (!first || first->GetName() != entry->GetName() ||
                std::find(dropped.begin(), dropped.end(), first) != dropped.end())
                continue;
            const bool same = sameData(*first, *entry);
            repeated_entries::Warn(what, entry->GetName(), same);
            if (same) dropped.push_back(entry);
            break;
        }
    }
    for (Entry* entry : dropped) table.erase(entry);
}
