#include "modelkeeper/loads/liveload/CVND_InfluSurfArea.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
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

// The archive's order, the line ids added by version 2; the area has no
// JSON form.
const auto& InfluSurfAreaFields() {
    using Area = CVND_InfluSurfArea;
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_strLeftLine", &Area::m_strLeftLine), Field("m_dLeftOffset", &Area::m_dLeftOffset),
        Field("m_strRightLine", &Area::m_strRightLine), Field("m_dRightOffset", &Area::m_dRightOffset),
        Field("m_strExtra1", &Area::m_strExtra1), Field("m_nExtra1", &Area::m_nExtra1),
        Field("m_strExtra2", &Area::m_strExtra2), Field("m_nExtra2", &Area::m_nExtra2),
        Field("m_dExtra", &Area::m_dExtra), Field("m_nLeftLineID", &Area::m_nLeftLineID).Since(2),
        Field("m_nRightLineID", &Area::m_nRightLineID).Since(2));
    return table;
}

}  // namespace

void CVND_InfluSurfArea::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, 2);
    record_fields::ArchiveFields(ar, *this, InfluSurfAreaFields(), version);
}

bool CVND_InfluSurfArea::IsDataSame(const CVND_InfluSurfArea& other) const {
    return record_fields::SameFields(*this, other, InfluSurfAreaFields(),
                                     record_fields::RecordsAtMost{InfluSurfAreaTolerance});
}

int CVND_InfluSurfArea::GetLeftCurve(CQVCurve& curve, const CVNM_SynModel* model) const {
    return InfluSurfAreaBoundary(curve, model, m_strLeftLine, m_nLeftLineID, m_dLeftOffset);
}

int CVND_InfluSurfArea::GetRightCurve(CQVCurve& curve, const CVNM_SynModel* model) const {
    return InfluSurfAreaBoundary(curve, model, m_strRightLine, m_nRightLineID, m_dRightOffset);
}
