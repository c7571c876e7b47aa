#pragma once
// A point of an editor object (a control point of a bar, the start or end
// of a stirrup, connector or rib row, a traverse vertex) tied to an X line
// (one that fixes an x, drawn vertically) and a Y line of one reference
// plane, each with an offset, or given absolutely (mode 0), its lines and
// offsets then following from it. The resolved position is kept with it.
// All geometry is asked of the owning document's reference lines.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
class CP0Data;

class CRefLinePoint {
public:
    static constexpr int kModeUnset = 2147483647;
    static constexpr int kModeAbsolute = 0;
    static constexpr int kModeBound = 1;

    void SetOwner(CP0Data* owner, unsigned planeID) {
        m_pOwner = owner;
        m_nPlaneID = planeID;
    }
    CP0Data* GetOwner() const { return m_pOwner; }
    unsigned GetPlaneID() const { return m_nPlaneID; }

    const CString& GetXRefLineName() const { return m_strXLine; }
    const CString& GetYRefLineName() const { return m_strYLine; }
    double GetXOffset() const { return m_dXOffset; }
    double GetYOffset() const { return m_dYOffset; }
    int GetMode() const { return m_nMode; }
    int GetXLock() const { return m_nXLock; }
    int GetYLock() const { return m_nYLock; }
    // Bit 0 of the flags; the other bits stay as they are.
    int GetFlag() const { return m_nFlags & 1; }
    void SetFlag(int flag) { m_nFlags = (m_nFlags & ~1) | (flag != 0 ? 1 : 0); }
    bool IsValid() const { return m_nMode != kModeUnset; }

    // The point rules: a named line is kept (locked), an empty name lets
    // the nearest line of its direction be found.
    void SetPoint(const CDblPoint& point, const CString& xLine, const CString& yLine);
    void SetPointXY(double x, double y);
    // The lines rule; the offsets are stored as given.
    void SetRefLines(const CString& xLine, const CString& yLine, double xOffset, double yOffset);
    // The X line rules, its offset taken to 4 decimals.
    void SetXRefLine(const CString& xLine, double xOffset);
    // Works out the lines and offsets from the stored point for the halves
    // asked, without moving it; a named line that the plane holds is locked.
    void BindRefLines(bool bindX, const CString& xLine, bool bindY, const CString& yLine);
    // Recomputes; nothing without an owner or for an invalid point.
    void Update();
    // The resolved point; a position no drawing can hold reads with its x
    // beyond the end of the plane's top-edge line.
    CDblPoint GetPoint() const;
    // Only for a valid point: moved, or mirrored about the line through the
    // two points, as a point that rules; a drop flag lets that line be
    // found anew.
    void Offset(double dx, double dy, bool dropX, bool dropY);
    void Mirror(const CDblPoint& first, const CDblPoint& second, bool dropX, bool dropY);
    // Takes the nearest of the viewport's vertical lines of the type as the
    // X line, its offset unrounded; nothing is recomputed.
    void RebindX(int lineType);

    // Version 1, mode, locks, names, offsets, flags, x, y; any version is
    // read. Owner and plane are not archived.
    void Serialize(CArchive& ar);
    // Names, offsets (within 1e-6) and flags.
    bool IsSame(const CRefLinePoint& other) const;

private:
    // Every stored field once, in the archive's order; the archive and the
    // comparison are written from it.
    static const auto& FieldTable();

    void UpdateFromPoint();
    // The named line's rounded distance, or the nearest line's when the
    // name is empty; false, nothing changed, when neither is found.
    bool MeasureNamed(bool xHalf);
    bool MeasureNearest(bool xHalf);

    int m_nMode = kModeUnset;
    int m_nXLock = 0;
    int m_nYLock = 0;
    int m_nFlags = 0;
    CString m_strXLine;
    CString m_strYLine;
    double m_dXOffset = 0;
    double m_dYOffset = 0;
    CDblPoint m_ptPoint;
    CP0Data* m_pOwner = nullptr;
    unsigned m_nPlaneID = 0xFFFFFFFFu;
};

// Same length, and every point of the first the same as some point of the
// second.
bool SameRefLinePointLists(const std::vector<CRefLinePoint>& first, const std::vector<CRefLinePoint>& second);
