// The elastic catenary of a segment hanging between two anchors. With H the
// horizontal force, w the weight per unstressed length, V the start
// support's upward reaction, S0 the unstressed length and EA the axial
// stiffness, the span l across up and the drop h from start to end are
//   l = H·S0/EA + (H/w)·[asinh(V/H) − asinh((V − w·S0)/H)]
//   h = (V·S0 − w·S0²/2)/EA + (H/w)·[√(1 + (V/H)²) − √(1 + ((V − w·S0)/H)²)]
// Newton's method on (V, S0) closes both. The differences of the square
// brackets are taken in forms free of cancellation, so that a light cable
// under a large force loses no digits and w never divides.
#include "platform/hangspan/CShape_Finding_3D.h"

#include <cmath>

#include <Eigen/Dense>

namespace {

constexpr int kMaxSteps = 50;
// The iterations stop once the closure is below this part of the chord.
constexpr double kClosureRatio = 1e-10;
// A span across up shorter than this part of the chord has no plane.
constexpr double kShortestSpanRatio = 1e-9;
// A step that would make the length negative, or would not bring the
// closure down, is halved at most this often.
constexpr int kMaxHalvings = 60;

struct Span {
    double H = 0.0;
    double w = 0.0;
    // 1/EA, 0 for a cable that does not stretch.
    double flexibility = 0.0;
    double l = 0.0;
    double h = 0.0;
};

struct Closure {
    Eigen::Vector2d residual;
    Eigen::Matrix2d jacobian;
};

bool Finite(const Eigen::Vector3d& vector) { return vector.allFinite(); }

// asinh(x)/x, 1 at 0.
double AsinhRatio(double x) { return x == 0.0 ? 1.0 : std::asinh(x) / x; }

// (u·√(1 + t²) − t·√(1 + u²)) / (u − t): of the same sign the two terms
// would cancel, so the difference of squares takes their place.
double CrossRatio(double u, double t, double ru, double rt) {
    if (u * t > 0.0) return (u + t) / (u * rt + t * ru);
    const double d = u - t;
    return d == 0.0 ? 1.0 / ru : (u * rt - t * ru) / d;
}

// The residual of span and drop at (V, S0) and its derivatives.
Closure Evaluate(const Span& span, double V, double S0) {
    const double H = span.H;
    const double u = V / H;
    const double d = span.w * S0 / H;
    const double t = u - d;
    const double ru = std::sqrt(1.0 + u * u);
    const double rt = std::sqrt(1.0 + t * t);
    const double cross = CrossRatio(u, t, ru, rt);
    Closure closure;
    closure.residual(0) = H * S0 * span.flexibility + S0 * cross * AsinhRatio(d * cross) - span.l;
    closure.residual(1) = H * S0 * (u + t) * 0.5 * span.flexibility + S0 * (u + t) / (ru + rt) - span.h;
    closure.jacobian(0, 0) = -(S0 / H) * (u + t) / ((ru + rt) * ru * rt);
    closure.jacobian(0, 1) = H * span.flexibility + 1.0 / rt;
    closure.jacobian(1, 0) = S0 * span.flexibility + (S0 / H) * cross / (ru * rt);
    closure.jacobian(1, 1) = H * t * span.flexibility + t / rt;
    return closure;
}

// The state a step of delta leads to, when it keeps the length positive
// and brings the closure down; halved until it does. Steep, slack chords
// start far from their solution, where a full step overshoots.
bool TakeStep(const Span& span, Eigen::Vector2d delta, double& V, double& S0, Closure& state, double& closure) {
    for (int halvings = 0; halvings <= kMaxHalvings; ++halvings, delta *= 0.5) {
        if (S0 + delta(1) <= 0.0) continue;
        const Closure next = Evaluate(span, V + delta(0), S0 + delta(1));
        const double nextClosure = next.residual.norm();
        if (!(nextClosure < closure)) continue;
        V += delta(0);
        S0 += delta(1);
        state = next;
        closure = nextClosure;
        return true;
    }
    return false;
}

// Newton from the parabola; false when a step cannot be taken. A closure
// that is no number is no solution.
bool SolveCatenary(const Span& span, double chord, double& V, double& S0, double& closure) {
    V = span.w * span.l / 2.0 + span.H * span.h / span.l;
    S0 = chord;
    Closure state = Evaluate(span, V, S0);
    closure = state.residual.norm();
    if (!std::isfinite(closure)) return false;
    for (int step = 0; step < kMaxSteps && closure >= kClosureRatio * chord; ++step) {
        const auto lu = state.jacobian.fullPivLu();
        if (!lu.isInvertible()) return false;
        // No step brings it down any further: the closure decides.
        if (!TakeStep(span, lu.solve(-state.residual), V, S0, state, closure)) break;
    }
    return true;
}

// The point's coordinates in global axis order.
Eigen::Vector3d AnchorPoint(double along, const anchor_info& anchor, span_direction direction) {
    Eigen::Vector3d point;
    const int axis = static_cast<int>(direction);
    point(axis) = along;
    point((axis + 1) % 3) = anchor.y;
    point((axis + 2) % 3) = anchor.z;
    return point;
}

bool ValidDirection(span_direction direction) { return direction >= span_direction_x && direction <= span_direction_z; }

}  // namespace

