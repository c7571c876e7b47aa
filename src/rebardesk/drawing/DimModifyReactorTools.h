#pragma once
// What the dimension-modify reactors share: the number part of a typed
// text and the test whether the typed value may change the object.
#include "platform/afx/CString.h"

class CP0DataBase;
class CRefDataObject;

// The text after its first "=" (the whole text without one), trimmed.
CString GetDimReactorNumberText(const CString& text);
// False for no object, a read-only object or document, or a linked copy
// (link state -1).
bool IsDimReactorObjectEditable(const CP0DataBase* document, const CRefDataObject* object, int linkState);
