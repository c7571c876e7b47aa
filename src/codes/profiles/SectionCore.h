#pragma once
// The section core that the section engines share: the geometry of a
// section object (outline loops with holes, ordinary bars, bonded and
// external tendons, ducts of tendons not yet grouted) turned into the
// plane of one bending axis, and the integration of a strain plane over it
// into the section forces.
//
// Units and signs are the engines' own: metres, square metres, pascals;
// strains and stresses negative in compression. Coordinates (y, z) are
// those of the section object turned by the section record's rotation:
// y' = y·cos(a) − z·sin(a), z' = y·sin(a) + z·cos(a), so that with a = 90
// the moment about z becomes the plane moment My.
//
// A strain plane gives the strain of a point relative to the reference
// point r (the section's centroid):
//     strain = eps0 + kappaY·(z − r.z) + kappaZ·(y − r.y)
// and the section forces are, about the same point,
//     N = ∫σ dA,  My = ∫σ·(z − r.z) dA,  Mz = ∫σ·(y − r.y) dA,
// so that a positive My puts tension on the +z side.
//
// Loops are integrated exactly for stress laws that are polynomials of
// degree up to seven between their break strains (five-point Gauss along
// each edge of the outline, split at the break strains); bars, tendons and
// ducts are points with an area.
#include <functional>
#include <vector>

#include "codes/profiles/CSection_Export.h"

namespace profiles {

// A stress law: the stress of a strain, with the strains at which the law
// changes form (a step, a kink), so that the integration splits there.
class StressLaw {
public:
    using Function = std::function<double(double strain)>;

    // The law that gives no stress.
    StressLaw() = default;
    StressLaw(Function stress, std::vector<double> breaks);

    double Stress(double strain) const { return m_stress ? m_stress(strain) : 0.0; }
    const std::vector<double>& Breaks() const { return m_breaks; }

    // σ = E·ε.
    static StressLaw Elastic(double modulus);
    // σ = E·ε within [−compressionLimit, tensionLimit] (both limits positive).
    static StressLaw ElasticPlastic(double modulus, double compressionLimit, double tensionLimit);
    // A uniform stress where the strain is at or below the limit strain, no
    // stress elsewhere (a stress block; both values negative for compression).
    static StressLaw Block(double stress, double limitStrain);
    // The weight where the strain is above zero, no stress elsewhere: with a
    // unit-gradient plane it measures the part of the section beyond a line.
    static StressLaw Beyond(double weight);
    // A curve of a check material: five doubles a point (strain, stress, left
    // and right derivative, linear flag), linear between the points and held
    // at the end values beyond them. Fewer than one point gives no stress.
    static StressLaw FromCurve(const std::vector<double>& points);

private:
    Function m_stress;
    std::vector<double> m_breaks;
};

struct StrainPlane {
    double eps0 = 0.0;
    double kappaY = 0.0;  // strain per metre along z
    double kappaZ = 0.0;  // strain per metre along y
};

// Section forces about the reference point, tension positive.
struct SectionForces {
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;

    SectionForces& operator+=(const SectionForces& other) {
        N += other.N;
        My += other.My;
        Mz += other.Mz;
        return *this;
    }
};

struct CorePoint {
    double y = 0.0;
    double z = 0.0;
};

// One outline: solid loops add their material, holes take it away.
struct CoreLoop {
    std::vector<CorePoint> points;
    int matId = 0;
    int phase = 0;
    int id = 0;
    bool solid = true;
};

// A point part of the section. A duct takes away the area of its
// material's loop at its place.
struct CoreSteel {
    enum Kind { Bar, Tendon, ExternalTendon, Duct };
    Kind kind = Bar;
    CorePoint point;
    double area = 0.0;          // m², every bar or strand at the place
    double diameter = 0.0;      // m
    double sigma0 = 0.0;        // initial prestress of a tendon, Pa, tension positive
    double ultimateStress = 0.0;  // of an external tendon at the ultimate state
    int matId = 0;
    int phase = 0;
    int id = 0;
    bool bentAtCrack = false;  // a tendon bent at the inclined section: not in the shear ratio P
};

// Area, centroid and second moments about the centroid, each part weighted.
struct CoreProperties {
    double area = 0.0;
    CorePoint centroid;
    double Iyy = 0.0;  // ∫(z − zc)² dA: about the y axis
    double Izz = 0.0;  // ∫(y − yc)² dA
    double Iyz = 0.0;  // ∫(y − yc)(z − zc) dA
};

class SectionCore {
public:
    // The stress law of a loop (null: the loop carries nothing).
    using LoopLaw = std::function<const StressLaw*(const CoreLoop& loop)>;
    // The stress of a point part at its strain (a duct: the stress of the
    // material it takes away).
    using SteelStress = std::function<double(const CoreSteel& steel, double strain)>;
    using LoopWeight = std::function<double(const CoreLoop& loop)>;
    using SteelWeight = std::function<double(const CoreSteel& steel)>;

    SectionCore() = default;
    // The section of a section object turned by its section record's rotation.
    explicit SectionCore(const CSectionInput& input);
    // The same, turned by the given degrees instead.
    SectionCore(const CSectionInput& input, double rotationDegrees);

    const std::vector<CoreLoop>& Loops() const { return m_loops; }
    const std::vector<CoreSteel>& Steels() const { return m_steels; }
    void AddLoop(const CoreLoop& loop) { m_loops.push_back(loop); }
    void AddSteel(const CoreSteel& steel) { m_steels.push_back(steel); }

    // The moment reference point: the section record's centroid when the
    // record gives an area, else the centroid of the loops.
    const CorePoint& Reference() const { return m_reference; }
    void SetReference(const CorePoint& point) { m_reference = point; }

    // Area (solids less holes, ducts not taken away) and centroid of the loops.
    CoreProperties LoopProperties() const;
    // Properties with a weight per loop and per point part (a duct's weight
    // is taken away): a transformed section, for instance.
    CoreProperties Properties(const LoopWeight& loopWeight, const SteelWeight& steelWeight) const;

    // The extent of the loops along a unit direction (dy, dz), measured
    // from the reference point: the least and the greatest projection.
    void Extent(double dy, double dz, double& least, double& greatest) const;

    double StrainAt(const StrainPlane& plane, const CorePoint& point) const;

    // The forces of the loops, of the point parts and of both.
    SectionForces IntegrateLoops(const StrainPlane& plane, const LoopLaw& law) const;
    SectionForces IntegrateSteels(const StrainPlane& plane, const SteelStress& stress) const;
    SectionForces Integrate(const StrainPlane& plane, const LoopLaw& law, const SteelStress& stress) const;

private:
    std::vector<CoreLoop> m_loops;
    std::vector<CoreSteel> m_steels;
    CorePoint m_reference;
};

}  // namespace profiles
