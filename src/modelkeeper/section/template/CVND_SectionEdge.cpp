#include "modelkeeper/section/template/CVND_SectionEdge.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <json/value.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveCount.h"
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

// A centre with two sizes: the circle (radius only), the ellipse and the
// rectangle keep the same layout and share these steps.
void EvaluateCentre(CVND_SectionCoor& centre, CVND_Section* section) {
    centre.m_X.DoEval(section, CString());
    centre.m_Y.DoEval(section, CString());
}

void SerializeCentred(CArchive& ar, CVND_SectionCoor& centre, SectionCoorValue& first, SectionCoorValue* second) {
    SerializeKnownVersion(ar, kKindVersion);
    centre.Serialize(ar);
    first.Serialize(ar);
    if (second) second->Serialize(ar);
}

// 72 points on the ellipse of half axes a and b, 5 degrees apart.
void EllipsePoints(double cx, double cy, double a, double b, std::vector<CVnPoint2DEx>& points) {
    points.clear();
    for (int i = 0; i < kOutlinePointCount; ++i) {
        const double angle = static_cast<double>(i) / kOutlinePointCount * 360 / 180 * std::numbers::pi;
        points.emplace_back(cx + a * std::cos(angle), cy + b * std::sin(angle), 0);
    }
}

void WriteCentred(Json::Value& value, const CVND_SectionCoor& centre, const char* firstKey,
                  const SectionCoorValue& first, const char* secondKey, const SectionCoorValue* second) {
    centre.ToJsonValue(value["m_Center"]);
    first.ToJsonValue(value[firstKey]);
    if (second) second->ToJsonValue(value[secondKey]);
}

void ReadCentred(const Json::Value& value, CVND_SectionCoor& centre, const char* firstKey, SectionCoorValue& first,
                 const char* secondKey, SectionCoorValue* second) {
    centre.FromJsonValue(value["m_Center"]);
    first.FromJsonValue(value[firstKey]);
    if (second) second->FromJsonValue(value[secondKey]);
}

}  // namespace

// The base.

void CVND_SectionEdge::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEdgeVersion);
    if (ar.IsStoring()) {
        ar << m_strName << m_bSolid << m_nPartId;
        return;
    }
    ar >> m_strName >> m_bSolid;
    if (version >= 2) ar >> m_nPartId;
}

void CVND_SectionEdge::Copy(const CVND_SectionEdge& other) {
    if (&other == this) return;
    m_strName = other.m_strName;
    m_bSolid = other.m_bSolid;
    m_nPartId = other.m_nPartId;
}

// The part number follows the listed keys under its member name: the light
// sections of a multi-solid outline are grouped by it. JSON without it keeps
// the number the edge has.
void CVND_SectionEdge::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_bSolid"] = m_bSolid;
    value["m_nPartId"] = m_nPartId;
}

void CVND_SectionEdge::FromJsonValue(const Json::Value& value) {
    const CString name = JsonText(value.get("m_strName", ""));
    const int solid = value.get("m_bSolid", 0).asInt();
    const unsigned partId = value.get("m_nPartId", m_nPartId).asUInt();
    m_strName = name;
    m_bSolid = solid;
    m_nPartId = partId;
}

void CVND_SectionEdge::ExportXmlFile(CXmlFileWriter& writer) const {
    writer.WriteItem("名称", m_strName);
    writer.WriteItem("实区", m_bSolid != 0);
}

bool CVND_SectionEdge::IsEqual(const CVND_SectionEdge& other) const {
    return m_strName == other.m_strName && m_bSolid == other.m_bSolid;
}

CVND_SectionEdge* CVND_SectionEdge::Clone() const {
    std::unique_ptr<CObject> created(GetRuntimeClass()->CreateObject());
    auto* edge = dynamic_cast<CVND_SectionEdge*>(created.get());
    if (!edge) return nullptr;
    created.release();
    edge->Copy(*this);
    return edge;
}

// The polygon.

void CVND_SectionPolygon::Serialize(CArchive& ar) {
    CVND_SectionEdge::Serialize(ar);
    SerializeKnownVersion(ar, kKindVersion);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_nPointList.size());
        for (unsigned position : m_nPointList) ar << position;
        return;
    }
    std::vector<unsigned> read(static_cast<size_t>(ReadStoredCount(ar)));
    for (unsigned& position : read) ar >> position;
    m_nPointList = std::move(read);
}

void CVND_SectionPolygon::Copy(const CVND_SectionEdge& other) {
    if (&other == this) return;
    CVND_SectionEdge::Copy(other);
    if (const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(&other)) m_nPointList = polygon->m_nPointList;
}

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

bool CVND_SectionPolygon::IsEqual(const CVND_SectionEdge& other) const {
    const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(&other);
    return polygon && polygon->m_nPointList.size() == m_nPointList.size() && CVND_SectionEdge::IsEqual(other);
}

// The circle.

void CVND_SectionCircle::Serialize(CArchive& ar) {
    CVND_SectionEdge::Serialize(ar);
    SerializeCentred(ar, m_Center, m_r, nullptr);
}

void CVND_SectionCircle::Copy(const CVND_SectionEdge& other) {
    if (&other == this) return;
    CVND_SectionEdge::Copy(other);
    if (const auto* circle = dynamic_cast<const CVND_SectionCircle*>(&other)) {
        m_Center = circle->m_Center;
        m_r = circle->m_r;
    }
}

