#include "platform/cellview/CExpressionCaculator.h"

#include "platform/common/ExpressionTools.h"

void CExpressionCaculator::SetVariable(const CString& name, const CString& value) {
    double number = 0;
    CString message;
    if (math_tools::try_calculate_expression(value, {}, number, message)) m_mapVariables[name] = number;
    else m_mapVariables.erase(name);
}

bool CExpressionCaculator::Calculate(const CString& formula, double& result, CString& message) const {
    return math_tools::try_calculate_expression(formula, m_mapVariables, result, message);
}
