#pragma once
// A user formula, or a constant. Value and ValueAt evaluate the formula with
// the function's variables; MathValue evaluates it with the values bound by
// the last SetMathVar, on a parser of the function's own.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/core/CVND_Function.h"

namespace mu {
class Parser;
}

class CVND_MathFunction : public CVND_Function {
public:
    CVND_MathFunction();
    explicit CVND_MathFunction(double constant);
    explicit CVND_MathFunction(const CString& expression);
    CVND_MathFunction(const CVND_MathFunction& other);
    CVND_MathFunction& operator=(const CVND_MathFunction& other);
    ~CVND_MathFunction() override;

    void Serialize(CArchive& ar) override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // The constant, or the formula's value; 0 (with a formula error reported)
    // when the formula cannot be evaluated, and 0 for an empty formula.
    double Value() override;

    void SetExpr(const CString& expression);
    // Sets the given variables (appending the missing ones) and binds the
    // whole variable list to the parser. Later changes of the variables are
    // not seen by MathValue until the next SetMathVar.
    void SetMathVar(const std::vector<CVND_MathVariable>& variables);
    // Stores the formula and evaluates it: through Value before the first
    // SetMathVar, on the parser after it. A failure is reported and gives 0.
    double MathValue(const CString& expression);
    // Evaluates with failure detection: false, with value unchanged and the
    // reason in message, when the formula cannot be evaluated.
    bool GetValue(double& value, CString& message);
    using CVND_Function::GetValue;

    CString m_strExpression;
    double m_dConstant = 0;
    bool m_bConstant = true;

protected:
    std::unique_ptr<mu::Parser> m_pParser;
    std::map<CString, double> m_mapVar;

private:
    void BindParser();
    double EvaluateOnParser();
};
