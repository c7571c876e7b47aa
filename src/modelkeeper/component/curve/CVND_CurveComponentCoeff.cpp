// Coefficients along a curve component, looked up by station in the rows
// of its settings, and the position expressions the rows are placed by.
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/CVND_MathFunction.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr double kCurveComponentCoeffMillimetresPerMetre = 1000.0;

bool HasAsciiLetter(const CString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
}

double Interpolate(double x, const CVND_Coeff& before, const CVND_Coeff& after) {
    const double span = after.m_dPos - before.m_dPos;
    if (IsEqualEps(span, 0.0)) return before.m_dValue;
    return before.m_dValue + (after.m_dValue - before.m_dValue) * (x - before.m_dPos) / span;
}

}  // namespace

// The station and the rows' positions are both millimetres along the
// component: the station is not scaled by the length.
double CVND_CurveComponent::GetCoeff(double x, std::vector<CVND_Coeff> rows) const {
    if (rows.empty()) return 0.0;
    if (rows.size() == 1) return rows.front().m_dValue;
    for (CVND_Coeff& row : rows) row.m_dPos = CalcPositionExpressionValue(row.m_strPos) * kCurveComponentCoeffMillimetresPerMetre;
    if (IsLessEqualEps(x, rows.front().m_dPos)) return rows.front().m_dValue;
    if (IsGreaterEqualEps(x, rows.back().m_dPos)) return rows.back().m_dValue;
    for (size_t j = 1; j < rows.size(); ++j) {
        if (IsGreaterEqualEps(x, rows[j - 1].m_dPos) && IsLessEqualEps(x, rows[j].m_dPos))
            return Interpolate(x, rows[j - 1], rows[j]);
    }
    return 0.0;
}

double CVND_CurveComponent::GetCoeffReporting(double x, const std::vector<CVND_Coeff>& rows,
                                              const char* emptyMessage) const {
    if (rows.empty()) vn_print_info(hostlink::kMessageError, "%s", emptyMessage);
    return GetCoeff(x, rows);
}

double CVND_CurveComponent::GetBendingMomentInfluCoeff(double distance) const {
    return GetCoeffReporting(distance, m_General.m_vecBendingMomentInfluCoeff,
                             "异号弯矩影响系数为空，请在结构建模窗口填写。");
}

double CVND_CurveComponent::GetPrestressIncCoeff(double distance) const {
    return GetCoeffReporting(distance, m_General.m_vecPrestressIncCoeff, "预应力提高系数为空，请在结构建模窗口填写。");
}

double CVND_CurveComponent::CalcPositionExpressionValue(const CString& expression) const {
    std::vector<CVND_MathVariable> variables;
    for (const CString& piece : string_tools::split_string(expression, " +-*/", true)) {
        if (!HasAsciiLetter(piece)) continue;
        double value = 0.0;
        for (const VnCompNodeData& row : m_vecCompNodeDataDefine) {
            if (row.m_sFeatureName != piece) continue;
            value = row.m_dPos / kCurveComponentCoeffMillimetresPerMetre;
            break;
        }
        variables.emplace_back(piece, value);
    }
    CVND_MathFunction function;
    function.SetMathVar(variables);
    return function.MathValue(expression);
}