void CVND_SectionCircle::ToJsonValue(Json::Value& value) const {
    CVND_SectionEdge::ToJsonValue(value);
    WriteCentred(value, m_Center, "m_r", m_r, nullptr, nullptr);
}

void CVND_SectionCircle::FromJsonValue(const Json::Value& value) {
    CVND_SectionEdge::FromJsonValue(value);
    ReadCentred(value, m_Center, "m_r", m_r, nullptr, nullptr);
}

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

void CVND_SectionCircle::Move(double dx, double dy) { m_Center.Move(dx, dy); }

void CVND_SectionCircle::MirrirX(double x0) { m_Center.MirrirX(x0); }

void CVND_SectionCircle::MirrirY(double y0) { m_Center.MirrirY(y0); }

bool CVND_SectionCircle::IsEqual(const CVND_SectionEdge& other) const {
    const auto* circle = dynamic_cast<const CVND_SectionCircle*>(&other);
    return circle && m_Center == circle->m_Center && m_r == circle->m_r && CVND_SectionEdge::IsEqual(other);
}

bool CVND_SectionCircle::GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const {
    solid = m_bSolid == 1;
    const double radius = m_r.GetValue();
    EllipsePoints(m_Center.m_X.m_dValue, m_Center.m_Y.m_dValue, radius, radius, points);
    return true;
}

// The ellipse.

void CVND_SectionEllipse::Serialize(CArchive& ar) {
    CVND_SectionEdge::Serialize(ar);
    SerializeCentred(ar, m_Center, m_a, &m_b);
}

void CVND_SectionEllipse::Copy(const CVND_SectionEdge& other) {
    if (&other == this) return;
    CVND_SectionEdge::Copy(other);
    if (const auto* ellipse = dynamic_cast<const CVND_SectionEllipse*>(&other)) {
        m_Center = ellipse->m_Center;
        m_a = ellipse->m_a;
        m_b = ellipse->m_b;
    }
}

void CVND_SectionEllipse::ToJsonValue(Json::Value& value) const {
    CVND_SectionEdge::ToJsonValue(value);
    WriteCentred(value, m_Center, "m_a", m_a, "m_b", &m_b);
}

void CVND_SectionEllipse::FromJsonValue(const Json::Value& value) {
    CVND_SectionEdge::FromJsonValue(value);
    ReadCentred(value, m_Center, "m_a", m_a, "m_b", &m_b);
}

void CVND_SectionEllipse::Instance(CVND_Section* section) {
    if (!section) return;
    EvaluateCentre(m_Center, section);
    m_a.DoEval(section, CString());
    m_b.DoEval(section, CString());
}

void CVND_SectionEllipse::Move(double dx, double dy) { m_Center.Move(dx, dy); }

void CVND_SectionEllipse::MirrirX(double x0) { m_Center.MirrirX(x0); }

void CVND_SectionEllipse::MirrirY(double y0) { m_Center.MirrirY(y0); }

bool CVND_SectionEllipse::IsEqual(const CVND_SectionEdge& other) const {
    const auto* ellipse = dynamic_cast<const CVND_SectionEllipse*>(&other);
    return ellipse && m_Center == ellipse->m_Center && m_a == ellipse->m_a && m_b == ellipse->m_b &&
           CVND_SectionEdge::IsEqual(other);
}

bool CVND_SectionEllipse::GetEdgeLineData(std::vector<CVnPoint2DEx>& points, bool& solid) const {
    solid = m_bSolid == 1;
    EllipsePoints(m_Center.m_X.m_dValue, m_Center.m_Y.m_dValue, m_a.GetValue(), m_b.GetValue(), points);
    return true;
}

// The rectangle.

void CVND_SectionRect::Serialize(CArchive& ar) {
    CVND_SectionEdge::Serialize(ar);
    SerializeCentred(ar, m_Center, m_l, &m_h);
}

void CVND_SectionRect::Copy(const CVND_SectionEdge& other) {
    if (&other == this) return;
    CVND_SectionEdge::Copy(other);
    if (const auto* rect = dynamic_cast<const CVND_SectionRect*>(&other)) {
        m_Center = rect->m_Center;
        m_l = rect->m_l;
        m_h = rect->m_h;
    }
}

void CVND_SectionRect::ToJsonValue(Json::Value& value) const {
    CVND_SectionEdge::ToJsonValue(value);
    WriteCentred(value, m_Center, "m_l", m_l, "m_h", &m_h);
}

void CVND_SectionRect::FromJsonValue(const Json::Value& value) {
    CVND_SectionEdge::FromJsonValue(value);
    ReadCentred(value, m_Center, "m_l", m_l, "m_h", &m_h);
}

void CVND_SectionRect::Instance(CVND_Section* section) {
    if (!section) return;
    EvaluateCentre(m_Center, section);
    m_l.DoEval(section, CString());
    m_h.DoEval(section, CString());
}

void CVND_SectionRect::Move(double dx, double dy) { m_Center.Move(dx, dy); }

void CVND_SectionRect::MirrirX(double x0) { m_Center.MirrirX(x0); }

void CVND_SectionRect::MirrirY(double y0) { m_Center.MirrirY(y0); }

bool CVND_SectionRect::IsEqual(const CVND_SectionEdge& other) const {
    const auto* rect = dynamic_cast<const CVND_SectionRect*>(&other);
    return rect && m_Center == rect->m_Center && m_l == rect->m_l && m_h == rect->m_h &&
           CVND_SectionEdge::IsEqual(other);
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
