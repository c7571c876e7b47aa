#pragma once
// A spatial curve given by a plan curve (x, y) and an elevation curve whose
// abscissa is the station along the plan and whose ordinate is z. Its
// parameter is the plan station.
#include <memory>

#include "platform/arcs/CQVProjectCurve.h"
#include "platform/numerics/CDblPoint.h"

class CQVCurveSegment;

// How the base curves are placed in space; type 0, the only kind, puts the
// plan in the XY plane and the elevation along Z.
struct QVPROJECTCURVEPARAMETERINFO {
    int m_nType = 0;
    CDblPoint3 m_ptOrigin;
    CDblPoint3 m_vecDirection;
};

class CQVCurve3 {
public:
    static constexpr double m_dDefaultTEpsilon = 1e-6;

    CQVCurve3() = default;
    CQVCurve3(const CQVCurve3& other);
    CQVCurve3& operator=(const CQVCurve3& other);
    CQVCurve3(CQVCurve3&&) noexcept = default;
    CQVCurve3& operator=(CQVCurve3&&) noexcept = default;
    ~CQVCurve3() = default;

    void Clear();
    // Append a segment to the plan or the elevation (takeOwnership as for
    // CQVCurve::AddCurveSegment).
    int AddHBaseCurveSegment(CQVCurveSegment* segment, const CString& name, int takeOwnership);
    int AddVBaseCurveSegment(CQVCurveSegment* segment, const CString& name, int takeOwnership);
    void SetParameterInfo(const QVPROJECTCURVEPARAMETERINFO& info) { m_info = info; }
    const QVPROJECTCURVEPARAMETERINFO& GetParameterInfo() const { return m_info; }
    // Null while the base curve has no segment.
    CQVProjectCurve* GetHCurve() { return m_pHCurve.get(); }
    const CQVProjectCurve* GetHCurve() const { return m_pHCurve.get(); }
    CQVProjectCurve* GetVCurve() { return m_pVCurve.get(); }
    const CQVProjectCurve* GetVCurve() const { return m_pVCurve.get(); }

    // The spatial point at the plan station. A station beyond the plan by
    // more than the parameter tolerance gives the nearer end's point and 0.
    int PointFromParameter(double t, CDblPoint3& point) const;
    int PointFromParameter(double t, CDblPoint3& point, double tEpsilon) const;
    // The plan station of the point's nearest plan point.
    int ParameterFromPoint(const CDblPoint3& point, double& t, int flag) const;
    // The spatial point above a point of the plan; 0 when the plan point is
    // not on the plan.
    int PointFromHPoint(const CDblPoint& planPoint, CDblPoint3& point) const;
    // Derivative of the spatial point by the plan station: the plan's unit
    // tangent with the elevation's slope as z.
    int TangentFromParameter(double t, CDblPoint3& vector) const;
    // The same with the caller's parameter tolerance, so that a query never
    // changes the curve's own: 0 when t lies beyond the plan by more than it
    // (the vector is then that of the nearer end).
    int TangentFromParameter(double t, CDblPoint3& vector, double tEpsilon) const;

    double Get_t_epsilon() const { return m_dTEpsilon; }
    void Set_t_epsilon(double eps) { m_dTEpsilon = eps; }

private:
    double Elevation(double t, double* slope) const;

    std::unique_ptr<CQVProjectCurve> m_pHCurve;
    std::unique_ptr<CQVProjectCurve> m_pVCurve;
    QVPROJECTCURVEPARAMETERINFO m_info;
    double m_dTEpsilon = m_dDefaultTEpsilon;
};
