#pragma once
// The road-surface records of an influence surface: drawn lines vertex by
// vertex, lateral layouts of the road at plan points, and the reference road
// line (a control line, optionally offset). Lengths are in the model's unit;
// their text forms show them divided by 1000, for editing.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CLine2;
class CQVCurve;
class CVNM_SynModel;

// One vertex of a drawn line; the radius is that of the segment ending here,
// straight when it is at most 0.001 in magnitude.
class CVND_CurveItem {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_CurveItem& other) const;

    double m_dX = 0;
    double m_dY = 0;
    double m_dRadius = 0;
    // Nonzero: the arc turns the other way (see GetCurveList).
    int m_bArcFlag = 0;
    int m_bFlag2 = 0;
};

// The vertices' segments, one curve per segment with more than a point;
// shared by the drawn lines and the earlier road line.
void VnSurfCurveList(const std::vector<CVND_CurveItem>& items, std::vector<CQVCurve>& curves);
void VnSurfCurve(const std::vector<CVND_CurveItem>& items, CQVCurve& curve);

// The earlier form of the reference road line, read only from surfaces of
// the first layout and then dropped.
class CVND_SurfRoadLineObject {
public:
    // Version 2 holds the vertices and the value, version 1 the vertices
    // only; any other version nothing more.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SurfRoadLineObject& other) const;
    void GetCurveList(std::vector<CQVCurve>& curves) const { VnSurfCurveList(m_vecCurveItem, curves); }
    void GetCurve(CQVCurve& curve) const { VnSurfCurve(m_vecCurveItem, curve); }

    std::vector<CVND_CurveItem> m_vecCurveItem;
    double m_dValue = 0;
};

// The reference road line: the control line's plan curve offset by
// -m_dOffset, so that a positive offset moves the road line to the right.
class CVND_SurfRoadLineObject2 {
public:
    // Stored with version 3; the control-line id is read only above 2.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SurfRoadLineObject2& other) const;
    // The road line's plan curve; empty without a model or a control line
    // of that name (or, failing the name, of that id).
    void GetCurve(CQVCurve& curve, const CVNM_SynModel* model) const;

    CString m_strCtrlLine;
    double m_dOffset = 0;
    double m_dValue = 0;
    int m_nCtrlLineID = 0;
};

// One drawn line of the road surface.
class CVND_SurfLineObject {
public:
    // Stored with version 2; the control line and its offset only from 2 on.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SurfLineObject& other) const;
    void GetCurveList(std::vector<CQVCurve>& curves) const { VnSurfCurveList(m_vecCurveItem, curves); }
    void GetCurve(CQVCurve& curve) const { VnSurfCurve(m_vecCurveItem, curve); }

    // 0 to 3: carriageway, sidewalk, median and crash-barrier edge lines.
    static CString ConvertTypeToString(int type);
    static int ConvertStringToType(const CString& text);
    static CString ConvertCurveItemToString(const std::vector<CVND_CurveItem>& items, const CString& fieldSeparator,
                                            const CString& itemSeparator);
    static void ConvertStringToCurveItem(std::vector<CVND_CurveItem>& items, const CString& text,
                                         const CString& fieldSeparator, const CString& itemSeparator);

    // The reference line has no text.
    static constexpr int kReferenceLineType = 4;

    int m_nType = 0;
    std::vector<CVND_CurveItem> m_vecCurveItem;
    int m_nValue = 0;
    // The control line a reference line follows, and its offset.
    CString m_strCtrlLine;
    int m_nCtrlLineID = 0;
    double m_dOffset = 0;
};

// One strip of a lateral layout.
class CVND_SurfPointObjectElement {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SurfPointObjectElement& other) const;

    // 0 to 3: sidewalk, carriageway, median, crash barrier.
    static CString ConvertTypeToString(int type);
    static int ConvertStringToType(const CString& text);
    // -1 not positioned, 0 left edge, 1 centre, 2 right edge.
    static CString ConvertAlginTypeToString(int align);
    static int ConvertStringToAlginType(const CString& text);

    int m_nType = 0;
    // Its magnitude is used.
    double m_dWidth = 0;
    int m_nCount = 0;
    int m_nAlign = -1;
    // Signed distance of the positioned point from the road line, positive
    // to the right.
    double m_dOffset = 0;
};

// The lateral layout of the road at a plan point, strips from left to right.
class CVND_SurfPointObject {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_SurfPointObject& other) const;

    double GetWidth() const;
    // Signed distances of the layout's edges from the road line, positive
    // to the right. A layout with no positioned strip ends on the road line.
    double GetLeftToRoadDist() const;
    double GetRightToRoadDist() const;
    // The point's station and its foot on the reference curve taken on
    // beyond its ends; 0 when the curve gives no distance.
    int GetFootPoint(double& station, CDblPoint& foot, const CQVCurve& curve) const;
    // The line across the whole layout, from its left edge to its right
    // edge, on the curve's normal at the point's station; 0 when not made.
    int GetWidthLine(CLine2& line, const CQVCurve& curve) const;

    static CString ConvertElementToString(const std::vector<CVND_SurfPointObjectElement>& elements,
                                          const CString& fieldSeparator, const CString& itemSeparator);
    static void ConvertStringToElement(std::vector<CVND_SurfPointObjectElement>& elements, const CString& text,
                                       const CString& fieldSeparator, const CString& itemSeparator);

    double m_dX = 0;
    double m_dY = 0;
    std::vector<CVND_SurfPointObjectElement> m_vecElement;
};
