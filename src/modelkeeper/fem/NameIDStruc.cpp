#include "modelkeeper/fem/NameIDStruc.h"

#include "platform/afx/CArchive.h"

void NameIDStruc::Serialize(CArchive& ar) {
    int version = 1;
    if (ar.IsStoring()) {
        ar << version << m_strName << m_nID;
    } else {
        ar >> version >> m_strName >> m_nID;
    }
}
