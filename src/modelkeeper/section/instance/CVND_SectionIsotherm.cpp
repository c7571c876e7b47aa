#include "modelkeeper/section/instance/CVND_SectionIsotherm.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "modelkeeper/section/template/SectionRecordFields.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"

namespace {

constexpr int kSectionIsothermVersion = 2;
constexpr double kFieldTolerance = 0.001;
constexpr double kSectionIsothermNumberTolerance = 1e-6;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;
using record_fields::kJson;
using section_record_fields::PointList;
using section_record_fields::TextPairs;
using section_record_fields::SameWithin;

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

// The evaluated points are stored, never compared; the temperatures compare
// within a millionth. The id, which the template gives, is not in the JSON
// form.
const auto& CVND_SectionIsotherm::FieldTable() {
    using I = CVND_SectionIsotherm;
    static const auto table = Fields(
        Field("m_strName", &I::m_strName), Field("m_strHeatName", &I::m_strHeatName),
        Field("m_dHeatTemp", &I::m_dHeatTemp), Field("m_strCoolName", &I::m_strCoolName),
        Field("m_dCoolTemp", &I::m_dCoolTemp), Field("m_vecPointText", &I::m_vecPointText).StoredAs<TextPairs>(),
        Field("m_nId", &I::m_nId).Without(kJson),
        Field("m_vecPoint", &I::m_vecPoint).Since(2).Without(kCompare).StoredAs<PointList>());
    return table;
}

bool CVND_SectionIsotherm::IsDataSame(const CVND_SectionIsotherm& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), SameWithin{kSectionIsothermNumberTolerance});
}

void CVND_SectionIsotherm::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectionIsothermVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionIsotherm::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionIsotherm::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
