#pragma once
// The layout of a stirrup row: its properties, start and end point, and the
// distance to the first stirrup followed by the spacings.
#include <vector>

#include "rebardesk/core/CRefLinePoint.h"

struct GuJinLayoutData {
    // Kind 1 "焊接环箍筋", 2 "螺旋箍筋", any other "普通箍筋".
    CString GetTypeName() const;
    // The kind of a kind text; any text but the two ring kinds is 0.
    void SetTypeByName(const CString& name);
    // The kinds a section offers: the two ring kinds on a circular section,
    // else only the ordinary stirrup.
    static std::vector<CString> GetGuJinKindNames(bool circular);

    // Every spacing of 0 goes; the first distance stays even when it is 0.
    void RemoveZeroEntries();
    // RemoveZeroEntries, then the end set at the last stirrup, keeping the
    // names of its lines.
    void UpdateEndPoint();
    // Rows move along x only; dy is not used.
    void Translate(double dx, double dy);
    void Mirror(double x1, double y1, double x2, double y2);

    double m_diameter = 28.0;
    int m_legCount = 1;
    CString m_grade;
    int m_kind = 0;
    double m_hDiameter = 0;
    int m_hLegCount = 0;
    CString m_subSection;
    CRefLinePoint m_start;
    CRefLinePoint m_end;
    std::vector<double> m_values;
};
