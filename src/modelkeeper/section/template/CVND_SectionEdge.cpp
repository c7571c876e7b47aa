#include "modelkeeper/section/template/CVND_SectionEdge.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <json/value.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/afx/CArchive.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_SectionEdge, CObject, 1)
IMPLEMENT_SERIAL(CVND_SectionPolygon, CVND_SectionEdge, 1)
IMPLEMENT_SERIAL(CVND_SectionCircle, CVND_SectionEdge, 1)
IMPLEMENT_SERIAL(CVND_SectionEllipse, CVND_SectionEdge, 1)
IMPLEMENT_SERIAL(CVND_SectionRect, CVND_SectionEdge, 1)

namespace {

constexpr int kEdgeVersion = 2;
// The version of each kind's own part.
constexpr int kKindVersion = 1;
constexpr int kOutlinePointCount = 72;
// The single-precision machine epsilon, 2^-23.
constexpr double kZeroRadius = 1.1920928955078125e-7;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;
using record_fields::kJson;

void EvaluateCentre(CVND_SectionCoor& centre, CVND_Section* section) {
    centre.m_X.DoEval(section, CString());
    centre.m_Y.DoEval(section, CString());
}

// Each kind's own fields, in the archive's order, after the base's.
template <class Kind>
struct EdgeKindFields;

template <>
struct EdgeKindFields<CVND_SectionPolygon> {
    static const auto& Table() {
        static const auto table = Fields(Field("m_nPointList", &CVND_SectionPolygon::m_nPointList).Without(kJson));
        return table;
    }
};

// The circle (radius only), the ellipse and the rectangle: a centre with
// one or two sizes.
template <>
struct EdgeKindFields<CVND_SectionCircle> {
    static const auto& Table() {
        using Circle = CVND_SectionCircle;
        static const auto table = Fields(Field("m_Center", &Circle::m_Center), Field("m_r", &Circle::m_r));
        return table;
    }
};

template <>
struct EdgeKindFields<CVND_SectionEllipse> {
    static const auto& Table() {
        using Ellipse = CVND_SectionEllipse;
        static const auto table =
            Fields(Field("m_Center", &Ellipse::m_Center), Field("m_a", &Ellipse::m_a), Field("m_b", &Ellipse::m_b));
        return table;
    }
};

template <>
struct EdgeKindFields<CVND_SectionRect> {
    static const auto& Table() {
        using Rect = CVND_SectionRect;
        static const auto table =
            Fields(Field("m_Center", &Rect::m_Center), Field("m_l", &Rect::m_l), Field("m_h", &Rect::m_h));
        return table;
    }
};

// 72 points on the ellipse of half axes a and b, 5 degrees apart.
void EllipsePoints(double cx, double cy, double a, double b, std::vector<CVnPoint2DEx>& points) {
    points.clear();
    for (int i = 0; i < kOutlinePointCount; ++i) {
        const double angle = static_cast<double>(i) / kOutlinePointCount * 360 / 180 * std::numbers::pi;
        points.emplace_back(cx + a * std::cos(angle), cy + b * std::sin(angle), 0);
    }
}

}  // namespace

// The base.

// The part number, which the light sections of a multi-solid outline are
// grouped by, came with the second version; it is never compared. A key
// the JSON document lacks leaves its field as the edge holds it.
const auto& CVND_SectionEdge::FieldTable() {
    using Edge = CVND_SectionEdge;
    static const auto table = Fields(Field("m_strName", &Edge::m_strName), Field("m_bSolid", &Edge::m_bSolid),
                                     Field("m_nPartId", &Edge::m_nPartId).Since(2).Without(kCompare));
    return table;
}

void CVND_SectionEdge::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEdgeVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionEdge::Copy(const CVND_SectionEdge& other) {
    if (&other != this) record_fields::CopyFields(*this, other, FieldTable());
}

void CVND_SectionEdge::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionEdge::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

void CVND_SectionEdge::ExportXmlFile(CXmlFileWriter& writer) const {
    writer.WriteItem("名称", m_strName);
    writer.WriteItem("实区", m_bSolid != 0);
}

bool CVND_SectionEdge::IsEqual(const CVND_SectionEdge& other) const {
    return record_fields::SameFields(*this, other, FieldTable());
}

CVND_SectionEdge* CVND_SectionEdge::Clone() const {
    std::unique_ptr<CObject> created(GetRuntimeClass()->CreateObject());
    auto* edge = dynamic_cast<CVND_SectionEdge*>(created.get());
    if (!edge) return nullptr;
    created.release();
    edge->Copy(*this);
    return edge;
}

// The kinds' common steps.

template <class Kind>
void CVND_SectionEdgeKind<Kind>::Serialize(CArchive& ar) {
    CVND_SectionEdge::Serialize(ar);
    SerializeKnownVersion(ar, kKindVersion);
    record_fields::ArchiveFields(ar, static_cast<Kind&>(*this), EdgeKindFields<Kind>::Table());
}

