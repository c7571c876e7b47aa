#include "rebardesk/drawing/CSteelDrawSetting.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CSteelDrawSetting, CDrawSetting, 2 | VERSIONABLE_SCHEMA)

const int CSteelDrawSetting::m_sVersion = 2;

CSteelDrawSetting::CSteelDrawSetting() {
    SetObjShowFlag("GJObj", 1);
    SetObjShowFlag("ZJObj", 1);
    SetObjShowFlag("XJObj", 1);
}

void CSteelDrawSetting::Serialize(CArchive& ar) {
    CDrawSetting::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_sVersion;
        return;
    }
    int version = 0;
    ar >> version;
}
