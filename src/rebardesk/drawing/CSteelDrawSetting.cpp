#include "rebardesk/drawing/CSteelDrawSetting.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

IMPLEMENT_SERIAL(CSteelDrawSetting, CDrawSetting, 2 | VERSIONABLE_SCHEMA)

const int CSteelDrawSetting::m_sVersion = 2;

namespace {

void SteelDrawSettingSkipInts(CArchive& ar, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) ar >> value;
}

// The settings record of version 1: its values are superseded by the
// framework part and are read only to get past them.
void SteelDrawSettingSkipVersion1(CArchive& ar) {
    CString text;
    SteelDrawSettingSkipInts(ar, 23);
    ar >> text;
    SteelDrawSettingSkipInts(ar, 33);
    ar >> text;
    SteelDrawSettingSkipInts(ar, 23);
    ar >> text;
    double real = 0.0;
    ar >> real >> real;
    bool flag = false;
    ar >> flag;
    SteelDrawSettingSkipInts(ar, 1);
}

}  // namespace

CSteelDrawSetting::CSteelDrawSetting() {
    SetObjShowFlag("GJObj", 1);
    SetObjShowFlag("ZJObj", 1);
    SetObjShowFlag("XJObj", 1);
    LineCharacterInfo vertex;
    vertex.m_nColor = GetDefaultLCInfo().m_nColor;
    SetObjLCInfo("CTraverseVertexObject", vertex);
    SetVertexMarkSize(2.0);
}

void CSteelDrawSetting::Serialize(CArchive& ar) {
    CDrawSetting::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_sVersion;
        return;
    }
    int version = 0;
    ar >> version;
    if (version == 1) {
        SteelDrawSettingSkipVersion1(ar);
    } else if (version != m_sVersion) {
        // A version this build does not know may carry fields that would be
        // lost on the next save.
        AfxThrowArchiveException(CArchiveException::badSchema);
    }
}

CDrawSetting* CSteelDrawSetting::Clone() const {
    auto* clone = new CSteelDrawSetting;
    clone->Copy(this);
    return clone;
}
