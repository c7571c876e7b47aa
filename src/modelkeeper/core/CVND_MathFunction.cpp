#include "modelkeeper/core/CVND_MathFunction.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"
#include "platform/common/ExpressionParser.h"
#include "platform/common/ExpressionTools.h"
#include "platform/hostlink/HostLink.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

bool IsBlank(const CString& text) { return text.str().find_first_not_of(" \t\r\n") == std::string::npos; }

void ReportFormulaError(const CString& expression) {
    vn_print_info(hostlink::kMessageDataError, "公式 \"%s\" 计算出现错误", expression.GetString());
}

}  // namespace

CVND_MathFunction::CVND_MathFunction() = default;

CVND_MathFunction::CVND_MathFunction(double constant) : m_dConstant(constant) {}

CVND_MathFunction::CVND_MathFunction(const CString& expression) : m_strExpression(expression), m_bConstant(false) {}

// A copy gets a parser of its own, bound to the same values, never the
// source's: each function deletes its own parser.
CVND_MathFunction::CVND_MathFunction(const CVND_MathFunction& other)
    : CVND_Function(other),
      m_strExpression(other.m_strExpression),
      m_dConstant(other.m_dConstant),
      m_bConstant(other.m_bConstant),
      m_mapVar(other.m_mapVar) {
    if (other.m_pParser) BindParser();
}

CVND_MathFunction& CVND_MathFunction::operator=(const CVND_MathFunction& other) {
    if (this == &other) return *this;
    CVND_Function::operator=(other);
    m_strExpression = other.m_strExpression;
    m_dConstant = other.m_dConstant;
    m_bConstant = other.m_bConstant;
    m_mapVar = other.m_mapVar;
    if (other.m_pParser) {
        BindParser();
    } else {
        m_pParser.reset();
    }
    return *this;
}

CVND_MathFunction::~CVND_MathFunction() = default;

void CVND_MathFunction::Serialize(CArchive& ar) {
    CVND_Function::Serialize(ar);
    int version = 1;
    if (ar.IsStoring()) {
        ar << version << m_strExpression << m_dConstant << static_cast<BYTE>(m_bConstant ? 1 : 0);
        return;
    }
    BYTE constant = 0;
    version = SerializeVersion(ar, version);
    ar >> m_strExpression >> m_dConstant >> constant;
    m_bConstant = constant != 0;
}

void CVND_MathFunction::ToJsonValue(Json::Value& value) const {
    CVND_Function::ToJsonValue(value);
    value["m_strExpression"] = m_strExpression.str();
    value["m_dConstant"] = m_dConstant;
    value["m_bConstant"] = m_bConstant;
}

void CVND_MathFunction::FromJsonValue(const Json::Value& value) {
    CVND_Function::FromJsonValue(value);
    m_strExpression = JsonText(value["m_strExpression"]);
    m_dConstant = value["m_dConstant"].asDouble();
    m_bConstant = value["m_bConstant"].asBool();
}

// Even without variables the text is a formula: "2+3" is 5, and a text that
// is no formula is an error, never the number it happens to begin with.
double CVND_MathFunction::Value() {
    if (m_bConstant) return m_dConstant;
    if (IsBlank(m_strExpression)) return 0;
    std::map<CString, double> variables;
    GetVarList(variables);
    return math_tools::calculate_expression(m_strExpression, true, variables, 0);
}

void CVND_MathFunction::SetExpr(const CString& expression) {
    m_strExpression = expression;
    m_bConstant = false;
}

void CVND_MathFunction::SetMathVar(const std::vector<CVND_MathVariable>& variables) {
    m_bConstant = false;
    for (const CVND_MathVariable& variable : variables) (*this)[variable.m_strName] = variable.m_dValue;
    GetVarList(m_mapVar);
    BindParser();
}

// Binds m_mapVar to a parser as constants. A name the parser does not take
// is reported and left out; a formula that uses it then fails as unknown.
void CVND_MathFunction::BindParser() {
    if (!m_pParser) m_pParser = std::make_unique<mu::Parser>(MakeExpressionParser());
    m_pParser->ClearConst();
    for (const auto& [name, value] : m_mapVar) {
        if (name.IsEmpty()) continue;
        try {
            m_pParser->DefineConst(name.str(), value);
        } catch (const mu::Parser::exception_type& error) {
            vn_print_info(hostlink::kMessageDataError, "公式变量名 \"%s\" 无效: %s", name.GetString(),
                          error.GetMsg().c_str());
        }
    }
}

double CVND_MathFunction::MathValue(const CString& expression) {
    m_strExpression = expression;
    if (!m_pParser) {
        m_bConstant = false;
        return Value();
    }
    if (IsBlank(m_strExpression)) return 0;
    if (m_bConstant) return m_dConstant;
    return EvaluateOnParser();
}

double CVND_MathFunction::EvaluateOnParser() {
    try {
        m_pParser->SetExpr(m_strExpression.str());
        const double value = m_pParser->Eval();
        if (!std::isnan(value)) return value;
        ReportFormulaError(m_strExpression);
    } catch (const mu::Parser::exception_type& error) {
        ReportFormulaError(m_strExpression);
        vn_print_info(hostlink::kMessageError, "%s", error.GetMsg().c_str());
    }
    return 0;
}

bool CVND_MathFunction::GetValue(double& value, CString& message) {
    if (m_bConstant) {
        value = m_dConstant;
        return true;
    }
    std::map<CString, double> variables;
    GetVarList(variables);
    if (math_tools::try_calculate_expression(m_strExpression, variables, value, message)) return true;
    vn_print_info(hostlink::kMessageDataError, "%s", message.GetString());
    return false;
}
