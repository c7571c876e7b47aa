#pragma once
// The records of plastic hinges and section capacities that the seismic and
// pushover checks fill through the section checker: the moment-curvature
// analysis of a section, its ultimate capacity surface, the interaction
// curves of a hinge with their fitted parameters, and the plastic rotation
// of one hinge.
#include <array>
#include <vector>

#include "platform/shapes/CVnPoint2D.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/PlasticRotation.h"

class CString;
class CVnBlockFile;

namespace VnData {

// One point of a moment-curvature curve.
struct pmPoint {
    pmPoint() = default;
    pmPoint(double curvature, double moment) : m_dPhai(curvature), m_dMoment(moment) {}

    // The secant stiffness, moment over curvature; 0 at zero curvature,
    // where the curve starts and no stiffness is defined.
    double GetStifness() const { return m_dPhai == 0.0 ? 0.0 : m_dMoment / m_dPhai; }
    // "<Data 名称=… 曲率=… 弯矩=…/>" under the given name.
    void Print(const CString& name) const;

    friend bool operator==(const pmPoint&, const pmPoint&) = default;

    double m_dPhai = 0.0;
    double m_dMoment = 0.0;
};

// The moment-curvature analysis of one section.
struct MomentPhaiParams {
    // The parameters are present once the curve has been computed.
    bool IsValid() const { return !m_vecCurve.empty(); }
    // An angle within 1e-30 of zero bends the section about its Y axis.
    bool IsRotatedByY() const;
    // The effective flexural stiffness, the equivalent point's secant
    // stiffness reduced by the factor; 0 where the equivalent curvature or
    // the factor is 0 and no stiffness is defined.
    double GetEffectStiffness(double factor) const;
    // The plastic rotation the hinge can take over its length: the curvature
    // between the equivalent yield and the ultimate point over half of it.
    double GetAllowedRotation(double length) const;

    // The point count, force, angle, curve, the yield, ultimate and
    // equivalent points and the four stiffness values, in this order.
    void Write(CVnBlockFile* file) const;
    // False, the record failed part-way, when the block does not hold it.
    bool Read(CVnBlockFile* file);
    void Print() const;

    // "点数"
    int m_nPointCount = 10;
    // "轴力"
    double m_dAxialForce = 100.0;
    // "角度"
    double m_dAngle = 0.0;
    // "曲线", its points reported as "P-1", "P-2", ...
    std::vector<pmPoint> m_vecCurve;
    // "屈服点", "极限点", "等效点"
    pmPoint m_Yield;
    pmPoint m_Ultimate;
    pmPoint m_Equivalent;
    // "有效截面抗弯刚度系数"
    double m_dStiffnessFactor = 0.0;
    // "弹性模量Ec", "有效截面抗弯刚度", "换算截面抗弯刚度": every producer
    // sets them; they start at 0 so that an unfilled record reads defined.
    double m_dEc = 0.0;
    double m_dEffectiveEI = 0.0;
    double m_dTransformedEI = 0.0;
};

// The ultimate capacity surface of one section: the two parameters handed
// to the seismic section engine and the surface points, of which N, My and
// Mz are filled (Mz with the engine's sign reversed).
struct CapacitySurface {
    int m_nParam1 = 10;
    int m_nParam2 = 12;
    std::vector<Force> m_vecPoint;
};

// The interaction curves of one hinge and the parameters fitted to them.
struct PMCurve {
    // Fits the yield surface of the fit type to the three curves, each
    // point as (-P, -M); false, the parameters kept, when the fit fails.
    // The state stays as it was.
    bool UpdateFactor();
    // Valid once entered or computed.
    bool IsDataValid() const { return m_nFlag > 0; }

    // One curve: a 64-bit count, then P and M of each point.
    static void WritePointList(CVnBlockFile* file, const std::vector<CVnPoint2D>& points);
    static bool ReadPointList(CVnBlockFile* file, std::vector<CVnPoint2D>& points);
    // The three curves, the vertex values, σ, b, the state and the fit type.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    // "PM-0", "PM-90": axial force and moment; "PM-MM": moment and moment.
    std::vector<CVnPoint2D> m_vecPM0;
    std::vector<CVnPoint2D> m_vecPM90;
    std::vector<CVnPoint2D> m_vecMM;
    // The state: 0 empty, 1 entered by the user, 2 computed from the
    // section. Stored with the curve, never reported.
    int m_nFlag = 0;
    // The vertex values "P0", "Pt", "My0" and "Mz".
    double m_dP0 = 0.0;
    double m_dPt = 0.0;
    double m_dMy0 = 0.0;
    double m_dMz = 0.0;
    // The fitted coefficients σ, σ1, σ2, σ3 and b, b1, b2, b3.
    std::array<double, 4> m_dSigma{};
    std::array<double, 4> m_dB{};
    // "类型": the kind of surface the hinge-curve fitting fits.
    int m_nFitType = 6;
};

// The plastic rotation of one hinge.
struct PlasticRotationData {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    // The hinge's signed link: the element's id, negative for a hinge at its
    // left end. The producer assigns it and the end; they start at 0.
    int m_nElementID = 0;
    // Non-zero: the left end ("左"); zero: the right end ("右").
    int m_bLeft = 0;
    PlasticRotation m_Rotation;
};

}  // namespace VnData
