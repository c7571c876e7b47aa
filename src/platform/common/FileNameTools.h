#pragma once
// The one cleaner of user-named parts of file names.
#include "platform/afx/CString.h"

// The text made safe as one part of a file name inside a folder the system
// chose: path separators ("\" and "/"), the characters no file name may
// hold (":*?"<>|") and control characters each become "_", and a name made
// only of dots (".", "..") becomes as many "_", so the part can neither
// climb out of its folder nor name a sub-folder. Double-byte characters
// are kept whole: a trail byte is never taken for "\". An empty text stays
// empty.
CString SanitizeFileName(const CString& name);
