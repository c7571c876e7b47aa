#pragma once
// Layer names made from the names users give: a CAD program refuses a layer
// whose name holds one of the characters it reserves.
#include "platform/afx/CString.h"

namespace drawkit {

// The name trimmed of surrounding white space, without control characters
// (line breaks and tabs among them), backslashes, slashes, colons,
// semicolons, commas, asterisks, question marks, double quotes, angle
// brackets, vertical bars, equals signs and backquotes. The name is GBK: the
// second byte of a two-byte character is kept even where it has the value of
// one of those characters ("淺" is 9C 5C). May be empty.
CString CleanLayerName(const CString& name);

// The layer name as a DXF file carries it: cleaned as above, and the
// default layer "0" when nothing is left.
CString DxfLayerName(const CString& name);

// A text as a DXF entity carries it: a control character would end its line
// in the file, so each becomes a space.
CString DxfTextValue(const CString& text);

}  // namespace drawkit
