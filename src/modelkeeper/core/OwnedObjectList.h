#pragma once
// Lists of owned, class-tagged objects in archives: an int count, then per
// entry an int presence flag (1, or 0 for a null entry) and, when present,
// the object by the archive's object writer. Reading drops absent entries,
// requires every object to be of the list's class and replaces the list
// only once the whole list has been read. The one home of these, for the
// records' own archives and the field tables alike.
#include <memory>
#include <vector>

#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"

template <class Base>
void SerializeObjectList(CArchive& ar, std::vector<std::unique_ptr<Base>>& objects) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(objects.size());
        for (const std::unique_ptr<Base>& object : objects) {
            ar << (object ? 1 : 0);
            if (object) ar.WriteObject(object.get());
        }
        return;
    }
    std::vector<std::unique_ptr<Base>> read;
    const int count = ReadStoredCount(ar);
    for (int position = 0; position < count; ++position) {
        int present = 0;
        ar >> present;
        if (present == 0) continue;
        std::unique_ptr<CObject> object(ar.ReadOwnedObject(RUNTIME_CLASS(Base)));
        if (object) read.emplace_back(static_cast<Base*>(object.release()));
    }
    objects = std::move(read);
}

// Clones of the other list's objects, in order; an object that cannot be
// cloned is left out.
template <class Base>
void CloneObjectList(const std::vector<std::unique_ptr<Base>>& from, std::vector<std::unique_ptr<Base>>& to) {
    std::vector<std::unique_ptr<Base>> clones;
    for (const std::unique_ptr<Base>& object : from) {
        if (!object) continue;
        std::unique_ptr<Base> clone(object->Clone());
        if (clone) clones.push_back(std::move(clone));
    }
    to = std::move(clones);
}
