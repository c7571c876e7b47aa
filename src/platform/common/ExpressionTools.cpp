#include "platform/common/ExpressionTools.h"

#include <cmath>
#include <string>
#include <vector>

#include <muParser.h>

#include "platform/common/ExpressionParser.h"
#include "platform/hostlink/HostLink.h"

namespace math_tools {

namespace {

CString FailureText(const CString& expression, const std::string& detail) {
    CString text;
    text.Format("公式 \"%s\" 计算出现错误", expression.GetString());
    if (!detail.empty()) text += CString((": " + detail).c_str());
    return text;
}

}  // namespace

bool try_calculate_expression(const CString& expression, const std::map<CString, double>& variables, double& result,
                              CString& message) {
    // One parser per thread: formulas are evaluated inside parallel loops.
    thread_local mu::Parser parser = MakeExpressionParser();
    // The parser refers to the values by address for as long as it keeps them.
    std::vector<double> values;
    values.reserve(variables.size());
    try {
        parser.ClearVar();
        for (const auto& [name, value] : variables) {
            values.push_back(value);
            parser.DefineVar(name.str(), &values.back());
        }
        parser.SetExpr(expression.str());
        const double value = parser.Eval();
        parser.ClearVar();
        if (std::isnan(value)) {
            message = FailureText(expression, std::string());
            return false;
        }
        result = value;
        return true;
    } catch (const mu::Parser::exception_type& error) {
        parser.ClearVar();
        message = FailureText(expression, error.GetMsg());
        return false;
    }
}

double calculate_expression2(const CString& expression, CString& message, bool report_errors,
                             const std::map<CString, double>& variables, double default_value) {
    double result = default_value;
    if (try_calculate_expression(expression, variables, result, message)) return result;
    if (report_errors) vn_print_info(hostlink::kMessageDataError, "%s", message.GetString());
    return default_value;
}

double calculate_expression(const CString& expression, bool report_errors, const std::map<CString, double>& variables,
                            double default_value) {
    CString message;
    return calculate_expression2(expression, message, report_errors, variables, default_value);
}

}  // namespace math_tools
