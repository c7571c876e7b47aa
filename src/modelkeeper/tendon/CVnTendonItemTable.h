#pragma once
// One group of tendon items of a tendon object (by convention the group is
// named after the vertical bend its items follow), installed and
// recomputed item after item.
#include <vector>

#include "modelkeeper/tendon/CVnTendonItem.h"
#include "platform/afx/CString.h"

class CArchive;
class CVnTendon;
class RefComList;

class CVnTendonItemTable {
public:
    static const unsigned m_sVersion;

    CVnTendonItemTable() = default;
    CVnTendonItemTable(const CVnTendonItemTable&) = default;
    CVnTendonItemTable& operator=(const CVnTendonItemTable&) = default;
    virtual ~CVnTendonItemTable() = default;

    // Version 2, the group name and the items; version 1 is read, another
    // raises the archive's error.
    virtual void Serialize(CArchive& ar);
    // Version 2, a 64-bit item count and each item's cache; a stored count
    // that differs from the table's is read and dropped.
    virtual void SerializeCacheData(CArchive& ar);

    // An item without layouts is told so among its own messages first.
    void Install(CVnTendon* tendon, const RefComList& list, bool force);
    void RecalcShape(CVnTendon* tendon, const RefComList& list);
    void ReMallocIDs();
    void ClearErrorMessage();
    // Copies of the items, each layout merged into the first earlier
    // layout of the same line, offset and group (its count added); items
    // left without layouts are dropped. The list is replaced.
    void GetMergedTendonItems(std::vector<CVnTendonItem>& out) const;

    CString m_strGroupName;
    std::vector<CVnTendonItem> m_vecItems;
};
