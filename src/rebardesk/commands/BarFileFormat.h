#pragma once
// The answer to the section-bar export and import format prompts: "D" for
// a drawing, "C" for a CSV file, either case; Enter takes the remembered
// answer.
#include "platform/afx/CString.h"

// False for any other text. A valid answer becomes the remembered one and
// sets drawing.
bool TakeBarFileFormatAnswer(const CString& text, CString& remembered, bool& drawing);
