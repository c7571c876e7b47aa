#pragma once
// Layer names made from the names users give: a CAD program refuses a layer
// whose name holds one of the characters it reserves.
#include "platform/afx/CString.h"

namespace drawkit {

// The name trimmed of surrounding white space, without backslashes,
// slashes, colons, asterisks, question marks, double quotes, angle
// brackets, vertical bars, equals signs and backquotes. The name is GBK: the
// second byte of a two-byte character is kept even where it has the value of
// one of those characters ("淺" is 9C 5C). May be empty.
CString CleanLayerName(const CString& name);

}  // namespace drawkit
