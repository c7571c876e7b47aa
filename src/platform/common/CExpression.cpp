#include "platform/common/CExpression.h"

#include <cctype>
#include <string>

#include "platform/common/OperatorPriority.h"

namespace VnTool {

namespace {

const char* const kTwoCharacterOperators[] = {"<=", ">=", "==", "!=", "&&", "||"};
const std::string kOneCharacterOperators = "()+-*/%^<>";

bool IsDigit(char character) { return std::isdigit(static_cast<unsigned char>(character)) != 0; }

bool IsDoubleByteLead(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x81 && byte <= 0xFE;
}

bool BeginsName(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return std::isalpha(byte) != 0 || character == '_' || byte >= 0x80;
}

size_t NumberEnd(const std::string& text, size_t position) {
    while (position < text.size() && (IsDigit(text[position]) || text[position] == '.')) ++position;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        size_t exponent = position + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            position = exponent;
            while (position < text.size() && IsDigit(text[position])) ++position;
        }
    }
    return position;
}

size_t NameEnd(const std::string& text, size_t position) {
    while (position < text.size()) {
        const char character = text[position];
        if (IsDoubleByteLead(character) && position + 1 < text.size()) {
            position += 2;
        } else if (BeginsName(character) || IsDigit(character)) {
            ++position;
        } else {
            break;
        }
    }
    return position;
}

size_t OperatorEnd(const std::string& text, size_t position) {
    for (const char* candidate : kTwoCharacterOperators) {
        if (text.compare(position, 2, candidate) == 0) return position + 2;
    }
    return kOneCharacterOperators.find(text[position]) != std::string::npos ? position + 1 : position;
}

// A sign begins an operand at the start, after "(" and after any operator
// or function.
bool BeginsOperand(const std::vector<CString>& tokens) {
    return tokens.empty() || (IsOperatorToken(tokens.back()) && tokens.back() != ")");
}

// Unary operators and functions stand before their operand.
bool IsPrefixOperator(const CString& token) { return GetOperatorPriority(token) == 2 && token != "^"; }

bool PopsBefore(const CString& top, const CString& incoming) {
    if (top == "(") return false;
    const int topPriority = GetOperatorPriority(top);
    const int incomingPriority = GetOperatorPriority(incoming);
    // "^" groups from the right: 2^3^2 is 2^(3^2), -2^2 is -(2^2).
    return topPriority < incomingPriority || (topPriority == incomingPriority && incoming != "^");
}

}  // namespace

void CExpression::SetExpressionStr(const CString& text) {
    m_strExpression = text;
    m_vecInfix.clear();
    m_bPretreated = false;
    m_strError.Empty();
}

bool CExpression::Fail(const CString& reason) {
    m_vecInfix.clear();
    m_strError = reason;
    return false;
}

bool CExpression::SetPretreatment() {
    m_vecInfix.clear();
    m_strError.Empty();
    m_bPretreated = true;
    const std::string& text = m_strExpression.str();
    size_t position = 0;
    while (position < text.size()) {
        const char character = text[position];
        if (std::isspace(static_cast<unsigned char>(character)) != 0) {
            ++position;
            continue;
        }
        size_t end = position;
        if (IsDigit(character) || (character == '.' && position + 1 < text.size() && IsDigit(text[position + 1]))) {
            end = NumberEnd(text, position);
        } else if (BeginsName(character)) {
            end = NameEnd(text, position);
        } else {
            end = OperatorEnd(text, position);
        }
        if (end == position) {
            CString reason;
            reason.Format("公式 \"%s\" 的第%d个字符无法识别", m_strExpression.GetString(), static_cast<int>(position) + 1);
            return Fail(reason);
        }
        const CString token(text.substr(position, end - position).c_str());
        position = end;
        if ((token == "-" || token == "+") && BeginsOperand(m_vecInfix)) {
            if (token == "-") m_vecInfix.push_back("minus");
            continue;
        }
        m_vecInfix.push_back(token);
    }
    return true;
}

bool CExpression::GetPostfixStringList(std::vector<CString>& out) {
    out.clear();
    if (!m_bPretreated && !SetPretreatment()) return false;
    if (!m_strError.IsEmpty()) return false;
    std::vector<CString> stack;
    CString unbalanced;
    unbalanced.Format("公式 \"%s\" 的括号不配对", m_strExpression.GetString());
    for (const CString& token : m_vecInfix) {
        if (!IsOperatorToken(token)) {
            out.push_back(token);
        } else if (token == "(" || IsPrefixOperator(token)) {
            stack.push_back(token);
        } else if (token == ")") {
            while (!stack.empty() && stack.back() != "(") {
                out.push_back(stack.back());
                stack.pop_back();
            }
            if (stack.empty()) {
                out.clear();
                m_strError = unbalanced;
                return false;
            }
            stack.pop_back();
            // A function applies to its bracket: sin(x)^2 is (sin x)^2.
            if (!stack.empty() && IsPrefixOperator(stack.back()) && stack.back() != "minus") {
                out.push_back(stack.back());
                stack.pop_back();
            }
        } else {
            while (!stack.empty() && PopsBefore(stack.back(), token)) {
                out.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(token);
        }
    }
    while (!stack.empty()) {
        if (stack.back() == "(") {
            out.clear();
            m_strError = unbalanced;
            return false;
        }
        out.push_back(stack.back());
        stack.pop_back();
    }
    return true;
}

}  // namespace VnTool
