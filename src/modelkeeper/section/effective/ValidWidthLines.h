#pragma once
// Reading a sub-section's list of effective-width lines (sorted by top
// position): which web line is first, last or alone, how much of a web lies
// on each side of its line, and where a flange region begins.
#include <vector>

#include "platform/afx/CString.h"

class CVND_SectionValidWidth;

using ValidWidthLines = std::vector<CVND_SectionValidWidth>;

bool IsFirstWebLine(int index, const ValidWidthLines& entries);
bool IsLastWebLine(int index, const ValidWidthLines& entries);
bool HasSingleWebLine(const ValidWidthLines& entries);
// True without a neighbour on that side; else the neighbour has a bottom end.
bool IsPrevBotValid(int index, const ValidWidthLines& entries);
bool IsNextBotValid(int index, const ValidWidthLines& entries);

// Subtract from distance the part of a web of the width that lies left
// (Start) or right (End) of its line. Alignment 1 centres the web, 2 puts it
// right of the line, 3 left; any other value lets the outer faces of the
// outermost webs lie on their lines and centres the inner webs.
void OffsetValidWidthStart(double& distance, int alignment, double width, int index, const ValidWidthLines& entries);
void OffsetValidWidthEnd(double& distance, int alignment, double width, int index, const ValidWidthLines& entries);

// The x of the left ends of a region at the top and at the bottom that
// starts topLeft / botLeft left of the web, and the web-side code: negative
// when the web is the left boundary of its region, positive when the right,
// 0 when inside; 2 and -2 when the bottom-left width exceeds 0.001.
int GetValidWidthPositions(double& top, double& bottom, int alignment, double topWeb, double botWeb, double topLeft,
                           double botLeft, const CVND_SectionValidWidth& entry, int index,
                           const ValidWidthLines& entries);

// The entry's top position for messages: "%f" of a number, else its formula.
CString FormatSectionCoorValue(const CVND_SectionValidWidth& entry);
