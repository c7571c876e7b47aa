#pragma once
// A formula evaluator of the grid library: named variables given as texts,
// formulas evaluated with them.
#include <map>

#include "platform/afx/CString.h"

class CExpressionCaculator {
public:
    // The variable takes the number its text reads as; a text that is no
    // number is kept out.
    void SetVariable(const CString& name, const CString& value);
    // True with the formula's value; false, result untouched, for a formula
    // that cannot be evaluated, with the reason in message.
    bool Calculate(const CString& formula, double& result, CString& message) const;

private:
    std::map<CString, double> m_mapVariables;
};
