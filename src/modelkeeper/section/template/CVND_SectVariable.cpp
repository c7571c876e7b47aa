#include "modelkeeper/section/template/CVND_SectVariable.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include <json/value.h>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "curveworks/curves/MakeSegment.h"
#include "modelkeeper/core/CVND_MathFunction.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionRecordFields.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/StringTools.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kValueVersion = 2;
constexpr int kVariableVersion = 1;
constexpr double kSectVariableNumberTolerance = 1e-6;
// Point and query positions are compared in millimetres.
constexpr double kPositionScale = 1000;

using record_fields::Field;
using record_fields::Fields;
using section_record_fields::Always;
using section_record_fields::SameWithin;

enum class SegmentKind { kLinear, kFunction, kSpline, kArc, kParabola };

SegmentKind KindOf(const CString& word) {
    if (word == "函数") return SegmentKind::kFunction;
    if (word == "样条") return SegmentKind::kSpline;
    if (word == "圆弧") return SegmentKind::kArc;
    if (word == "抛物线") return SegmentKind::kParabola;
    return SegmentKind::kLinear;
}

struct Segment {
    size_t first = 0;
    size_t last = 0;
    SegmentKind kind = SegmentKind::kLinear;
    std::unique_ptr<CQVCSBSpline2> spline;
};

// The value points with their positions in millimetres, read in place: an
// evaluation copies none of the points' texts.
struct ScaledPoints {
    const std::vector<CVND_SectVarValue>& values;
    std::vector<double> positions;

    explicit ScaledPoints(const std::vector<CVND_SectVarValue>& points) : values(points) {
        positions.reserve(points.size());
        for (const CVND_SectVarValue& point : points) positions.push_back(point.m_dPos * kPositionScale);
    }
    size_t size() const { return values.size(); }
};

std::vector<Segment> MakeSegments(const ScaledPoints& points) {
    std::vector<Segment> segments;
    size_t start = 0;
    for (size_t j = 1; j < points.size(); ++j) {
        const CString& type = points.values[j].m_strType;
        if (type == "随后" && j + 1 < points.size()) continue;
        Segment segment;
        segment.first = start;
        segment.last = j;
        segment.kind = type == "随后" ? SegmentKind::kLinear : KindOf(type);
        if (segment.kind == SegmentKind::kSpline) {
            CDblPointArray through;
            for (size_t i = start; i <= j; ++i) through.Add(CDblPoint(points.positions[i], points.values[i].m_dValue));
            auto spline = std::make_unique<CQVCSBSpline2>("B样条", through, CDblPoint(), CDblPoint(), 0, 0, 0, 0);
            if (spline->CheckValidity()) segment.spline = std::move(spline);
        }
        segments.push_back(std::move(segment));
        start = j;
    }
    return segments;
}

// The first pair of neighbouring points of the segment around x; -1 when
// none holds it.
int SubInterval(const ScaledPoints& points, const Segment& segment, double x) {
    for (size_t l = segment.first; l < segment.last; ++l) {
        if (IsGreaterEqualEps(x, points.positions[l]) && IsLessEqualEps(x, points.positions[l + 1])) {
            return static_cast<int>(l);
        }
    }
    return -1;
}

// A sub-interval: its end points with their scaled positions.
struct Interval {
    const CVND_SectVarValue& from;
    double fromPos;
    const CVND_SectVarValue& to;
    double toPos;
};

double Linear(const Interval& span, double x) {
    if (IsEqualEps(span.fromPos, span.toPos)) return (span.from.m_dValue + span.to.m_dValue) / 2;
    return span.from.m_dValue +
           (span.to.m_dValue - span.from.m_dValue) * (x - span.fromPos) / (span.toPos - span.fromPos);
}

double Function(const CString& formula, double x, CVND_Section* section) {
    if (section) {
        auto found = section->m_mapPosVarValue.find("x");
        if (found != section->m_mapPosVarValue.end()) found->second = x;
        return section->DoEval_Pos(formula, CString());
    }
    CVND_MathFunction function(formula);
    function["x"] = x;
    return function.Value();
}

double Arc(const Interval& span, double x) {
    std::vector<CVND_KeyPoint> keyPoints(2);
    keyPoints[0].m_point = CDblPoint3(span.fromPos, span.from.m_dValue, 0);
    keyPoints[1].m_point = CDblPoint3(span.toPos, span.to.m_dValue, 0);
    keyPoints[1].m_strSegParam = string_tools::num_to_string(std::atof(span.to.m_strFunc), 8) + ",0";
    CQVCurve curve;
    MakeSegment(kPositionScale, keyPoints, "圆弧", curve);
    std::vector<double> ys;
    return curve.EvaluateY(x, ys) > 0 ? ys.front() : 0;
}

// The vertex lies at the start (direction 0) or at the end (1); a direction
// outside reads as the nearer of the two. A sub-interval of zero length
// gives the mean of its values, as a straight one does, never 0/0.
double Parabola(const Interval& span, double x) {
    if (IsEqualEps(span.fromPos, span.toPos)) return (span.from.m_dValue + span.to.m_dValue) / 2;
    std::vector<CString> parts = string_tools::split_string(span.to.m_strFunc, " ,;", true);
    parts.resize(2);
    const int direction = std::atoi(parts[0]) <= 0 ? 0 : 1;
    const double exponent = std::atof(parts[1]);
    // Within the tolerance x may lie a hair outside the interval: a power of
    // a negative distance would be no number.
    const double fromValue = span.from.m_dValue;
    const double toValue = span.to.m_dValue;
    if (direction == 0) {
        const double ratio = std::fmax(x - span.fromPos, 0) / (span.toPos - span.fromPos);
        return fromValue + (toValue - fromValue) * std::pow(ratio, exponent);
    }
    const double ratio = std::fabs(x - span.toPos) / std::fabs(span.fromPos - span.toPos);
    return toValue + (fromValue - toValue) * std::pow(ratio, exponent);
}

