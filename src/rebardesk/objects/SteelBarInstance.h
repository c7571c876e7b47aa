#pragma once
// One bar item of a section layout as the elevation bar object keeps it:
// the item's key and its layout flag (the side-by-side bar count).
#include "platform/afx/CString.h"

struct SteelBarInstance {
    CString m_strKey;
    int m_nLayoutFlag = 1;
};
