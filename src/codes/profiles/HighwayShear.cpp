#include "codes/profiles/HighwayShear.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codes/profiles/BuiltInMaterials.h"
#include "codes/profiles/CSectionBase.h"

namespace profiles {

namespace {

constexpr double HighwayShearMega = 1.0e6;
// Table 3.2.3-1, note 1: stirrups count at most 330 MPa in shear and torsion.
constexpr double HighwayShearStirrupLimit = 330.0e6;
// 5.2.9: the longitudinal ratio P counts up to 2.5.
constexpr double HighwayShearRatioLimit = 2.5;
constexpr int HighwayShearWidthLevels = 100;
constexpr double HighwayShearQuarterPi = std::numbers::pi / 4.0;

double HighwayShearSine(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

}  // namespace

HighwayShear::HighwayShear(const CSection_Export& section, HighwayEdition edition)
    : m_section(section), m_edition(edition), m_materials(section.GetInput().mates) {
    for (obj_mate& material : m_materials) {
        if (material.E == 0.0 && !material.name.empty()) FillBuiltInMaterial(material);
    }
}

const obj_mate* HighwayShear::Material(int id) const {
    for (const obj_mate& material : m_materials) {
        if (material.id == id) return &material;
    }
    return nullptr;
}

double HighwayShear::Strength(int matId, bool standard) const {
    const obj_mate* material = Material(matId);
    if (!material) return 0.0;
    return std::fabs(standard ? material->ftk : material->ftd);
}

double HighwayShear::WidthAt(const SectionCore& core, double z) {
    double width = 0.0;
    for (const CoreLoop& loop : core.Loops()) {
        const std::size_t count = loop.points.size();
        std::vector<double> crossings;
        for (std::size_t i = 0; i < count; ++i) {
            const CorePoint& a = loop.points[i];
            const CorePoint& b = loop.points[(i + 1) % count];
            if ((a.z <= z && b.z > z) || (b.z <= z && a.z > z)) {
                crossings.push_back(a.y + (z - a.z) * (b.y - a.y) / (b.z - a.z));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        double inside = 0.0;
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) inside += crossings[i + 1] - crossings[i];
        width += loop.solid ? inside : -inside;
    }
    return width;
}

bool HighwayShear::Geometry(const SectionCore& core, double M, bool standard, ShearTrace& trace) const {
    double least = 0.0, greatest = 0.0;
    core.Extent(0.0, 1.0, least, greatest);
    const double depth = greatest - least;
    if (depth <= 0.0) return false;
    const double bottom = core.Reference().z + least;
    const double top = core.Reference().z + greatest;
    // A negative moment stretches the −z side.
    const bool sagging = M <= 0.0;
    const double edge = sagging ? top : bottom;
    double force = 0.0, forceDepth = 0.0, area = 0.0;
    for (const CoreSteel& steel : core.Steels()) {
        if (steel.kind != CoreSteel::Bar && steel.kind != CoreSteel::Tendon) continue;
        // The tension steel lies beyond the centroid, as in the bending
        // engine's h0, so that the two analyses of one section agree.
        const double towardsCompression = (steel.point.z - core.Reference().z) * (sagging ? 1.0 : -1.0);
        if (HighwaySteelSide(towardsCompression) >= 0) continue;
        const double fromEdge = std::fabs(edge - steel.point.z);
        const double strength = std::max(Strength(steel.matId, standard), 1.0);
        force += steel.area * strength;
        forceDepth += steel.area * strength * fromEdge;
        // 5.2.9 takes ρ = (Ap + As)/(b·h0) apart from the bent tendons' Apb
        // of Vpb: a tendon bent at the crack stays in h0's resultant only.
        if (!steel.bentAtCrack) area += steel.area;
    }
    if (force <= 0.0) return false;
    trace.h0 = forceDepth / force;
    double b = m_section.GetInput().sect.webWidth;
    if (b <= 0.0) {
        for (int i = 1; i < HighwayShearWidthLevels; ++i) {
            const double width = WidthAt(core, bottom + depth * i / HighwayShearWidthLevels);
            if (width > 0.0 && (b <= 0.0 || width < b)) b = width;
        }
    }
    if (b <= 0.0) return false;
    trace.b = b;
    // 5.2.9: α3 1.1 for a flange on the compression side.
    const double flange = WidthAt(core, edge + (sagging ? -0.01 : 0.01) * depth);
    trace.alpha3 = flange > 1.001 * b ? 1.1 : 1.0;
    trace.P = std::min(100.0 * area / (b * trace.h0), HighwayShearRatioLimit);
    return true;
}

void HighwayShear::Stirrups(bool legsAlongY, bool standard, double& ratioTimesStrength, double& areaPerLength) const {
    ratioTimesStrength = 0.0;
    areaPerLength = 0.0;
    for (const obj_tihp& hoop : m_section.GetInput().tihps) {
        if (hoop.directionY != legsAlongY || hoop.spacing <= 0.0) continue;
        double fsv = Strength(hoop.matId, standard);
        if (!standard) fsv = std::min(fsv, HighwayShearStirrupLimit);
        const double perLength = hoop.legs * HighwayShearQuarterPi * hoop.diameter * hoop.diameter / hoop.spacing;
        areaPerLength += perLength;
        ratioTimesStrength += perLength * fsv;
    }
}

bool HighwayShear::Shear(const HighwayShearInput& input, HighwayShearOutput& output) const {
    output = HighwayShearOutput{};
    const CSectionInput& section = m_section.GetInput();
    const SectionCore core(section, section.sect.rotation);
    if (core.Loops().empty() || core.LoopProperties().area <= 0.0) return false;
    const obj_mate* concrete = Material(section.sect.matId);
    if (!concrete) concrete = Material(core.Loops().front().matId);
    if (!concrete) return false;
    if (m_edition == HighwayEdition::D62_2004 && !section.vbars.empty()) {
        // Vertical prestressing bars in shear are not carried for this edition.
        output.status = analyzeUncollected;
        return true;
    }
    const bool capBeam = input.capBeam && input.slenderRatio > 0.0 && input.slenderRatio <= 5.0;
    if (capBeam && input.slenderRatio <= 2.5) {
        output.status = analyzeUncollected;
        return true;
    }
    const double fcu = concrete->grade / HighwayShearMega;
    const double ftd = std::fabs(input.standard ? concrete->ftk : concrete->ftd) / HighwayShearMega;
    ShearTrace& trace = output.trace;
    if (fcu <= 0.0 || !Geometry(core, input.M, input.standard, trace)) {
        output.status = analyzeNotComputed;
        return true;
    }
    const double b = trace.b, h0 = trace.h0, P = trace.P;
    // A hoop's direction flag says its legs run along the section's y axis,
    // across the unturned section; the upright legs (along z, a stirrup's
    // first group) carry the shear of the XOZ plane, the legs along y that
    // of the section turned for the XOY plane.
    const bool legsAlongY = std::fabs(HighwayShearSine(section.sect.rotation)) > 0.5;
    double stirrups = 0.0, stirrupArea = 0.0;
    Stirrups(legsAlongY, input.standard, stirrups, stirrupArea);
    trace.rhoSv = stirrupArea / b;
    trace.fsv = stirrupArea > 0.0 ? stirrups / stirrupArea : 0.0;
    const double rhoSvFsv = stirrups / b / HighwayShearMega;  // MPa
    double rhoPvFpv = 0.0;
    for (const obj_vbar& bar : section.vbars) {
        if (bar.spacing <= 0.0) continue;
        rhoPvFpv += bar.legs * bar.area * Strength(bar.matId, input.standard) / (bar.spacing * b) / HighwayShearMega;
    }
    const double rootFcu = std::sqrt(fcu);
    if (capBeam) {
        // 8.4.4 and 8.4.5: a cap beam with 2.5 < l/h ≤ 5.
        const double ratio = input.slenderRatio;
        output.upperLimit = 0.33e5 * (ratio + 10.3) * rootFcu * b * h0;
        output.Vcs = 0.5e5 * input.alpha1 * (14.0 - ratio) * b * h0 * std::sqrt((2.0 + 0.6 * P) * rootFcu * rhoSvFsv);
    } else {
        // 5.2.9: concrete and stirrups (and vertical prestressing bars).
        output.Vcs = input.alpha1 * input.alpha2 * trace.alpha3 * 0.45e6 * b * h0 *
                     std::sqrt((2.0 + 0.6 * P) * rootFcu * (rhoSvFsv + 0.6 * rhoPvFpv));
        for (const obj_bbar& bar : section.bbars) {
            const double area = std::max(bar.number, 1) * HighwayShearQuarterPi * bar.diameter * bar.diameter;
            output.Vsb += input.bentFactor * Strength(bar.matId, input.standard) * area * HighwayShearSine(bar.angle);
        }
        for (const obj_pint& tendon : section.pints) {
            const double area = std::max(tendon.number, 1) * tendon.area;
            output.Vpb += input.bentFactor * Strength(tendon.matId, input.standard) * area * HighwayShearSine(tendon.angle);
        }
        for (const obj_pext& tendon : section.pexts) {
            const double area = std::max(tendon.number, 1) * tendon.area;
            output.Vpb += input.bentFactor * std::fabs(tendon.stress) * area * HighwayShearSine(tendon.angle);
        }
        // 5.2.11: the upper limit on the least web and depth when given.
        const double bUpper = input.bMin > 0.0 ? input.bMin : b;
        const double h0Upper = input.h0Min > 0.0 ? input.h0Min : h0;
        output.upperLimit = 0.51e6 * rootFcu * bUpper * h0Upper;
    }
    // 5.2.12: below this shear the stirrups follow the detailing rules only.
    output.lowerLimit = 0.50e6 * input.alpha2 * ftd * b * h0 * input.factorLower;
    output.resistance = output.Vcs + output.Vsb + output.Vpb;
    const double shear = std::fabs(input.V);
    output.upperCheck = shear <= output.upperLimit;
    output.lowerCheck = shear <= output.lowerLimit;
    output.resistanceCheck = shear <= output.resistance;
    // A shear of -0 (a zero design shear of the program turned) counts negative.
    const double sign = std::signbit(input.V) ? -1.0 : 1.0;
    for (double* value : {&output.upperLimit, &output.lowerLimit, &output.resistance, &output.Vcs, &output.Vsb,
                          &output.Vpb}) {
        *value *= sign;
    }
    return true;
}

}  // namespace profiles
