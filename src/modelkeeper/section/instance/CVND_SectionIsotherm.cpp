#include "modelkeeper/section/instance/CVND_SectionIsotherm.h"

#include <cmath>

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionIsothermVersion = 2;
constexpr double kFieldTolerance = 0.001;
constexpr double kSectionIsothermNumberTolerance = 1e-6;

}  // namespace

void CVND_SectionIsotherm::DoEval(CVND_Section* section) {
    m_vecPoint.clear();
    for (const auto& [xText, yText] : m_vecPointText) {
        SectionCoorValue x(xText);
        SectionCoorValue y(yText);
        x.DoEval(section, CString());
        y.DoEval(section, CString());
        m_vecPoint.Add(CDblPoint(x.GetValue(), y.GetValue()));
    }
}

void CVND_SectionIsotherm::GetCurve(CQVCurve& curve) const {
    curve.Clear();
    for (size_t i = 1; i < m_vecPoint.size(); ++i) {
        curve.AddCurveSegment(new CQVCSLine2(CString(), m_vecPoint[i - 1], m_vecPoint[i]), CString(), 1);
    }
}

void CVND_SectionIsotherm::Move(double dx, double dy) {
    for (CDblPoint& point : m_vecPoint) point += CDblPoint(dx, dy);
}

void CVND_SectionIsotherm::MirrorX(double x0) {
    for (CDblPoint& point : m_vecPoint) point.x = 2 * x0 - point.x;
}

bool CVND_SectionIsotherm::IsEqual(const CVND_SectionIsotherm& other) const {
    if (m_strName != other.m_strName || m_strHeatName != other.m_strHeatName ||
        m_strCoolName != other.m_strCoolName || !IsEqualEps(m_dHeatTemp, other.m_dHeatTemp, kFieldTolerance) ||
        !IsEqualEps(m_dCoolTemp, other.m_dCoolTemp, kFieldTolerance) ||
        m_vecPointText.size() != other.m_vecPointText.size() || m_vecPoint.size() != other.m_vecPoint.size()) {
        return false;
    }
    for (size_t i = 0; i < m_vecPoint.size(); ++i) {
        if (m_vecPoint[i].DistanceTo(other.m_vecPoint[i]) >= kFieldTolerance) return false;
    }
    return true;
}

bool CVND_SectionIsotherm::IsDataSame(const CVND_SectionIsotherm& other) const {
    return m_strName == other.m_strName && m_strHeatName == other.m_strHeatName &&
           std::fabs(m_dHeatTemp - other.m_dHeatTemp) < kSectionIsothermNumberTolerance && m_strCoolName == other.m_strCoolName &&
           std::fabs(m_dCoolTemp - other.m_dCoolTemp) < kSectionIsothermNumberTolerance && m_vecPointText == other.m_vecPointText &&
           m_nId == other.m_nId;
}

void CVND_SectionIsotherm::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionIsothermVersion);
    SerializeFields(ar, m_strName, m_strHeatName, m_dHeatTemp, m_strCoolName, m_dCoolTemp, m_vecPointText,
                    m_nId);
    if (version >= 2) SerializeRecordList(ar, m_vecPoint);
}
