#include "modelkeeper/model/CVNM_GuiFanTable.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVNM_GuiFanTable, CVNMTableObject, 1)

namespace {
constexpr const char* kGuiFanMarker = "hello,i m guifan";
}

void CVNM_GuiFanTable::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << 1 << CString(kGuiFanMarker);
        return;
    }
    int version = 0;
    CString marker;
    // The marker is not compared: files with another marker text still load.
    ar >> version >> marker;
}

void CVNM_GuiFanTable::RefreshGuiFan(CString name) {
    (void)name;  // no design-code library yet: the selection is empty
    m_bNeedRefresh = false;
    clear();
}

bool CVNM_GuiFanTable::IsNeedRefresh(bool clear) {
    const bool needRefresh = m_bNeedRefresh;
    if (clear) m_bNeedRefresh = false;
    return needRefresh;
}
