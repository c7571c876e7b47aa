#pragma once
// The normal-section analyses of the highway concrete codes JTG D62-2004
// and JTG 3362-2018 on the section core: ultimate resistance (plane and
// biaxial), crack moment, amplified moments and the ultimate surface.
//
// The ultimate strain planes turn about the extreme compression fibre at
// εcu; the concrete carries fcd over β·xc, bars and tendons follow their
// strain within their strengths; the axial compression is limited by the
// slenderness and spiral clauses.
//
// Units inside: forces N, moments N·m, lengths m, stresses and moduli Pa
// (the section's materials as the checker fills them); the clause values
// below take MPa where they say so.
#include "codes/profiles/CSection_Export.h"
#include "codes/profiles/SectionCore.h"
#include "codes/profiles/StrengthRecords.h"

namespace profiles {

enum class HighwayEdition { D62_2004, JTG3362_2018 };

// Clause values of the two editions; a concrete grade is its cube strength
// in MPa (30 for C30).
struct HighwayClauses {
    // Table 5.1.4: β of the stress block.
    static double Beta(double grade);
    // 5.1.5: the ultimate compressive strain of the concrete.
    static double UltimateStrain(double grade);
    // 5.3.2: the factor k of spiral reinforcement.
    static double SpiralFactor(double grade);
    // Table 5.3.1: the axial reduction factor φ of a slenderness l0/i.
    static double ReductionFactor(double slenderness);
    // Table 5.2.1 for the grades it lists, else β/(1 + fsd/(Es·εcu)); a
    // tendon: β/(1 + 0.002/εcu + (fpd − σp0)/(Ep·εcu)). The grade, the
    // strengths, σp0 and the modulus in MPa (the table rows are known by
    // fsd in MPa).
    static double RelativeHeightLimit(HighwayEdition edition, double grade, bool tendon, double tensileStrength,
                                      double characteristicStrength, double modulus, double sigma0);
    // The eccentricity e0 (m) of a force N (N) with moment M (N·m) on a
    // section of height h (m) that the amplification takes: |M/N|, in
    // JTG 3362-2018 (5.3.9) not below 20 mm nor h/30; 0 without a force.
    static double Eccentricity(HighwayEdition edition, double N, double M, double h);
    // 5.3.9 (JTG 3362-2018) or 5.3.10 (JTG D62-2004): the factor η of a
    // compressive force N (N) with moment M (N·m) over an effective length
    // l0, radius of gyration i, height h and effective height h0 (m); 1 for
    // a tension force, l0/i up to 17.5 or no eccentricity.
    static double Amplification(HighwayEdition edition, double N, double M, double l0, double i, double h, double h0);
    // Whether the amplification counts: a compressive force N (N) on a
    // member with l0/i above 17.5 (l0 and i in m).
    static bool Amplifies(double N, double l0, double i);
};

// Which side of the centroid line a steel at v (m, measured from the
// centroid towards the compressed edge) lies on: 1 the compressed side, −1 the
// stretched one, 0 on the line (within 0.1 mm). The effective height, the
// bars in compression, the tension resultant of the lever-arm formulas and
// the shear's h0 and P all split the steel here, so that a tendon counted
// in h0 also acts in the moment and in the shear.
int HighwaySteelSide(double v);

class HighwayStrength {
public:
    HighwayStrength(const CSection_Export& section, HighwayEdition edition);

    bool Ultimate(HighwayUltimateRecord& record);
    bool CrackMoment(CrackMomentRecord& record);
    bool Amplification(AmplificationRecord& record);
    bool Surface(UltimateSurfaceRecord& record);
    // The ultimate P-M curve of the section turned by rotationDegrees, its
    // +z side compressed: `points` axial levels evenly from the axial
    // compression limit to the tensile resistance, a level beyond reach
    // giving no point. False when the section cannot be prepared.
    bool InteractionCurve(double rotationDegrees, int points, UltimateSurfaceRecord& record);
    // The ultimate moments (N·m) at the axial force N (N) in `directions`
    // neutral-axis directions around the section turned by rotationDegrees.
    bool MomentRing(double rotationDegrees, double N, int directions, UltimateSurfaceRecord& record);

private:
    // A point of the ultimate curve of one direction: its forces (N, N·m),
    // the parameter t of its strain plane and the block height x (m).
    struct PlanePoint {
        SectionForces forces;
        double t = 0.0;
        double x = 0.0;
        double ny = 0.0;
        double nz = 1.0;
    };
    // Where the line base + λ·e of a plane check meets the ultimate curve.
    struct PlaneCrossing {
        bool found = false;
        double lambda = 0.0;
        PlanePoint point;
    };
    // The two crossings that bound the line's stretch inside the curve:
    // with the base inside, the nearest on either side (positive: λ ≥ 0);
    // with the base outside (a section whose resistance lies wholly on one
    // side of it), the nearest and the next beyond it, positive the one of
    // the larger λ. False when the crossings do not make a stretch (one
    // crossing alone).
    static bool ChooseCrossings(std::vector<PlaneCrossing>& crossings, PlaneCrossing& positive,
                                PlaneCrossing& negative);

