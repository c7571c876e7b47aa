#include "codes/profiles/HighwayStrength.h"

#include "codes/profiles/HighwayStrengthSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <utility>

#include "codes/profiles/BuiltInMaterials.h"
#include "codes/profiles/CSectionBase.h"

namespace profiles {

namespace {

// Table 5.3.1 by l0/i.
constexpr double HighwayStrengthSlenderness[] = {28,  35,  42,  48,  55,  62,  69,  76,  83,  90,  97,
                                                 104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
constexpr double HighwayStrengthPhi[] = {1.0,  0.98, 0.95, 0.92, 0.87, 0.81, 0.75, 0.70, 0.65, 0.60, 0.56,
                                         0.52, 0.48, 0.44, 0.40, 0.36, 0.32, 0.29, 0.26, 0.23, 0.21, 0.19};

bool HighwayStrengthNear(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }


// The column of Table 5.2.1: C50 and below, C55-C60, C65-C70, C75-C80.
int HighwayStrengthGradeColumn(double grade) {
    if (grade <= 50.0 + 1e-9) return 0;
    if (grade <= 60.0 + 1e-9) return 1;
    if (grade <= 70.0 + 1e-9) return 2;
    return 3;
}

// Steel closer than this to the centroid line lies on it (0.1 mm), as the
// check section's effective heights take it.
constexpr double HighwayStrengthOnCentroid = 1.0e-4;

}  // namespace

int HighwaySteelSide(double v) {
    if (v > HighwayStrengthOnCentroid) return 1;
    if (v < -HighwayStrengthOnCentroid) return -1;
    return 0;
}

double HighwayClauses::Beta(double grade) {
    // Table 5.1.4: 0.80 up to C50, 0.01 less for every 5 MPa, 0.74 at C80.
    if (grade <= 50.0) return 0.80;
    return std::max(0.74, 0.80 - 0.01 * (std::min(grade, 80.0) - 50.0) / 5.0);
}

double HighwayClauses::UltimateStrain(double grade) {
    // 5.1.5: 0.0033 up to C50, 0.0030 at C80, linear between.
    if (grade <= 50.0) return 0.0033;
    return 0.0033 - 0.0003 * (std::min(grade, 80.0) - 50.0) / 30.0;
}

double HighwayClauses::SpiralFactor(double grade) {
    // 5.3.2: k 2.0 up to C50, 1.70 at C80, 0.05 less for every 5 MPa.
    if (grade <= 50.0) return 2.0;
    return std::max(1.70, 2.0 - 0.05 * (std::min(grade, 80.0) - 50.0) / 5.0);
}

double HighwayClauses::ReductionFactor(double slenderness) {
    const std::size_t count = std::size(HighwayStrengthSlenderness);
    if (slenderness <= HighwayStrengthSlenderness[0]) return 1.0;
    if (slenderness >= HighwayStrengthSlenderness[count - 1]) return HighwayStrengthPhi[count - 1];
    for (std::size_t i = 1; i < count; ++i) {
        if (slenderness <= HighwayStrengthSlenderness[i]) {
            const double share = (slenderness - HighwayStrengthSlenderness[i - 1]) /
                                 (HighwayStrengthSlenderness[i] - HighwayStrengthSlenderness[i - 1]);
            return HighwayStrengthPhi[i - 1] + share * (HighwayStrengthPhi[i] - HighwayStrengthPhi[i - 1]);
        }
    }
    return HighwayStrengthPhi[count - 1];
}

double HighwayClauses::RelativeHeightLimit(HighwayEdition edition, double grade, bool tendon, double tensileStrength,
                                           double characteristicStrength, double modulus, double sigma0) {
    const int column = HighwayStrengthGradeColumn(grade);
    const double beta = Beta(grade);
    const double epsCu = UltimateStrain(grade);
    if (tendon) {
        // Table 5.2.1: strands and wires 0.40, 0.38, 0.36, 0.35; threaded
        // bars (fpk up to 1080 MPa) the same without the C75-C80 column.
        static constexpr double strands[] = {0.40, 0.38, 0.36, 0.35};
        if (column < 3 || characteristicStrength > 1080.0 + 1e-6) return strands[column];
        if (modulus <= 0.0) return strands[column];
        return beta / (1.0 + 0.002 / epsCu + (tensileStrength - sigma0) / (modulus * epsCu));
    }
    // Table 5.2.1 of the bar grades, known by their design strength.
    struct Row {
        double fsd;
        double values[3];
    };
    static constexpr Row rows2004[] = {{195.0, {0.62, 0.60, 0.58}},   // R235
                                       {280.0, {0.56, 0.54, 0.52}},   // HRB335
                                       {330.0, {0.53, 0.51, 0.49}}};  // HRB400, KL400
    static constexpr Row rows2018[] = {{250.0, {0.58, 0.56, 0.54}},   // HPB300
                                       {330.0, {0.53, 0.51, 0.49}},   // HRB400, HRBF400, RRB400
                                       {415.0, {0.49, 0.47, 0.46}}};  // HRB500
    const Row* begin = edition == HighwayEdition::D62_2004 ? std::begin(rows2004) : std::begin(rows2018);
    const Row* end = edition == HighwayEdition::D62_2004 ? std::end(rows2004) : std::end(rows2018);
    if (column < 3) {
        for (const Row* row = begin; row != end; ++row) {
            if (HighwayStrengthNear(row->fsd, tensileStrength, 0.5)) return row->values[column];
        }
    }
    if (modulus <= 0.0) return beta;
    return beta / (1.0 + tensileStrength / (modulus * epsCu));
}

double HighwayClauses::Eccentricity(HighwayEdition edition, double N, double M, double h) {
    if (std::fabs(N) <= HighwayStrengthTinyForce) return 0.0;
    const double e0 = std::fabs(M / N);
    // 5.3.9: e0 not below 20 mm nor h/30; the 2004 edition takes M/N.
    if (edition == HighwayEdition::JTG3362_2018) return std::max(e0, std::max(0.020, h / 30.0));
    return e0;
}

bool HighwayClauses::Amplifies(double N, double l0, double i) {
    return N < -HighwayStrengthTinyForce && l0 > 0.0 && i > 0.0 && l0 / i > 17.5;
}

double HighwayClauses::Amplification(HighwayEdition edition, double N, double M, double l0, double i, double h,
                                     double h0) {
    if (!Amplifies(N, l0, i) || h <= 0.0) return 1.0;
    if (h0 <= 0.0) h0 = h;
    const double e0 = Eccentricity(edition, N, M, h);
    if (e0 <= 0.0) return 1.0;
    const double stiffness = edition == HighwayEdition::JTG3362_2018 ? 1300.0 : 1400.0;
    const double zeta1 = std::min(0.2 + 2.7 * e0 / h0, 1.0);
    const double zeta2 = std::min(1.15 - 0.01 * l0 / h, 1.0);
    return 1.0 + (l0 / h) * (l0 / h) * zeta1 * zeta2 / (stiffness * e0 / h0);
}

HighwayStrength::HighwayStrength(const CSection_Export& section, HighwayEdition edition)
    : m_section(section), m_edition(edition), m_materials(section.GetInput().mates) {
    // A material passed by its name alone takes the built-in values.
    for (obj_mate& material : m_materials) {
        if (material.E == 0.0 && !material.name.empty()) FillBuiltInMaterial(material);
    }
}

const obj_mate* HighwayStrength::Material(int id) const {
    for (const obj_mate& material : m_materials) {
        if (material.id == id) return &material;
    }
    return nullptr;
}

bool HighwayStrength::Prepare(double rotationDegrees, bool standardValues) {
    const CSectionInput& input = m_section.GetInput();
    m_rotation = rotationDegrees;
    m_standard = standardValues;
    m_core = SectionCore(input, rotationDegrees);
    if (m_core.Loops().empty() || m_core.LoopProperties().area <= 0.0) return false;
    const obj_mate* main = Material(input.sect.matId);
    if (!main) main = Material(m_core.Loops().front().matId);
    if (!main) return false;
    m_grade = main->grade / HighwayStrengthMega;
    m_beta = HighwayClauses::Beta(m_grade);
    m_epsCu = HighwayClauses::UltimateStrain(m_grade);
    m_concreteStrength = -(standardValues ? main->fck : main->fcd);
    if (m_concreteStrength <= 0.0) return false;
    m_loopLaws.clear();
    for (const CoreLoop& loop : m_core.Loops()) {
        const obj_mate* material = Material(loop.matId);
        if (!material) material = main;
        const double strength = -(standardValues ? material->fck : material->fcd);
        const double beta = HighwayClauses::Beta(material->grade / HighwayStrengthMega);
        // The block of fcd over β·xc: where the strain reaches (1 − β)·εcu.
        m_loopLaws.push_back(StressLaw::Block(-strength, -(1.0 - beta) * m_epsCu));
    }
    m_axialLimit = ComputeAxialCompressionLimit();
    m_tension = Evaluate(0.0, 1.0, 1.0).forces.N;
    return true;
}

double HighwayStrength::SteelStress(const CoreSteel& steel, double strain) const {
    if (steel.kind == CoreSteel::Duct) {
        for (std::size_t i = 0; i < m_core.Loops().size(); ++i) {
            if (m_core.Loops()[i].matId == steel.matId || steel.matId == 0) return m_loopLaws[i].Stress(strain);
        }
        return m_loopLaws.empty() ? 0.0 : m_loopLaws.front().Stress(strain);
    }
    if (steel.kind == CoreSteel::ExternalTendon) {
        return steel.ultimateStress > 0.0 ? steel.ultimateStress : steel.sigma0;
    }
    const obj_mate* material = Material(steel.matId);
    if (!material) return 0.0;
    const double tension = m_standard ? material->ftk : material->ftd;
    const double compression = -(m_standard ? material->fck : material->fcd);
    if (steel.kind == CoreSteel::Tendon) {
        // 5.1.5: σp0 + Ep·ε within −(fpd′ − σp0) … fpd.
        return std::clamp(material->E * strain + steel.sigma0, steel.sigma0 - compression, tension);
    }
    // 5.1.5: Es·ε within −fsd′ … fsd.
    return std::clamp(material->E * strain, -compression, tension);
}

StrainPlane HighwayStrength::UltimatePlane(double ny, double nz, double t) const {
    double least = 0.0, greatest = 0.0;
    m_core.Extent(ny, nz, least, greatest);
    StrainPlane plane;
    if (t <= 0.0) {
        plane.eps0 = -m_epsCu;
        return plane;
    }
    const double depth = greatest - least;
    const double xc = depth * (1.0 - std::min(t, HighwayStrengthTensionEnd)) / std::min(t, HighwayStrengthTensionEnd);
    const double curvature = m_epsCu / xc;
    plane.kappaY = -curvature * nz;
    plane.kappaZ = -curvature * ny;
    plane.eps0 = -m_epsCu + curvature * greatest;
    return plane;
}

HighwayStrength::PlanePoint HighwayStrength::Evaluate(double ny, double nz, double t) const {
    PlanePoint point;
    point.t = t;
    point.ny = ny;
    point.nz = nz;
    if (t >= 1.0) {
        // The tension end: every steel at its tensile strength, no concrete.
        point.forces = m_core.IntegrateSteels(StrainPlane{1.0, 0.0, 0.0}, [this](const CoreSteel& steel, double strain) {
            return SteelStress(steel, strain);
        });
        return point;
    }
    const StrainPlane plane = UltimatePlane(ny, nz, t);
    const CoreLoop* first = m_core.Loops().data();
    point.forces = m_core.Integrate(
        plane, [this, first](const CoreLoop& loop) { return &m_loopLaws[static_cast<std::size_t>(&loop - first)]; },
        [this](const CoreSteel& steel, double strain) { return SteelStress(steel, strain); });
    double least = 0.0, greatest = 0.0;
    m_core.Extent(ny, nz, least, greatest);
    const double depth = greatest - least;
    const double curvature = std::hypot(plane.kappaY, plane.kappaZ);
    point.x = curvature > 0.0 ? std::min(m_beta * m_epsCu / curvature, depth) : depth;
    return point;
}

bool HighwayStrength::SolveAtAxialForce(double ny, double nz, double N, PlanePoint& point) const {
    const PlanePoint compression = Evaluate(ny, nz, 0.0);
    const PlanePoint tension = Evaluate(ny, nz, 1.0);
    const double tolerance = 1e-9 * (std::fabs(compression.forces.N) + std::fabs(tension.forces.N));
    if (N < compression.forces.N - tolerance || N > tension.forces.N + tolerance) return false;
    // The axial force rises with t from the compression end to the tension end.
    const double fCompression = std::min(compression.forces.N - N, 0.0);
    const double fTension = std::max(tension.forces.N - N, 0.0);
    auto unbalance = [&](double t) { return Evaluate(ny, nz, t).forces.N - N; };
    point = Evaluate(ny, nz, HighwayStrengthRoot(unbalance, 0.0, 1.0, fCompression, fTension));
    return true;
}

double HighwayStrength::TensionResistance() const { return m_tension; }

double HighwayStrength::AxialCompressionLimit() const { return m_axialLimit; }

double HighwayStrength::ReductionAbout(bool aboutOwnY) const {
    double l0 = 0.0, radius = 0.0;
    Slenderness(aboutOwnY, l0, radius);
    return l0 > 0.0 && radius > 0.0 ? HighwayClauses::ReductionFactor(l0 / radius) : 1.0;
}

double HighwayStrength::ComputeAxialCompressionLimit() const {
    const CSectionInput& input = m_section.GetInput();
    double area = m_core.LoopProperties().area;
    double barArea = 0.0, barForce = 0.0;
    for (const CoreSteel& steel : m_core.Steels()) {
        if (steel.kind == CoreSteel::Duct) area -= steel.area;
        if (steel.kind != CoreSteel::Bar) continue;
        const obj_mate* material = Material(steel.matId);
        if (!material) continue;
        barArea += steel.area;
        barForce += steel.area * -(m_standard ? material->fck : material->fcd);
    }
    // 5.3.1: with more than 3 % of bars the net concrete area.
    if (area > 0.0 && barArea / area > 0.03) area -= barArea;
    const double phi = std::min(ReductionAbout(true), ReductionAbout(false));
    double limit = 0.9 * phi * (m_concreteStrength * area + barForce);

    // 5.3.2: spirals of a circular section with l0/i up to 48.
    const obj_sphp* spiral = nullptr;
    for (const obj_sphp& hoop : input.sphps) {
        if (hoop.spiral && hoop.spacing > 0.0) spiral = &hoop;
    }
    const obj_mate* spiralMaterial = spiral ? Material(spiral->matId) : nullptr;
    if (spiral && spiralMaterial && input.shap.kind == 5) {
        const double diameter = input.shap.size[0];
        const double l0 = std::max(input.sect.lengthY, input.sect.lengthZ);
        const double core = diameter - 2.0 * input.sect.coverTop;
        if (core > 0.0 && (l0 <= 0.0 || l0 / (diameter / 4.0) <= 48.0)) {
            const double coreArea = std::numbers::pi * core * core / 4.0;
            const double spiralArea =
                std::numbers::pi * core * (std::numbers::pi * spiral->diameter * spiral->diameter / 4.0) / spiral->spacing;
            const double spiralStrength = m_standard ? spiralMaterial->ftk : spiralMaterial->ftd;
            const double withSpiral = 0.9 * (m_concreteStrength * coreArea + barForce +
                                             HighwayClauses::SpiralFactor(m_grade) * spiralStrength * spiralArea);
            // Not when the spirals are below a quarter of the bars or give
            // less than the plain column; at most 1.5 times it.
            if (spiralArea >= 0.25 * barArea && withSpiral > limit) limit = std::min(withSpiral, 1.5 * limit);
        }
    }
    return -limit;
}

void HighwayStrength::SideSteel(double ny, double nz, double& h0, double& compressionDepth, double& compressionArea,
                                double& tension, double& tensionPosition) const {
    double least = 0.0, greatest = 0.0;
    m_core.Extent(ny, nz, least, greatest);
    double depthSum = 0.0, tensionMoment = 0.0;
    compressionArea = 0.0;
    tension = 0.0;
    for (const CoreSteel& steel : m_core.Steels()) {
        if (steel.kind == CoreSteel::Duct) continue;
        const double v = (steel.point.y - m_core.Reference().y) * ny + (steel.point.z - m_core.Reference().z) * nz;
        const int side = HighwaySteelSide(v);
        if (side > 0) {
            if (steel.kind == CoreSteel::Bar) {
                compressionArea += steel.area;
                depthSum += steel.area * (greatest - v);
            }
            continue;
        }
        if (side == 0) continue;
        const double force = steel.area * SteelStress(steel, 1.0);  // at the tension limit
        tension += force;
        tensionMoment += force * v;
    }
    compressionDepth = compressionArea > 0.0 ? depthSum / compressionArea : 0.0;
    tensionPosition = tension > 0.0 ? tensionMoment / tension : least;
    h0 = greatest - tensionPosition;
}

double HighwayStrength::XiLimit(double ny, double nz) const {
    double limit = 0.0;
    bool found = false;
    for (const CoreSteel& steel : m_core.Steels()) {
        if (steel.kind != CoreSteel::Bar && steel.kind != CoreSteel::Tendon) continue;
        const double v = (steel.point.y - m_core.Reference().y) * ny + (steel.point.z - m_core.Reference().z) * nz;
        if (HighwaySteelSide(v) >= 0) continue;
        const obj_mate* material = Material(steel.matId);
        if (!material) continue;
        const double xi = HighwayClauses::RelativeHeightLimit(
            m_edition, m_grade, steel.kind == CoreSteel::Tendon, material->ftd / HighwayStrengthMega,
            material->ftk / HighwayStrengthMega, material->E / HighwayStrengthMega, steel.sigma0 / HighwayStrengthMega);
        if (!found || xi < limit) limit = xi;
        found = true;
    }
    return found ? limit : m_beta;
}

void HighwayStrength::Slenderness(bool aboutOwnY, double& l0, double& radius) const {
    const obj_sect& sect = m_section.GetInput().sect;
    l0 = aboutOwnY ? sect.lengthY : sect.lengthZ;
    radius = aboutOwnY ? sect.radiusY : sect.radiusZ;
    if (radius <= 0.0) {
        const CoreProperties own = SectionCore(m_section.GetInput(), 0.0).LoopProperties();
        radius = own.area > 0.0 ? std::sqrt((aboutOwnY ? own.Iyy : own.Izz) / own.area) : 0.0;
    }
}

bool HighwayStrength::Circular() const {
    const int kind = m_section.GetInput().shap.kind;
    return kind == 5 || kind == 6;
}

double HighwayStrength::AmplifiedMoment(double N, double M, bool coreAxisY, bool aboutOwnY, double zeroSign,
                                        double& eta, AmplificationFigures* figures) const {
    eta = 1.0;
    if (figures) *figures = AmplificationFigures{};
    // A plane without moment is that of an axial member: 5.3.1 with φ, and
    // 5.3.10 for the plane normal to the bending. 5.3.9's least
    // eccentricity max(20 mm, h/30) serves the η of eccentric members and
    // puts no moment on an axial one.
    if (std::fabs(M) <= HighwayStrengthNoMoment) return M;
    double l0 = 0.0, radius = 0.0;
    Slenderness(aboutOwnY, l0, radius);
    if (!HighwayClauses::Amplifies(N, l0, radius)) return M;
    const double side = std::fabs(M) > HighwayStrengthNoMoment ? (M < 0.0 ? -1.0 : 1.0) : (zeroSign < 0.0 ? -1.0 : 1.0);
    // The compressed side of the moment: a negative My compresses +z, a
    // negative Mz compresses +y.
    const double ny = coreAxisY ? 0.0 : (side < 0.0 ? 1.0 : -1.0);
    const double nz = coreAxisY ? (side < 0.0 ? 1.0 : -1.0) : 0.0;
    double least = 0.0, greatest = 0.0;
    m_core.Extent(ny, nz, least, greatest);
    const double h = greatest - least;
    double h0 = 0.0;
    if (m_section.GetInput().shap.kind == 5) {
        // 5.3.9: a circle takes h0 = r + rs, rs the radius of its bar ring.
        double barArea = 0.0, radiusSum = 0.0;
        for (const CoreSteel& steel : m_core.Steels()) {
            if (steel.kind != CoreSteel::Bar) continue;
            barArea += steel.area;
            radiusSum += steel.area * std::hypot(steel.point.y - m_core.Reference().y,
                                                 steel.point.z - m_core.Reference().z);
        }
        h0 = 0.5 * h + (barArea > 0.0 ? radiusSum / barArea : 0.0);
    } else {
        double compressionDepth = 0.0, compressionArea = 0.0, tension = 0.0, position = 0.0;
        SideSteel(ny, nz, h0, compressionDepth, compressionArea, tension, position);
        if (tension <= 0.0) h0 = h;
    }
    const double e0 = HighwayClauses::Eccentricity(m_edition, N, M, h);
    if (e0 <= 0.0) return M;
    eta = HighwayClauses::Amplification(m_edition, N, side * std::fabs(N) * e0, l0, radius, h, h0);
    if (figures) *figures = AmplificationFigures{e0, h, h0};
    return side * eta * std::fabs(N) * e0;
}

int HighwayStrength::ForceState(double N, double M, double x, double xLimit, double eccentricityLimit) const {
    const bool noForce = std::fabs(N) <= HighwayStrengthTinyForce;
    const bool noMoment = std::fabs(M) <= HighwayStrengthTinyForce;
    if (noForce && noMoment) return 1;  // 忽略
    if (noForce) return 2;              // 弯曲
    if (N < 0.0) {
        if (noMoment) return 3;           // 受压
        return x <= xLimit ? 6 : 7;       // 大偏压, 小偏压
    }
    if (noMoment) return 4;                                   // 受拉
    return std::fabs(M / N) > eccentricityLimit ? 9 : 10;     // 大偏拉, 小偏拉
}

void HighwayStrength::FillSteelState(const PlanePoint& point, HighwayUltimateRecord& record) const {
    const StrainPlane plane = UltimatePlane(point.ny, point.nz, point.t);
    record.strain.assign(1, -m_epsCu);
    record.stress.clear();
    record.tags.clear();
    for (const CoreSteel& steel : m_core.Steels()) {
        if (steel.kind == CoreSteel::Duct) continue;
        const double strain = m_core.StrainAt(plane, steel.point);
        record.strain.push_back(strain);
        record.stress.push_back(SteelStress(steel, strain));
        record.tags.push_back(steel.id);
    }
}


bool HighwayStrength::CrackMoment(CrackMomentRecord& record) {
    record.status = analyzeSuccess;
    record.moments.clear();
    const CSectionInput& input = m_section.GetInput();
    if (!Prepare(input.sect.rotation, false)) {
        record.status = analyzeNotComputed;
        return true;
    }
    const obj_mate* main = Material(input.sect.matId);
    if (!main) main = Material(m_core.Loops().front().matId);
    if (!main || main->E <= 0.0) {
        record.status = analyzeNotComputed;
        return true;
    }
    const double concreteModulus = main->E;
    // 6.5.2: the transformed section, bars and bonded tendons as
    // (αEs − 1)·As, ducts taken away.
    auto loopWeight = [this, concreteModulus](const CoreLoop& loop) {
        const obj_mate* material = Material(loop.matId);
        return material && material->E > 0.0 ? material->E / concreteModulus : 1.0;
    };
    auto steelWeight = [this, concreteModulus](const CoreSteel& steel) {
        if (steel.kind == CoreSteel::Duct) return 1.0;
        if (steel.kind == CoreSteel::ExternalTendon) return 0.0;
        const obj_mate* material = Material(steel.matId);
        return material ? material->E / concreteModulus - 1.0 : 0.0;
    };
    const CoreProperties transformed = m_core.Properties(loopWeight, steelWeight);
    if (transformed.area <= 0.0 || transformed.Iyy <= 0.0) {
        record.status = analyzeNotComputed;
        return true;
    }
    // S0: the first moment of the transformed part above the centroid.
    SectionCore shifted = m_core;
    shifted.SetReference(transformed.centroid);
    std::vector<StressLaw> beyond;
    for (const CoreLoop& loop : m_core.Loops()) beyond.push_back(StressLaw::Beyond(loopWeight(loop)));
    const CoreLoop* first = shifted.Loops().data();
    const StrainPlane unitPlane{0.0, 1.0, 0.0};
    const double S0 = shifted
                          .Integrate(
                              unitPlane,
                              [&beyond, first](const CoreLoop& loop) {
                                  return &beyond[static_cast<std::size_t>(&loop - first)];
                              },
                              [&steelWeight](const CoreSteel& steel, double strain) {
                                  return strain > 0.0 ? steelWeight(steel) : 0.0;
                              })
                          .My;
    double least = 0.0, greatest = 0.0;
    shifted.Extent(0.0, 1.0, least, greatest);
    const double toBottom = -least;
    const double toTop = greatest;
    const double ftk = main->ftk;
    // Mcr = (σpc + γ·ftk)·W0 with γ = 2·S0/W0; σpc positive in compression.
    const double sagging = toBottom > 0.0 ? -record.Sigpc_bot * transformed.Iyy / toBottom + 2.0 * S0 * ftk : 0.0;
    const double hogging = toTop > 0.0 ? -record.Sigpc_top * transformed.Iyy / toTop + 2.0 * S0 * ftk : 0.0;
    // In the order of the ultimate analysis's resistances: the design
    // moment's direction first, sagging first under no moment.
    if (record.My > HighwayStrengthTinyForce) {
        record.moments = {hogging, -sagging};
    } else {
        record.moments = {-sagging, hogging};
    }
    return true;
}

bool HighwayStrength::Amplification(AmplificationRecord& record) {
    if (!Prepare(0.0, false)) return false;
    double eta = 1.0;
    record.MyAmplified = AmplifiedMoment(record.N, record.My, true, true, -1.0, eta);
    record.MzAmplified = AmplifiedMoment(record.N, record.Mz, false, false, -1.0, eta);
    return true;
}

bool HighwayStrength::Surface(UltimateSurfaceRecord& record) {
    record.N.clear();
    record.My.clear();
    record.Mz.clear();
    if (!Prepare(0.0, false) || record.ringSegments <= 0) return false;
    const double compression = std::max(AxialCompressionLimit(), Evaluate(0.0, 1.0, 0.0).forces.N);
    const double tension = TensionResistance();
    std::vector<double> levels;
    const int compressionRings = std::max(record.compressionDivisions, 0);
    const int tensionRings = std::max(record.tensionDivisions, 0);
    for (int k = compressionRings; k >= 1; --k) levels.push_back(compression * k / (compressionRings + 1));
    levels.push_back(0.0);
    for (int k = 1; k <= tensionRings; ++k) levels.push_back(tension * k / (tensionRings + 1));
    for (double N : levels) {
        for (int j = 0; j <= record.ringSegments; ++j) {
            const double angle = 2.0 * std::numbers::pi * (j % record.ringSegments) / record.ringSegments;
            PlanePoint point;
            if (!SolveAtAxialForce(std::cos(angle), std::sin(angle), N, point)) point.forces = SectionForces{N, 0.0, 0.0};
            record.N.push_back(point.forces.N);
            record.My.push_back(point.forces.My);
            record.Mz.push_back(point.forces.Mz);
        }
    }
    return true;
}

}  // namespace profiles
