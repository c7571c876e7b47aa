#pragma once
// What the patch cache of a tendon object knows of one stretch batch: its
// instances with their ids and paths, the stretch values, the vertical
// bend and piece count of the item that first created the entry, and the
// tensioning end of every instance.
#include <map>
#include <vector>

#include "modelkeeper/tendon/VnWayTendonItem.h"
#include "platform/afx/CString.h"

class CArchive;

struct PatchNameStruc {
    static const unsigned m_sVersion;

    // Version 1; the way items are not stored. Counts above a million read
    // as none.
    void Serialize(CArchive& ar);

    CString m_strBatchName;
    std::vector<CString> m_vecNames;
    std::vector<unsigned> m_vecIDs;
    std::vector<VnWayTendonItem> m_vecWayItems;
    std::vector<double> m_vecTensile;
    CString m_strSWName;
    // Instance name to tensioning end: 0 left, 1 right, 2 both.
    std::map<CString, int> m_mapTensionType;
    int m_nPieceCount = 0;

private:
    // The archived fields once, in the archive's order.
    static const auto& FieldTable();
};
