#pragma once
// The words a bridge engineer reads for the parts of a project and of its
// models, in place of the member names they are stored under.
#include "platform/afx/CString.h"

namespace host {

// "构件表" for "m_ComponentTable"; a name without words of its own is given
// as it is.
CString ModelPartWords(const CString& member);

}  // namespace host