template <class Kind>
void CVND_SectionEdgeKind<Kind>::Copy(const CVND_SectionEdge& other) {
    if (&other == this) return;
    CVND_SectionEdge::Copy(other);
    if (const auto* same = dynamic_cast<const Kind*>(&other))
        record_fields::CopyFields(static_cast<Kind&>(*this), *same, EdgeKindFields<Kind>::Table());
}

template <class Kind>
void CVND_SectionEdgeKind<Kind>::ToJsonValue(Json::Value& value) const {
    CVND_SectionEdge::ToJsonValue(value);
    record_fields::WriteJsonFields(value, static_cast<const Kind&>(*this), EdgeKindFields<Kind>::Table());
}

template <class Kind>
void CVND_SectionEdgeKind<Kind>::FromJsonValue(const Json::Value& value) {
    CVND_SectionEdge::FromJsonValue(value);
    record_fields::ReadJsonFields(value, static_cast<Kind&>(*this), EdgeKindFields<Kind>::Table());
}

template <class Kind>
bool CVND_SectionEdgeKind<Kind>::IsEqual(const CVND_SectionEdge& other) const {
    const auto* same = dynamic_cast<const Kind*>(&other);
    return same && record_fields::SameFields(static_cast<const Kind&>(*this), *same, EdgeKindFields<Kind>::Table()) &&
           CVND_SectionEdge::IsEqual(other);
}

template class CVND_SectionEdgeKind<CVND_SectionPolygon>;
template class CVND_SectionEdgeKind<CVND_SectionCircle>;
template class CVND_SectionEdgeKind<CVND_SectionEllipse>;
template class CVND_SectionEdgeKind<CVND_SectionRect>;

// The polygon.

void CVND_SectionPolygon::ToJsonValue(Json::Value& value) const {
    CVND_SectionEdge::ToJsonValue(value);
    Json::Value& points = value["m_nPointList"];
    Vector2Json(points, m_nPointList);
}

void CVND_SectionPolygon::FromJsonValue(const Json::Value& value) {
    CVND_SectionEdge::FromJsonValue(value);
    Json2Vector(value["m_nPointList"], m_nPointList);
}

void CVND_SectionPolygon::MirrirX(double) { std::reverse(m_nPointList.begin(), m_nPointList.end()); }

bool CVND_SectionPolygon::GetOutline(const std::vector<CVND_SectionCoor>& coordinates,
                                     std::vector<CVnPoint2DEx>& points, bool& solid) const {
    solid = m_bSolid == 1;
    for (unsigned number : m_nPointList) {
        if (number < 1 || number > coordinates.size()) continue;
        const CVND_SectionCoor& point = coordinates[number - 1];
        points.emplace_back(point.GetX(), point.GetY(), point.m_R);
    }
    return true;
}

void CVND_SectionPolygon::ExportXmlFile(CXmlFileWriter& writer) const { writer.WriteItem("顶点ID", m_nPointList); }

// The circle.

void CVND_SectionCircle::Instance(CVND_Section* section) {
    if (!section) return;
    EvaluateCentre(m_Center, section);
    m_r.DoEval(section, CString());
    if (std::fabs(m_r.GetValue()) >= kZeroRadius) return;
    const CString x = string_tools::num_to_string(m_Center.m_X.m_dValue, 8);
    const CString y = string_tools::num_to_string(m_Center.m_Y.m_dValue, 8);
    vn_print_info(hostlink::kMessageError, "截面[%s]中圆形边的半径等于0, 圆心坐标(%s, %s)",
                  section->m_Basic.GetName().GetString(), x.GetString(), y.GetString());
}

bool CVND_SectionCircle::GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const {
    solid = m_bSolid == 1;
    const double radius = m_r.GetValue();
    EllipsePoints(m_Center.m_X.m_dValue, m_Center.m_Y.m_dValue, radius, radius, points);
    return true;
}

// The ellipse.

void CVND_SectionEllipse::Instance(CVND_Section* section) {
    if (!section) return;
    EvaluateCentre(m_Center, section);
    m_a.DoEval(section, CString());
    m_b.DoEval(section, CString());
}

bool CVND_SectionEllipse::GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const {
    solid = m_bSolid == 1;
    EllipsePoints(m_Center.m_X.m_dValue, m_Center.m_Y.m_dValue, m_a.GetValue(), m_b.GetValue(), points);
    return true;
}

// The rectangle.

void CVND_SectionRect::Instance(CVND_Section* section) {
    if (!section) return;
    EvaluateCentre(m_Center, section);
    m_l.DoEval(section, CString());
    m_h.DoEval(section, CString());
}

bool CVND_SectionRect::GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const {
    solid = m_bSolid == 1;
    const double cx = m_Center.m_X.m_dValue;
    const double cy = m_Center.m_Y.m_dValue;
    const double halfWidth = m_l.GetValue() / 2;
    const double halfHeight = m_h.GetValue() / 2;
    points = {CVnPoint2DEx(cx - halfWidth, cy - halfHeight), CVnPoint2DEx(cx + halfWidth, cy - halfHeight),
              CVnPoint2DEx(cx + halfWidth, cy + halfHeight), CVnPoint2DEx(cx - halfWidth, cy + halfHeight)};
    return true;
}