double SegmentValue(const ScaledPoints& points, const Segment& segment, double x, CVND_Section* section) {
    if (segment.kind == SegmentKind::kFunction) return Function(points.values[segment.last].m_strFunc, x, section);
    if (segment.kind == SegmentKind::kSpline) {
        std::vector<double> ys;
        return segment.spline && segment.spline->Evaluate(x, ys) > 0 ? ys.front() : 0;
    }
    const int l = SubInterval(points, segment, x);
    if (l < 0) return 0;
    const auto at = static_cast<size_t>(l);
    const Interval span{points.values[at], points.positions[at], points.values[at + 1], points.positions[at + 1]};
    if (segment.kind == SegmentKind::kArc) return Arc(span, x);
    if (segment.kind == SegmentKind::kParabola) return Parabola(span, x);
    return Linear(span, x);
}

// The value at x, in millimetres, of two points or more.
double ValueAt(const ScaledPoints& points, const std::vector<Segment>& segments, double lowest, double highest,
               double x, CVND_Section* section) {
    if (IsLessEps(x, lowest)) return points.values.front().m_dValue;
    if (IsGreaterEps(x, highest)) return points.values.back().m_dValue;
    for (const Segment& segment : segments) {
        if (IsGreaterEqualEps(x, points.positions[segment.first]) &&
            IsLessEqualEps(x, points.positions[segment.last])) {
            return SegmentValue(points, segment, x, section);
        }
    }
    return 0;
}

// The value points' range of positions, in millimetres.
std::pair<double, double> PositionRange(const ScaledPoints& points) {
    double lowest = points.positions.front();
    double highest = lowest;
    for (const double position : points.positions) {
        lowest = std::fmin(lowest, position);
        highest = std::fmax(highest, position);
    }
    return {lowest, highest};
}

// The value at x, in millimetres, of a variable of any number of points.
double ValueAtScaled(const std::vector<CVND_SectVarValue>& values, double defaultValue, double x,
                     CVND_Section* section) {
    if (values.empty()) return defaultValue;
    if (values.size() == 1) return values.front().m_dValue;
    const ScaledPoints points(values);
    const auto [lowest, highest] = PositionRange(points);
    return ValueAt(points, MakeSegments(points), lowest, highest, x, section);
}

}  // namespace

// The JSON form holds what the user entered besides the value, without
// which a round trip would lose every position; a key the document lacks
// leaves its field as the point holds it. Numbers compare within a
// millionth.
const auto& CVND_SectVarValue::FieldTable() {
    using V = CVND_SectVarValue;
    static const auto table =
        Fields(Field("m_strPos", &V::m_strPos), Field("m_dPos", &V::m_dPos), Field("m_dValue", &V::m_dValue),
               Field("m_strType", &V::m_strType), Field("m_strFunc", &V::m_strFunc),
               Field("m_nTag", &V::m_nTag).Since(2));
    return table;
}

void CVND_SectVarValue::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectVarValue::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

void CVND_SectVarValue::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kValueVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

bool CVND_SectVarValue::IsDataSame(const CVND_SectVarValue& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), SameWithin{kSectVariableNumberTolerance});
}

bool CVND_SectVariable::EvaluateY(const std::vector<double>& xs, std::vector<double>& ys,
                                  CVND_Section* section) const {
    if (m_Values.size() < 2) {
        ys.assign(xs.size(), m_Values.empty() ? m_strDefault : m_Values.front().m_dValue);
        return true;
    }
    ys.assign(xs.size(), 0);
    const ScaledPoints points(m_Values);
    const auto [lowest, highest] = PositionRange(points);
    const std::vector<Segment> segments = MakeSegments(points);
    for (size_t i = 0; i < xs.size(); ++i)
        ys[i] = ValueAt(points, segments, lowest, highest, xs[i] * kPositionScale, section);
    return true;
}

bool CVND_SectVariable::EvaluateY(const std::vector<double>& xs, std::vector<double>& ys) const {
    return EvaluateY(xs, ys, nullptr);
}

bool CVND_SectVariable::EvaluateY(double x, double& y) const {
    y = ValueAtScaled(m_Values, m_strDefault, x * kPositionScale, nullptr);
    return true;
}

// The one position goes through metres as a list of positions does, so
// that both read the same point.
bool CVND_SectVariable::EvaluateY(double x, double& y, CVND_Section* section) const {
    y = ValueAtScaled(m_Values, m_strDefault, (x / kPositionScale) * kPositionScale, section);
    return true;
}

// A document without a key reads it empty or 0, without points none.
const auto& CVND_SectVariable::FieldTable() {
    using V = CVND_SectVariable;
    static const auto table = Fields(Always("m_strName", &V::m_strName), Always("m_strDefault", &V::m_strDefault),
                                     Always("m_Values", &V::m_Values));
    return table;
}

void CVND_SectVariable::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectVariable::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

void CVND_SectVariable::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kVariableVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

bool CVND_SectVariable::IsDataSame(const CVND_SectVariable& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), SameWithin{kSectVariableNumberTolerance});
}
