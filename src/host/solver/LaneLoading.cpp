#include "host/solver/LaneLoading.h"

#include <algorithm>
#include <cmath>

#include "platform/hostlink/HostLink.h"
#include "platform/rules/CGuiFanP0.h"
#include "platform/rules/CVLGuiFanRule.h"

namespace solver {

namespace {

constexpr double LaneLoadingNewtonsPerKilonewton = 1e3;
// The code gives the uniform load of the first grade; the other grade is a
// share of it.
constexpr const char* LaneLoadingFirstGrade = "公路-I级";
constexpr const char* LaneLoadingUniform = "车道荷载均布荷载标准值";
constexpr const char* LaneLoadingConcentrated = "公路-I级车道荷载集中荷载标准值";
constexpr const char* LaneLoadingGrade = "车道荷载等级系数";
constexpr const char* LaneLoadingShear = "车道荷载集中荷载剪力效应系数";
constexpr const char* LaneLoadingLongitudinal = "车道荷载纵向折减系数";

void LaneLoadingMissing(const CGuiFanP0& code, const char* name, const CString& pattern) {
    vn_print_info(hostlink::kMessageDataError, "规范\"%s\"没有给出\"%s\"(%s)", code.m_strName.GetString(), name,
                  pattern.GetString());
}

// Adds the weights of the uniform load over [a, b] (fractions of the
// segment) of a segment of the given length, whose factor runs from m0 to m1.
void LaneLoadingSegment(double length, double m0, double m1, double a, double b, double load, double& w0,
                        double& w1) {
    const double dm = m1 - m0;
    const double whole = m0 * (b - a) + dm * (b * b - a * a) / 2.0;
    const double towardEnd = m0 * (b * b - a * a) / 2.0 + dm * (b * b * b - a * a * a) / 3.0;
    w0 += load * length * (whole - towardEnd);
    w1 += load * length * towardEnd;
}

// Where a linear function from v0 to v1 over [0, 1] changes sign inside.
void LaneLoadingRoot(double v0, double v1, std::vector<double>& cuts) {
    if ((v0 < 0.0 && v1 > 0.0) || (v0 > 0.0 && v1 < 0.0)) cuts.push_back(v0 / (v0 - v1));
}

}  // namespace

bool GetLaneLoadValues(const CGuiFanP0& code, const CString& pattern, double span, LaneLoadValues& values) {
    const CGuiFanFactorRow* grade = code.m_FactorColl.Find(LaneLoadingGrade, pattern);
    if (!grade || grade->m_strCase != pattern) {
        LaneLoadingMissing(code, LaneLoadingGrade, pattern);
        return false;
    }
    const CGuiFanFactorRow* uniform = code.m_FactorColl.Find(LaneLoadingUniform, LaneLoadingFirstGrade);
    const CGuiFanFactorRow* shear = code.m_FactorColl.Find(LaneLoadingShear, CString());
    double concentrated = 0.0, longitudinal = 0.0;
    const char* missing = !uniform ? LaneLoadingUniform
                          : !shear ? LaneLoadingShear
                          : !code.m_FormulaColl.Evaluate(LaneLoadingConcentrated, {span}, concentrated)
                              ? LaneLoadingConcentrated
                          : !code.m_FormulaColl.Evaluate(LaneLoadingLongitudinal, {span}, longitudinal)
                              ? LaneLoadingLongitudinal
                              : nullptr;
    if (missing) {
        LaneLoadingMissing(code, missing, pattern);
        return false;
    }
    values.uniform = uniform->m_dValue * grade->m_dValue * LaneLoadingNewtonsPerKilonewton;
    values.concentrated = concentrated * grade->m_dValue * LaneLoadingNewtonsPerKilonewton;
    values.shearFactor = shear->m_dValue;
    values.longitudinal = longitudinal;
    return true;
}

double GetLaneFactor(const CString& laneFactors, int lanes) {
    for (const auto& [count, factor] : CVLGuiFanRuleTool::Divide2(laneFactors)) {
        if (static_cast<int>(std::lround(count)) == lanes) return factor;
    }
    return 0.0;
}

double LanePlacement::Effect(const std::vector<double>& line) const {
    double sum = 0.0;
    for (size_t i = 0; i < weights.size() && i < line.size(); ++i) sum += weights[i] * line[i];
    return sum;
}

LanePlacement PlaceLaneLoad(const std::vector<double>& distances, const std::vector<double>& factors,
                            const std::vector<double>& line, int sign, double uniform, double concentrated) {
    LanePlacement placement;
    const size_t count = std::min({distances.size(), factors.size(), line.size()});
    placement.weights.assign(line.size(), 0.0);
    for (size_t i = 0; i + 1 < count; ++i) {
        const double length = distances[i + 1] - distances[i];
        if (!(length > 0.0)) continue;  // a jump
        const double m0 = factors[i], m1 = factors[i + 1];
        const double v0 = sign * line[i], v1 = sign * line[i + 1];
        std::vector<double> cuts{0.0, 1.0};
        LaneLoadingRoot(m0, m1, cuts);
        LaneLoadingRoot(v0, v1, cuts);
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double a = cuts[k], b = cuts[k + 1];
            const double middle = (a + b) / 2.0;
            if (!(b > a) || (m0 + (m1 - m0) * middle) * (v0 + (v1 - v0) * middle) <= 0.0) continue;
            LaneLoadingSegment(length, m0, m1, a, b, uniform, placement.weights[i], placement.weights[i + 1]);
            const double from = distances[i] + a * length, to = distances[i] + b * length;
            // A stretch that goes on from the one before joins it.
            if (!placement.uniformParts.empty() && placement.uniformParts.back().to == from)
                placement.uniformParts.back().to = to;
            else
                placement.uniformParts.push_back({from, to, uniform});
        }
    }
    // The first of equal largest values: values that the solve makes equal
    // to rounding, as on both ends of one node, count as equal.
    size_t best = count;
    double largest = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double value = sign * factors[i] * line[i];
        if (value > largest * (1.0 + 1e-9) + 1e-300) {
            largest = value;
            best = i;
        }
    }
    if (best < count) {
        placement.weights[best] += concentrated * factors[best];
        placement.concentrated = true;
        placement.concentratedAt = distances[best];
        placement.concentratedLoad = concentrated;
    }
    return placement;
}

}  // namespace solver
