#pragma once

#include "platform/afx/CString.h"

// Messages to the external result viewer, whose main window is titled
// "VnDataExplorer - [<result file name>]". They only post; nothing waits,
// and nothing happens when no viewer shows that file.

// Whether a viewer shows the result file.
bool FindDataExplorer(const CString& resultFileName);
// Tells the viewer that the result file is going away.
void NotifyDataExplorerClose(const CString& resultFileName);
// Asks the viewer to refresh; whether a viewer shows the file.
bool PostToDataExplorer(const CString& resultFileName);
