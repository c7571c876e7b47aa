// The torsion analysis of the highway editions on the first torsion box.
#include <algorithm>
#include <cmath>

#include "platform/profiles/CSectionBase.h"
#include "platform/profiles/HighwayShear.h"

namespace profiles {

namespace {

constexpr double HighwayShearTorsionMega = 1.0e6;
constexpr double HighwayShearTorsionStirrupLimit = 330.0e6;
constexpr double HighwayShearTorsionTiny = 1.0e-9;

// 5.5.1: the plastic torsion modulus of a solid rectangle, b the shorter side.
double HighwayShearTorsionRectangle(double side1, double side2) {
    const double b = std::min(side1, side2);
    const double h = std::max(side1, side2);
    return b * b * (3.0 * h - b) / 6.0;
}

}  // namespace

bool HighwayShear::Torsion(double T, double V, double M, double alpha1, double alpha2, bool standard,
                           HighwayTorsionResults& results) const {
    results = HighwayTorsionResults{};
    const CSectionInput& section = m_section.GetInput();
    if (section.tboxes.empty()) return false;
    const obj_tbox* box = &section.tboxes.front();
    for (const obj_tbox& candidate : section.tboxes) {
        if (candidate.mainBox == 1) {
            box = &candidate;
            break;
        }
    }
    const auto answer = [&results](int status) {
        results.status = {status};
        return true;
    };
    // The pre-compression of bonded tendons does not reach this analysis.
    for (const obj_pbar& tendon : section.pbars) {
        if (tendon.bonded) return answer(analyzeUncollected);
    }
    const obj_tbar* bars = nullptr;
    for (const obj_tbar& candidate : section.tbars) {
        if (candidate.id == box->barId || !bars) bars = &candidate;
    }
    const obj_mate* concrete = Material(box->matId);
    if (!concrete) concrete = Material(section.sect.matId);
    if (!bars || !concrete || box->width <= 0.0 || box->height <= 0.0 || box->coreWidth <= 0.0 ||
        box->coreHeight <= 0.0 || bars->spacing <= 0.0 || bars->hoopArea <= 0.0) {
        return answer(analyzeNotComputed);
    }
    const double fcu = concrete->grade / HighwayShearTorsionMega;
    const double ftd = std::fabs(standard ? concrete->ftk : concrete->ftd);
    const double fsd = Strength(bars->barMatId, standard);
    double fsv = Strength(bars->hoopMatId, standard);
    if (!standard) fsv = std::min(fsv, HighwayShearTorsionStirrupLimit);
    if (fcu <= 0.0 || ftd <= 0.0 || fsv <= 0.0) return answer(analyzeNotComputed);

    // 5.5.1 and 5.5.2: b the shorter, h the longer outer side; t1 the walls
    // along the longer sides (the webs, unless the box is wider than high).
    const bool wide = box->width > box->height;
    const double b = std::min(box->width, box->height);
    const double h = std::max(box->width, box->height);
    const double t1 = wide ? box->shortWall : box->longWall;
    const double t2 = wide ? box->longWall : box->shortWall;
    double Wt = HighwayShearTorsionRectangle(b, h);
    double betaA = 1.0;
    const bool hollow = t1 > 0.0 && t2 > 0.0 && 2.0 * t1 < b && 2.0 * t2 < h;
    if (hollow) {
        Wt -= HighwayShearTorsionRectangle(b - 2.0 * t1, h - 2.0 * t2);
        if (!(t2 > 0.25 * b && t1 > 0.25 * h)) betaA = std::min({4.0 * t2 / b, 4.0 * t1 / h, 1.0});
    }
    const double coreArea = box->coreWidth * box->coreHeight;
    const double corePerimeter = 2.0 * (box->coreWidth + box->coreHeight);
    // 5.5.2: ζ within 0.6 … 1.7, the resistance counting it up to 1.7.
    const double zeta = fsd * bars->longitudinalArea * bars->spacing / (fsv * bars->hoopArea * corePerimeter);

    // The web and depth of the bending plane for the shear part.
    const SectionCore core(section, 0.0);
    ShearTrace trace;
    if (core.Loops().empty() || !Geometry(core, M, standard, trace)) {
        trace = ShearTrace{};
        trace.b = box->width;
        trace.h0 = 0.5 * (box->height + box->coreHeight);
    }
    const double bh0 = trace.b * trace.h0;
    const double torque = std::fabs(T), shear = std::fabs(V);
    // 5.5.4: βt within 0.5 … 1.0, 1.0 without shear.
    double betaT = 1.0;
    if (shear > HighwayShearTorsionTiny) {
        betaT = torque > HighwayShearTorsionTiny ? 1.5 / (1.0 + 0.5 * shear * Wt / (torque * bh0)) : 0.5;
        betaT = std::clamp(betaT, 0.5, 1.0);
    }
    const double Tu = betaT * 0.35 * betaA * ftd * Wt +
                      1.2 * std::sqrt(std::min(zeta, 1.7)) * fsv * bars->hoopArea * coreArea / bars->spacing;
    double stirrups = 0.0, stirrupArea = 0.0;
    // The upright hoops (legs along z) carry the vertical shear.
    Stirrups(false, standard, stirrups, stirrupArea);
    const double rhoSvFsv = stirrups / trace.b / HighwayShearTorsionMega;
    const double Vu = 0.5e5 * alpha1 * alpha2 * trace.alpha3 * (10.0 - 2.0 * betaT) * bh0 *
                      std::sqrt((2.0 + 0.6 * trace.P) * std::sqrt(fcu) * rhoSvFsv);
    // 5.5.3: the section limits on V/(b·h0) + T/Wt.
    const double stress = shear / bh0 + torque / Wt;
    const double upper = 0.51e6 * std::sqrt(fcu);
    const double lower = 0.50 * alpha2 * ftd;

    results.status = {analyzeSuccess};
    results.upperLimitOK = {stress <= upper};
    results.lowerLimitOK = {stress <= lower};
    results.strengthRatioOK = {zeta >= 0.6 && zeta <= 1.7};
    results.shearOK = {shear <= Vu};
    results.torsionOK = {torque <= Tu};
    results.strengthRatio = {zeta};
    results.torsionModulus = {Wt};
    results.betaT = {betaT};
    results.betaA = {betaA};
    results.upperLimit = {upper};
    results.lowerLimit = {lower};
    results.torsionStress = {stress};
    results.coreArea = {coreArea};
    results.corePerimeter = {corePerimeter};
    // The sign of the torque and of the shear; -0, a zero of the program
    // turned, counts negative.
    results.torsionResistance = {std::signbit(T) ? -Tu : Tu};
    results.shearResistance = {std::signbit(V) ? -Vu : Vu};
    return true;
}

}  // namespace profiles
