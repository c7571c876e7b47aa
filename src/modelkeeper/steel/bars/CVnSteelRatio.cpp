#include "modelkeeper/steel/bars/CVnSteelRatio.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

const int CVnSteelRatio::m_sVersion = 1;

void CVnSteelRatio::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_sVersion << m_strRefLine << m_dOffset << m_dRatio;
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1) ThrowUnknownVersion(ar);
    ar >> m_strRefLine >> m_dOffset >> m_dRatio;
}
