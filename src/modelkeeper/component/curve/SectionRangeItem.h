#pragma once
// One stretch of a component between two rows that name sections: the
// sections at its ends, and for a multi-point fit the sections of the rows
// inside it. Rebuilt at every section installation, never stored. Curve
// components and belly bars build and read their ranges alike.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class VnCompNodeData;

struct SectionRangeItem {
    // Millimetres along the component.
    double m_dStart = 0;
    double m_dEnd = 0;
    CString m_strStartSection;
    // Position and section name of each inner row of a multi-point fit.
    std::vector<std::pair<double, CString>> m_vecInnerSections;
    // Position and section position text of each inner row.
    std::vector<std::pair<double, CString>> m_vecInnerTexts;
    CString m_strEndSection;
    // 1 two-end interpolation, 2 multi-point interpolation, any other value
    // none.
    int m_nFitMode = 0;
    CString m_strStartText;
    CString m_strEndText;

    // start <= x <= end within the global tolerance.
    bool Holds(double x) const;
};

// The ranges between the key rows (the first, the last and every row that
// names a section): a range per pair of neighbouring key rows, except that
// key rows of fitting mode 3 up to a row of mode 2 make one multi-point
// range. An empty side of a row takes the other side's name.
std::vector<SectionRangeItem> BuildSectionRanges(const std::vector<VnCompNodeData>& rows);

// The section name and position text the ranges give at x on the side (0
// the element starting at x, searched from the last range; non-zero the
// element ending at x, searched from the first); false, both emptied, when
// no range holds x.
bool FindRangeSection(const std::vector<SectionRangeItem>& ranges, double x, int side, CString& name,
                      CString& text);