CShape_Finding_3D::CShape_Finding_3D() = default;

CShape_Finding_3D::~CShape_Finding_3D() = default;

bool CShape_Finding_3D::set_eps(const double& eps) {
    if (!std::isfinite(eps) || eps <= 0.0) return false;
    m_dEps = eps;
    return true;
}

bool CShape_Finding_3D::Solve_side_anchor(const cable_info& info, const span_direction& direction,
                                          const Eigen::Vector3d& force, const Eigen::Vector3d& up,
                                          const Eigen::Vector3d& normal, std::map<int, node_yz_info>& nodes,
                                          std::map<int, cable_result>& cables, std::map<int, sling_result>& slings,
                                          const bool& inextensible) {
    nodes.clear();
    cables.clear();
    slings.clear();
    if (info.segments.size() != 1 || !info.sling_loads.empty() || !ValidDirection(direction)) return false;
    const CSegment_3D& segment = info.segments.begin()->second;
    const auto start = info.point_x.find(segment.start_point());
    const auto end = info.point_x.find(segment.end_point());
    if (start == info.point_x.end() || end == info.point_x.end() ||
        info.start_anchor.point != segment.start_point() || info.end_anchor.point != segment.end_point())
        return false;
    const Eigen::Vector3d first = AnchorPoint(start->second, info.start_anchor, direction);
    const Eigen::Vector3d last = AnchorPoint(end->second, info.end_anchor, direction);
    const double stiffness = segment.axial_stiffness();
    if (!Finite(first) || !Finite(last) || !Finite(force) || !Finite(up) || !Finite(normal) ||
        !std::isfinite(segment.weight()) || !std::isfinite(stiffness) || stiffness <= 0.0)
        return false;
    const double upLength = up.norm();
    if (upLength <= 0.0) return false;
    const Eigen::Vector3d upward = up / upLength;
    const Eigen::Vector3d chordVector = last - first;
    const double chord = chordVector.norm();

    Span span;
    span.H = (force - force.dot(upward) * upward).norm();
    span.w = -segment.weight();
    span.flexibility = inextensible ? 0.0 : 1.0 / stiffness;
    span.h = -chordVector.dot(upward);
    span.l = (chordVector + span.h * upward).norm();
    if (!(span.H > 0.0) || !(chord > 0.0) || span.l <= kShortestSpanRatio * chord) return false;

    double V = 0.0;
    double S0 = 0.0;
    double closure = 0.0;
    if (span.w == 0.0) {
        // A weightless cable is a straight bar under the tension H·c/l.
        V = span.H * span.h / span.l;
        S0 = chord / (1.0 + span.H * chord * span.flexibility / span.l);
    } else if (!SolveCatenary(span, chord, V, S0, closure)) {
        return false;
    }
    if (!std::isfinite(S0) || !std::isfinite(V) || !(S0 > 0.0) || !(closure <= m_dEps)) return false;

    cable_result& result = cables[segment.number()];
    result.segment = segment.number();
    result.status = 1;
    result.horizontal_force = span.H;
    result.start_vertical_force = V;
    result.end_vertical_force = span.w * S0 - V;
    result.start_tension = std::hypot(span.H, V);
    result.end_tension = std::hypot(span.H, V - span.w * S0);
    result.chord_length = chord;
    result.closure = closure;
    result.unstressed_length = S0;
    nodes[info.start_anchor.point] = {info.start_anchor.y, info.start_anchor.z};
    nodes[info.end_anchor.point] = {info.end_anchor.y, info.end_anchor.z};
    return true;
}