    // Sets the core and the laws for the rotation and the value set; false
    // when the section or its main material is missing.
    bool Prepare(double rotationDegrees, bool standardValues);
    const obj_mate* Material(int id) const;

    StrainPlane UltimatePlane(double ny, double nz, double t) const;
    PlanePoint Evaluate(double ny, double nz, double t) const;
    // The point of a direction whose axial force is N (N); false beyond reach.
    bool SolveAtAxialForce(double ny, double nz, double N, PlanePoint& point) const;
    // The axial resistances (N): compression negative, tension positive.
    double AxialCompressionLimit() const;
    double ComputeAxialCompressionLimit() const;
    double TensionResistance() const;

    void PlaneResistance(HighwayUltimateRecord& record);
    void BiaxialResistance(HighwayUltimateRecord& record);
    // The moment resistance (N·m) at N (N) in the moment direction (dy, dz)
    // of the moments (My, Mz); below 0 when N lies beyond reach.
    double MomentResistanceAt(double N, double dMy, double dMz, PlanePoint* found) const;
    // Not negative inside the ultimate surface: the moment resistance at the
    // point's axial force in the direction of its moment less its moment,
    // −1 beyond the axial limits or the reach of the moment search.
    double SurfaceMargin(const SectionForces& point) const;
    void FillSteelState(const PlanePoint& point, HighwayUltimateRecord& record) const;
    // The force-state kind of N (N) with M (N·m), x against ξb·h0 and
    // |M/N| against eccentricityLimit (lengths in m).
    int ForceState(double N, double M, double x, double xLimit, double eccentricityLimit) const;
    // Effective height, compression-bar depth from the compressed edge
    // (m), compression-bar area (m²), tension resultant (N) and its level
    // (m from the centroid) of the side that a direction compresses.
    void SideSteel(double ny, double nz, double& h0, double& compressionDepth, double& compressionArea,
                   double& tension, double& tensionPosition) const;
    // φ of bending about the section's own y (or z) axis.
    double ReductionAbout(bool aboutOwnY) const;
    // The design moment (N·m) of the force N (N) with moment M (N·m) about
    // the core's y axis (or z axis), and its η; aboutOwnY names the
    // section's own axis for its effective length. A slender member under
    // compression takes η·N·e0 with e0 of the edition (so a moment below
    // N·e0 still gets its least eccentricity), on the side of M; any other,
    // and a plane without moment (an axial member), keeps M with η = 1.
    // zeroSign is the side of a moment rounded to 0. The figures η was
    // worked with, when it was (5.3.9): e0, h and h0 in m, a circle's
    // h = 2r and h0 = r + rs.
    struct AmplificationFigures {
        double e0 = 0.0;
        double h = 0.0;
        double h0 = 0.0;
    };
    double AmplifiedMoment(double N, double M, bool coreAxisY, bool aboutOwnY, double zeroSign, double& eta,
                           AmplificationFigures* figures = nullptr) const;
    // The effective length and radius of gyration (m) about the section's
    // own y (or z) axis, the radius from the outline when none is given.
    void Slenderness(bool aboutOwnY, double& l0, double& radius) const;
    // Circles and rings: the rules of rectangular, T and I sections (moments
    // about the compression bars below x = 2a′) do not hold for them.
    bool Circular() const;
    void PlaneResistanceUnder(HighwayUltimateRecord& record, double designM, bool ownY);
    void BiaxialResistanceUnder(HighwayUltimateRecord& record, const SectionForces& design);
    // The stress (Pa, tension positive) of a steel at the strain.
    double SteelStress(const CoreSteel& steel, double strain) const;
    // ξb of the tension steel of a direction (dimensionless).
    double XiLimit(double ny, double nz) const;

    const CSection_Export& m_section;
    HighwayEdition m_edition;
    SectionCore m_core;
    double m_grade = 0.0;   // MPa, of the main concrete
    double m_beta = 0.8;
    double m_epsCu = 0.0033;
    double m_concreteStrength = 0.0;  // Pa, positive
    double m_rotation = 0.0;
    double m_axialLimit = 0.0;  // 5.3.1 and 5.3.2, compression negative
    double m_tension = 0.0;     // every steel at its tensile strength
    bool m_standard = false;
    std::vector<obj_mate> m_materials;  // the section's, built-in values filled in
    std::vector<StressLaw> m_loopLaws;  // one per core loop
};

}  // namespace profiles
