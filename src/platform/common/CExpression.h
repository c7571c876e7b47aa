#pragma once
// The token structure of a formula text: its tokens in written order, with
// each unary minus written as the operator "minus", and the same tokens in
// postfix order by the operator table (OperatorPriority.h). Numbers are kept
// whole ("1e-6", "0.5"); names are letters, digits, "_" and double-byte
// (GBK) characters, so a trail byte is never read as an operator. The values
// of formulas are computed elsewhere (ExpressionTools.h); this class only
// tells their parts apart.
#include <vector>

#include "platform/afx/CString.h"

namespace VnTool {

class CExpression {
public:
    void SetExpressionStr(const CString& text);
    const CString& GetExpressionStr() const { return m_strExpression; }

    // Splits the text into tokens; a minus that begins an operand becomes
    // "minus" and a plus there is dropped. False, with no tokens and the
    // reason in GetErrorText, for a character that belongs to no token.
    bool SetPretreatment();
    const std::vector<CString>& GetInfixStringList() const { return m_vecInfix; }

    // The tokens in postfix order, pretreating the text first when that was
    // not done. False, with out empty, for a text that cannot be split or
    // whose brackets do not pair.
    bool GetPostfixStringList(std::vector<CString>& out);

    const CString& GetErrorText() const { return m_strError; }

private:
    bool Fail(const CString& reason);

    CString m_strExpression;
    std::vector<CString> m_vecInfix;
    bool m_bPretreated = false;
    CString m_strError;
};

}  // namespace VnTool
