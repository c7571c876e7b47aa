#include "modelkeeper/model/tables/CVNM_CtrlLineTable.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/tables/CVNM_CtrlLine.h"

IMPLEMENT_SERIAL(CVNM_CtrlLineTable, CVNMTableObject, 1)

void CVNM_CtrlLineTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

CVNM_CtrlLine* CVNM_CtrlLineTable::GetCtrlLine(const CString& name, unsigned id) const {
    if (id != 0 && id != 0xFFFFFFFFu) {
        for (int position = 0; position < size(); ++position) {
            auto* line = dynamic_cast<CVNM_CtrlLine*>((*this)[position]);
            if (line && line->id() == id) return line;
        }
    }
    for (int position = 0; position < size(); ++position) {
        auto* line = dynamic_cast<CVNM_CtrlLine*>((*this)[position]);
        if (line && line->GetName() == name) return line;
    }
    return nullptr;
}

int CVNM_CtrlLineTable::GetCtrlCurve(CVND_Curve& curve, const CString& name, unsigned id) const {
    const CVNM_CtrlLine* line = GetCtrlLine(name, id);
    if (!line) return 0;
    curve = line->m_CtrlLine.m_Curve;
    return 1;
}

int CVNM_CtrlLineTable::GetCtrlCurve(CQVCurve& curve, const CString& name, unsigned id) const {
    const CVNM_CtrlLine* line = GetCtrlLine(name, id);
    return line ? line->m_CtrlLine.m_Curve.GetCurve_XOY(curve) : 0;
}
