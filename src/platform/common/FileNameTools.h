#pragma once
// The one cleaner of user-named parts of file names.
#include "platform/afx/CString.h"

// The text made safe as one part of a file name inside a folder the system
// chose: path separators ("\" and "/"), the characters no file name may
// hold (":*?"<>|") and control characters are removed and the rest is
// trimmed of blanks, so the part can neither climb out of its folder nor
// name a sub-folder. Double-byte characters are kept whole: a trail byte is
// never taken for "\". When nothing is left, or only dots (".", ".."), the
// part is "非法模型名".
CString SanitizeFileName(const CString& name);
