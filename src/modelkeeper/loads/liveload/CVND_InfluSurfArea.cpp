#include "modelkeeper/loads/liveload/CVND_InfluSurfArea.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_CtrlLineTable.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCurve.h"

namespace {

constexpr double InfluSurfAreaTolerance = 1e-6;

int InfluSurfAreaBoundary(CQVCurve& curve, const CVNM_SynModel* model, const CString& line, unsigned id,
                          double offset) {
    if (!model) return 0;
    CQVCurve plan;
    const int found = model->m_CtrlLineTable.GetCtrlCurve(plan, line, id);
    if (found) plan.Offset(-offset, curve);
    return found;
}

}  // namespace

void CVND_InfluSurfArea::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    if (ar.IsStoring()) {
        ar << m_strLeftLine << m_dLeftOffset << m_strRightLine << m_dRightOffset << m_strExtra1 << m_nExtra1
           << m_strExtra2 << m_nExtra2 << m_dExtra << m_nLeftLineID << m_nRightLineID;
        return;
    }
    ar >> m_strLeftLine >> m_dLeftOffset >> m_strRightLine >> m_dRightOffset >> m_strExtra1 >> m_nExtra1 >>
        m_strExtra2 >> m_nExtra2 >> m_dExtra;
    if (version >= 2) ar >> m_nLeftLineID >> m_nRightLineID;
}

bool CVND_InfluSurfArea::IsDataSame(const CVND_InfluSurfArea& other) const {
    return m_strLeftLine == other.m_strLeftLine && IsSameDouble(m_dLeftOffset, other.m_dLeftOffset, InfluSurfAreaTolerance) &&
           m_strRightLine == other.m_strRightLine &&
           IsSameDouble(m_dRightOffset, other.m_dRightOffset, InfluSurfAreaTolerance) &&
           m_strExtra1 == other.m_strExtra1 && m_nExtra1 == other.m_nExtra1 && m_strExtra2 == other.m_strExtra2 &&
           m_nExtra2 == other.m_nExtra2 && IsSameDouble(m_dExtra, other.m_dExtra, InfluSurfAreaTolerance) &&
           m_nLeftLineID == other.m_nLeftLineID && m_nRightLineID == other.m_nRightLineID;
}

int CVND_InfluSurfArea::GetLeftCurve(CQVCurve& curve, const CVNM_SynModel* model) const {
    return InfluSurfAreaBoundary(curve, model, m_strLeftLine, m_nLeftLineID, m_dLeftOffset);
}

int CVND_InfluSurfArea::GetRightCurve(CQVCurve& curve, const CVNM_SynModel* model) const {
    return InfluSurfAreaBoundary(curve, model, m_strRightLine, m_nRightLineID, m_dRightOffset);
}
