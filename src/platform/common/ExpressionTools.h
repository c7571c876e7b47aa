#pragma once
// Evaluation of formula texts with named variables. A formula is always
// parsed as a formula: "2+3" gives 5 whether variables are given or not.
// Variable names are letters, digits, "_" and double-byte (GBK) characters,
// and do not begin with a digit.
#include <map>

#include "platform/afx/CString.h"

namespace math_tools {

// The formula's value, or default_value when it cannot be parsed, uses an
// unknown name or gives no number. With report_errors the failure is also
// reported to the host as a formula error.
double calculate_expression(const CString& expression, bool report_errors, const std::map<CString, double>& variables,
                            double default_value);

// The same; a failure also puts its description into message.
double calculate_expression2(const CString& expression, CString& message, bool report_errors,
                             const std::map<CString, double>& variables, double default_value);

// The same, with the outcome told apart from the value: true and the value
// in result, or false with result unchanged and the description in message.
// A formula whose value happens to equal some default is still a success.
bool try_calculate_expression(const CString& expression, const std::map<CString, double>& variables, double& result,
                              CString& message);

}  // namespace math_tools
