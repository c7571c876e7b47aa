#pragma once
// The computed shape of one bar or tendon instance, cached by its instance
// id: its plan and elevation curves (x along the components), the global
// points sampled at two densities, its length, and for tendons the data of
// its anchorages.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class ShapeData {
public:
    static const int m_sVersion;

    // The merged curves when there are any, else the curves as given.
    const CQVCurve& GetUsedCurve1() const { return m_MergedPlan.IsEmpty() ? m_PlanCurve : m_MergedPlan; }
    const CQVCurve& GetUsedCurve2() const { return m_MergedElevation.IsEmpty() ? m_ElevationCurve : m_MergedElevation; }

    // Writes version 5; reads versions 1 to 5, another raising the archive's
    // error. A point count that runs past the stored bytes raises it too.
    virtual void Serialize(CArchive& ar);

    // Plan: second coordinate the transverse position z.
    CQVCurve m_PlanCurve;
    // Elevation: second coordinate the height y; named after the curve the
    // item supplied.
    CQVCurve m_ElevationCurve;
    // Global points, arcs sampled at density 0 (A) and -1 (B).
    std::vector<CDblPoint3> m_vecPointA;
    std::vector<CDblPoint3> m_vecPointB;
    // Of a tendon instance; 0 for bars.
    double m_dLength = 0;
    // Directions of the elevation curve at its ends, radians.
    double m_dStartAngle = 0;
    double m_dEndAngle = 0;
    CString m_strStartSubSection;
    CString m_strEndSubSection;
    double m_dStartHeight = 0;
    double m_dEndHeight = 0;
    int m_nStartSectionID = 0;
    int m_nEndSectionID = 0;
    CQVCurve m_MergedPlan;
    CQVCurve m_MergedElevation;

private:
    // Every archived field once, in the archive's order, with the version
    // that added it.
    static const auto& FieldTable();
};
