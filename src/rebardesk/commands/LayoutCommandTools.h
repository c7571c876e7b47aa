#pragma once
// What the layout commands share: the editor document and the reference
// plane of the running command's viewport, and the reading of typed answers
// (pairs and lists of numbers split at commas, each piece read as the C
// library reads a number, so that a piece that is no number gives 0).
#include <vector>

#include "platform/afx/CString.h"

class CGeneralSteelP0Data;
class CQVPreEditorCmdHandler;

// The editor document of the command's data base, or null when the data
// base holds another kind of document.
CGeneralSteelP0Data* GetLayoutDocument(const CQVPreEditorCmdHandler& handler);
// The document and the reference plane shown in the command's current
// viewport; false when either is missing.
bool FindLayoutPlane(const CQVPreEditorCmdHandler& handler, CGeneralSteelP0Data*& document, unsigned& planeID);

// The number of comma-separated pieces of the answer. One piece sets both
// values, two or more set the first and the second; no piece leaves both.
int ReadLayoutPair(const CString& answer, double& first, double& second);
// Every comma-separated piece in order.
std::vector<double> ReadLayoutList(const CString& answer);

// The answer cannot be used: the remark and the same prompt again.
void RefuseLayoutAnswer(CQVPreEditorCmdHandler& handler, int remark);

// The names of the elevation plane's end and edge lines.
CString LayoutLeftEndLine();
CString LayoutRightEndLine();
CString LayoutTopEdgeLine();
CString LayoutBottomEdgeLine();
