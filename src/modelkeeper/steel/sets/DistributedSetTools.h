#pragma once
// What the four distributed-steel sets share: the runs inside a window and
// the stored form.
#include <vector>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

// Appends, for each item with a position in [a, b], a copy starting at its
// first such position less a, counting the positions inside.
template <class Item>
void GetDistributedSubItems(const std::vector<Item>& items, double a, double b, std::vector<Item>& out) {
    for (const Item& item : items) {
        Item copy = item;
        copy.FormatSpacing();
        int inside = 0;
        double first = 0.0;
        double position = copy.m_dStartPos;
        for (int j = 0; j < copy.m_nCount; ++j, position += copy.m_dSpacing) {
            if (!IsGreaterEqualEps(position, a) || !IsLessEqualEps(position, b)) continue;
            if (inside++ == 0) first = position;
        }
        if (inside == 0) continue;
        copy.m_dStartPos = first - a;
        copy.m_nCount = inside;
        out.push_back(copy);
    }
}

// Version 1, the read-only flag, the items.
template <class Item>
void SerializeDistributedSet(CArchive& ar, std::vector<Item>& items, int& readOnly) {
    int version = 1;
    if (ar.IsStoring()) {
        ar << version << readOnly << static_cast<int>(items.size());
        for (Item& item : items) item.Serialize(ar);
        return;
    }
    ar >> version;
    if (version != 1) ThrowUnknownVersion(ar);
    ar >> readOnly;
    items.assign(static_cast<std::size_t>(ReadSteelCount(ar)), Item());
    for (Item& item : items) item.Serialize(ar);
}
