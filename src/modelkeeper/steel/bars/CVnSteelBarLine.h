#pragma once
// The elevation form of one ordinary bar: its points in order along the
// bar, and the curve computed from them against the owner's reference
// lines (x along the member, y up). The line's name is its bar item's
// name; the owner numbers the lines each time it updates its shapes.
#include <atomic>
#include <map>
#include <vector>

#include "modelkeeper/steel/bars/CVnSteelBarPoint.h"
#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CVnSteel;

class CVnSteelBarLine {
public:
    static const int m_sVersion;
    // The next line number; the owner hands it out one line after another.
    static std::atomic<unsigned> m_sSteelLineID;

    // Bits of the modify flag.
    static constexpr unsigned kPointsChanged = 1;
    static constexpr unsigned kNameChanged = 2;

    CVnSteelBarLine() = default;
    CVnSteelBarLine(const CVnSteelBarLine&) = default;
    CVnSteelBarLine& operator=(const CVnSteelBarLine&) = default;
    virtual ~CVnSteelBarLine() = default;

    // Version, name, modify flag, note, line number, then the points.
    virtual void Serialize(CArchive& ar);
    // Version, then the computed curve.
    virtual void SerializeCacheData(CArchive& ar);

    void AddPoint(double distX, double distY, const CString& refLineX, const CString& refLineY, int alongRefLine);
    void SetSegments(const std::vector<CVnSteelBarPoint>& points);
    const std::vector<CVnSteelBarPoint>& GetSegments() const { return m_vecPoints; }
    std::vector<CVnSteelBarPoint>& Segments() { return m_vecPoints; }
    void SetName(const CString& name);
    CString GetName() const { return m_strName; }
    unsigned GetModifyFlag() const { return m_nModifyFlag; }
    void SetModifyFlag(unsigned flag) { m_nModifyFlag = flag; }
    // Drops the points and the curve; name, flags and numbers stay.
    void Clear();

    const CQVCurve& GetCurve() const { return m_curve; }
    CQVCurve& Curve() { return m_curve; }
    double GetSlopeAngle() const { return m_dSlopeAngle; }
    const CDblPoint& GetSlopePt() const { return m_ptSlope; }

    // The 2-D points of the line against the owner's lines; nothing, the
    // output untouched, without an owner.
    void CalcDXPoint(const CVnSteel* owner, int locationType, std::vector<CDblPoint>& out);
    // The elevation curve: the polyline through the points, or for an
    // inclined bar of two points the 45-degree line between the offsets of
    // the plain bars. False only for an inclined bar without elevation lines.
    bool CalcSteelBarShape(const CVnSteel* owner, int locationType, int inclined);
    // 1 when x lies on a stretch that climbs from one edge to the other.
    int IsOnWanQiSeg(const CVnSteel* owner, double x) const;
    // Signed distance of the first point from the bottom (bottom set) or
    // top edge; 0 without owner, points or lines.
    double GetOffsetBotDistance(const CVnSteel* owner, int bottom) const;
    // The smallest distance from the line along among the points on the top
    // edge, else among the others; the largest double without points.
    double GetOffsetSideDistance() const;
    // The line turned end for end along the member.
    void DisposeMirrorSW();
    void ReplaceRefLine(const std::map<CString, CString>& renames);
    // 2 when the names differ, plus 1 when the points do.
    static unsigned GetMofifyFlag(const CVnSteelBarLine& a, const CVnSteelBarLine& b);

    CString m_strName;
    std::vector<CVnSteelBarPoint> m_vecPoints;
    unsigned m_nModifyFlag = 0;
    double m_dSlopeAngle = 0;
    CDblPoint m_ptSlope;
    CQVCurve m_curve;
    // Kept for the editor; not interpreted here.
    CString m_strNote;
    unsigned m_nLineID = 0xFFFFFFFF;
};
