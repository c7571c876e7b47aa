#pragma once
// What node sets, element sets and position expressions share of their
// forms: the JSON form holds the expression alone, and the text that
// messages and user interfaces show of a set is its display text, or the
// expression when it has none.
#include <cstddef>
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

// Writes "m_strExpression" into the object.
void WriteExpressionJson(Json::Value& value, const CString& expression);
// The text under "m_strExpression"; empty when the value is no object or
// has no such key.
CString ReadExpressionJson(const Json::Value& value);

inline CString UserExpressionText(const CString& display, const CString& expression) {
    return display.IsEmpty() ? expression : display;
}

// The piece at the index of a split expression; empty past the last one,
// since the later parts of an expression may be left out.
inline CString PieceAt(const std::vector<CString>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : CString();
}
