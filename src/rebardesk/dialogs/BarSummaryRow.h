#pragma once
// One line of the longitudinal or inclined bar summary, the texts of the
// stirrup summary's H/V cells, and the applying of a bar's summary lines to
// the bar.
#include <vector>

#include "platform/afx/CString.h"

class CLMSteelRefDataObject;
class SteelBarInstance;

struct BarSummaryRow {
    CString m_strName;
    double m_dDiameter = 0;
    CString m_strGrade;
    int m_nBundleCount = 1;
    // A section line's code, or "圆形布置" for a circular layout.
    CString m_strLocation;
    // The layout text, or "count*spacing" for a circular layout.
    CString m_strSpacing;
    int m_nSkeleton = 0;
    int m_nForceDirection = 0;
    CString m_strInstanceKey;
    // Not compared: the object the layout belongs to when not the bar.
    CString m_strOwner;

    bool operator==(const BarSummaryRow& other) const;
};

// The location of a circular layout.
extern const char* const kCircleLayoutLocation;

// The same rows in any order: each row of one matches a distinct row of
// the other.
bool SameBarSummaryRows(const std::vector<BarSummaryRow>& first, const std::vector<BarSummaryRow>& second);
// The circular bar's one row.
BarSummaryRow CircleBarSummaryRow(const CLMSteelRefDataObject& bar);
// The first row's diameter, grade, bundle count, skeleton flag and force
// direction; a later row that differs in grade, diameter or bundle count
// is reported (level 1) and its value ignored. Nothing for no rows.
void ApplyBarSummaryRows(const std::vector<BarSummaryRow>& rows, CLMSteelRefDataObject& bar);

// The bar instances of section-layout rows, in order: each row's spacing
// text read as (value, mark) pairs, a position running from 0 that a
// marked "@v" sets and any other value advances; one instance per pair,
// with the row's name, key, owner and location. A row whose spacing text
// does not read gives none.
std::vector<SteelBarInstance> BarSummaryRowsToInstances(const std::vector<BarSummaryRow>& rows);

// "H:%g;V:%g" and "H:%d;V:%d;%s".
CString FormatHVDiameters(double horizontal, double vertical);
CString FormatHVCounts(int horizontal, int vertical, const CString& subSection);
// The text split at ";" into parts "H:x" or "V:x" (letters in either case);
// a part that is not one of them is passed over, a missing one leaves its
// value. The diameters need exactly two parts; the counts two or three,
// the third part (as written) the sub-section. False, nothing changed, for
// the wrong number of parts.
bool ParseHVDiameters(const CString& text, double& horizontal, double& vertical);
bool ParseHVCounts(const CString& text, int& horizontal, int& vertical, CString& subSection);
