#include "modelkeeper/component/curve/SectionInstInterpolation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modelkeeper/section/template/CVND_SectVariable.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/common/CompareTools.h"

namespace {

// The text of a value the design code computes; it is never a number.
constexpr const char* kSectionInstInterpolationValuesByDesignCode = "按规范计算";
constexpr double kSectionInstInterpolationValuesMillimetresPerMetre = 1000;

CVND_SectVarValue KeyPoint(double position, double value, const char* segment) {
    CVND_SectVarValue point;
    point.m_strPos.Format("%f", position / kSectionInstInterpolationValuesMillimetresPerMetre);
    point.m_dPos = position;
    point.m_dValue = value;
    point.m_strType = segment;
    point.m_strFunc = "";
    return point;
}

// The curve's value at x; the first value when the evaluation gives none.
double Evaluate(const CVND_SectVariable& curve, double x, double first) {
    double y = first;
    if (!curve.EvaluateY(x, y)) y = first;
    return y;
}

// What a variable of the two points joined by a straight segment gives at
// x, worked out without making one (making and evaluating it was most of
// an interpolation's time). The variable scales every position by a
// thousand before it compares them, and so does this; outside the points
// it holds the nearer end's value, and a reversed pair gives 0.
double SectionInstInterpolationValuesOnLine(double x1, double y1, double x2, double y2, double x) {
    constexpr double kScale = 1000;
    const double from = x1 * kScale;
    const double to = x2 * kScale;
    const double at = x * kScale;
    if (IsLessEps(at, std::fmin(from, to))) return y1;
    if (IsGreaterEps(at, std::fmax(from, to))) return y2;
    if (!IsGreaterEqualEps(at, from) || !IsLessEqualEps(at, to)) return 0;
    if (IsEqualEps(from, to)) return (y1 + y2) / 2;
    return y1 + (y2 - y1) * (at - from) / (to - from);
}

bool IsByDesignCode(const SectionCoorValue& value) {
    return value.m_strValue == kSectionInstInterpolationValuesByDesignCode;
}

}  // namespace

void AddLineKeyPoints(CVND_SectVariable& variable, double x1, double y1, double x2, double y2) {
    variable.m_Values.push_back(KeyPoint(x1, y1, "直线"));
    variable.m_Values.push_back(KeyPoint(x2, y2, "直线"));
}

void AddSplineKeyPoints(CVND_SectVariable& variable, const std::vector<double>& positions,
                        const std::vector<double>& values) {
    const std::size_t count = std::min(positions.size(), values.size());
    for (std::size_t i = 0; i < count; ++i)
        variable.m_Values.push_back(KeyPoint(positions[i], values[i], i + 1 == count ? "样条" : "随后"));
}

void InterpolateCoorValue(SectionCoorValue& target, double x1, const SectionCoorValue& first, double x2,
                          const SectionCoorValue& second, double x) {
    if (IsByDesignCode(first)) {
        target = first;
        return;
    }
    const double y1 = first.GetValue();
    const double y2 = second.GetValue();
    if (IsEqualEps(y1, y2)) {
        target.SetValue(y1);
        return;
    }
    target.SetValue(SectionInstInterpolationValuesOnLine(x1, y1, x2, y2, x));
}

void InterpolatePointCoorValue(SectionCoorValue& target, double x1, const SectionCoorValue& first, double x2,
                               const SectionCoorValue& second, double x) {
    const double y1 = first.GetValue();
    const double y2 = second.GetValue();
    if (IsEqualEps(y1, y2)) return;
    target.SetValue(SectionInstInterpolationValuesOnLine(x1, y1, x2, y2, x));
}

void InterpolateCoorValueSpline(const std::vector<SectionCoorValue>& values, SectionCoorValue& target, double x,
                                const std::vector<double>& positions) {
    if (values.empty() || values.size() != positions.size()) return;
    if (IsByDesignCode(values.front())) {
        target = values.front();
        return;
    }
    std::vector<double> numbers;
    numbers.reserve(values.size());
    bool allEqual = true;
    for (const SectionCoorValue& value : values) {
        numbers.push_back(value.GetValue());
        if (numbers.size() > 1 && !IsEqualEps(numbers.back(), numbers[numbers.size() - 2])) allEqual = false;
    }
    if (allEqual) {
        target.SetValue(numbers.front());
        return;
    }
    CVND_SectVariable curve("val", numbers.front());
    AddSplineKeyPoints(curve, positions, numbers);
    target.SetValue(Evaluate(curve, x, numbers.front()));
}
