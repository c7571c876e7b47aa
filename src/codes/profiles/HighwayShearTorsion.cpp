// The torsion analysis of the highway editions on the first torsion box.
#include <algorithm>
#include <cmath>

#include "codes/profiles/CSectionBase.h"
#include "codes/profiles/HighwayShear.h"

namespace profiles {

namespace {

constexpr double HighwayShearTorsionMega = 1.0e6;
constexpr double HighwayShearTorsionStirrupLimit = 330.0e6;
constexpr double HighwayShearTorsionTiny = 1.0e-9;
// 5.5.1: ζ counts up to 1.7; a prestressed member takes the prestress term
// from ζ ≥ 1.7 on, with ζ = 1.7.
constexpr double HighwayShearTorsionZetaCap = 1.7;

// 5.5.1: the plastic torsion modulus of a solid rectangle, b the shorter side.
double HighwayShearTorsionRectangle(double side1, double side2) {
    const double b = std::min(side1, side2);
    const double h = std::max(side1, side2);
    return b * b * (3.0 * h - b) / 6.0;
}

// 5.5.1 and 5.5.2: the plastic torsion modulus Wt and the wall factor βa
// of a rectangle or a box, b the shorter and h the longer outer side, t1
// the walls along the longer sides (the webs, unless the box is wider than
// high). 5.5.1 covers boxes whose walls reach t2 ≥ 0.1·b and t1 ≥ 0.1·h
// and gives βa for none thinner.
struct HighwayTorsionModulus {
    double Wt = 0.0;
    double betaA = 1.0;
    bool thin = false;
};

HighwayTorsionModulus HighwayShearTorsionModulus(const obj_tbox& box) {
    const bool wide = box.width > box.height;
    const double b = std::min(box.width, box.height);
    const double h = std::max(box.width, box.height);
    const double t1 = wide ? box.shortWall : box.longWall;
    const double t2 = wide ? box.longWall : box.shortWall;
    HighwayTorsionModulus modulus;
    modulus.Wt = HighwayShearTorsionRectangle(b, h);
    if (!(t1 > 0.0 && t2 > 0.0 && 2.0 * t1 < b && 2.0 * t2 < h)) return modulus;
    modulus.thin = t2 < 0.1 * b - HighwayShearTorsionTiny || t1 < 0.1 * h - HighwayShearTorsionTiny;
    modulus.Wt -= HighwayShearTorsionRectangle(b - 2.0 * t1, h - 2.0 * t2);
    if (!(t2 > 0.25 * b && t1 > 0.25 * h)) modulus.betaA = std::min({4.0 * t2 / b, 4.0 * t1 / h, 1.0});
    return modulus;
}

// What 5.5.1 makes of the prestress of a member with bonded tendons.
struct HighwayTorsionPrestress {
    bool tendons = false;      // the section holds bonded tendons
    bool uncollected = false;  // the term applies but its inputs are not all known
    // The term would apply but σl6 of the ordinary bars is unknown: the
    // member is checked as reinforced concrete, which the term only adds to.
    bool termOmitted = false;
    double term = 0.0;         // 0.05·Np0/A0, Pa; 0 when not taken
};

// 5.5.1 with 6.1.7-1 and 6.1.7-2 for the 2018 edition: the term
// 0.05·Np0/A0 is added when ep0 ≤ h/6 and ζ ≥ 1.7; otherwise the member is
// checked as reinforced concrete. Np0 = Σσp0·Ap − σl6·As of the bonded
// tendons and the ordinary bars, not above 0.3·fcd·A0 (A0 the transformed
// section, bars and tendons by (αE − 1)); ep0 its eccentricity about the
// transformed centroid. The shrinkage and creep loss σl6 of the ordinary
// bars is not in the section's records, so a section with ordinary bars
// whose term would apply is checked without it, as reinforced concrete:
// the term (0.05·Np0/A0·Wt ≥ 0) only adds to the resistance and α2 = 1
// only lowers it, so the result is a lower bound, said as such.
HighwayTorsionPrestress HighwayShearTorsionPrestress(const SectionCore& core, const obj_mate& concrete,
                                                     const std::vector<obj_mate>& materials, double zeta,
                                                     double height, bool standard) {
    HighwayTorsionPrestress prestress;
    bool bars = false;
    double Np0 = 0.0, moment = 0.0;
    for (const CoreSteel& steel : core.Steels()) {
        if (steel.kind == CoreSteel::Tendon) prestress.tendons = true;
        if (steel.kind == CoreSteel::Bar && steel.area > 0.0) bars = true;
    }
    if (!prestress.tendons || zeta < HighwayShearTorsionZetaCap) return prestress;
    if (bars) {
        prestress.termOmitted = true;
        return prestress;
    }
    if (concrete.E <= 0.0) {
        prestress.uncollected = true;
        return prestress;
    }
    const auto modulus = [&materials](int id) {
        for (const obj_mate& material : materials)
            if (material.id == id) return material.E;
        return 0.0;
    };
    const auto loopWeight = [&](const CoreLoop& loop) {
        const double E = modulus(loop.matId);
        return E > 0.0 ? E / concrete.E : 1.0;
    };
    const auto steelWeight = [&](const CoreSteel& steel) {
        if (steel.kind == CoreSteel::Duct) return 1.0;
        if (steel.kind == CoreSteel::ExternalTendon) return 0.0;
        return modulus(steel.matId) / concrete.E - 1.0;
    };
    const CoreProperties transformed = core.Properties(loopWeight, steelWeight);
    if (transformed.area <= 0.0) {
        prestress.uncollected = true;
        return prestress;
    }
    for (const CoreSteel& steel : core.Steels()) {
        if (steel.kind != CoreSteel::Tendon) continue;
        Np0 += steel.sigma0 * steel.area;
        moment += steel.sigma0 * steel.area * (steel.point.z - transformed.centroid.z);
    }
    if (Np0 <= 0.0 || std::fabs(moment) / Np0 > height / 6.0) return prestress;
    const double fcd = std::fabs(standard ? concrete.fck : concrete.fcd);
    prestress.term = 0.05 * std::min(Np0, 0.3 * fcd * transformed.area) / transformed.area;
    return prestress;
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
    // The older edition's prestress term is not taken here.
    const bool edition2018 = m_edition == HighwayEdition::JTG3362_2018;
    if (!edition2018) {
        for (const obj_pbar& tendon : section.pbars) {
            if (tendon.bonded) return answer(analyzeUncollected);
        }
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

    const HighwayTorsionModulus modulus = HighwayShearTorsionModulus(*box);
    if (edition2018 && modulus.thin) return answer(analyzeUncollected);
    const double Wt = modulus.Wt, betaA = modulus.betaA;
    const double coreArea = box->coreWidth * box->coreHeight;
    const double corePerimeter = 2.0 * (box->coreWidth + box->coreHeight);
    // 5.5.1: ζ not below 0.6, the resistance counting it up to 1.7.
    const double zeta = fsd * bars->longitudinalArea * bars->spacing / (fsv * bars->hoopArea * corePerimeter);

    const SectionCore core(section, 0.0);
    const HighwayTorsionPrestress prestress =
        edition2018 ? HighwayShearTorsionPrestress(core, *concrete, m_materials, zeta, box->height, standard)
                    : HighwayTorsionPrestress{};
    if (prestress.uncollected) return answer(analyzeUncollected);
    const bool prestressTaken = prestress.term > 0.0;
    // 5.5.3 and 5.5.4: α2 = 1 where the prestress is not taken into account.
    const double a2 = prestress.tendons && !prestressTaken ? 1.0 : alpha2;

    // The web and depth of the bending plane for the shear part.
    ShearTrace trace;
    if (core.Loops().empty() || !Geometry(core, M, standard, trace)) {
        trace = ShearTrace{};
        trace.b = box->width;
        trace.h0 = 0.5 * (box->height + box->coreHeight);
    }
    const double bh0 = trace.b * trace.h0;
    const double torque = std::fabs(T), shear = std::fabs(V);
    // 5.5.4: βt within 0.5 … 1.0, 1.0 without shear; a box's βa·Wt in
    // place of Wt.
    double betaT = 1.0;
    if (shear > HighwayShearTorsionTiny) {
        betaT = torque > HighwayShearTorsionTiny ? 1.5 / (1.0 + 0.5 * shear * betaA * Wt / (torque * bh0)) : 0.5;
        betaT = std::clamp(betaT, 0.5, 1.0);
    }
    const double zetaTaken = prestressTaken ? HighwayShearTorsionZetaCap : std::min(zeta, HighwayShearTorsionZetaCap);
    const double Tu = betaT * (0.35 * betaA * ftd + prestress.term) * Wt +
                      1.2 * std::sqrt(zetaTaken) * fsv * bars->hoopArea * coreArea / bars->spacing;
    double stirrups = 0.0, stirrupArea = 0.0;
    // The upright hoops (legs along z) carry the vertical shear.
    Stirrups(false, standard, stirrups, stirrupArea);
    const double rhoSvFsv = stirrups / trace.b / HighwayShearTorsionMega;
    const double Vu = 0.5e5 * alpha1 * a2 * trace.alpha3 * (10.0 - 2.0 * betaT) * bh0 *
                      std::sqrt((2.0 + 0.6 * trace.P) * std::sqrt(fcu) * rhoSvFsv);
    // 5.5.3: the section limits on V/(b·h0) + T/Wt.
    const double stress = shear / bh0 + torque / Wt;
    const double upper = 0.51e6 * std::sqrt(fcu);
    const double lower = 0.50 * a2 * ftd;

    results.status = {prestress.termOmitted ? analyzeTorsionPrestressTermOmitted : analyzeSuccess};
    results.upperLimitOK = {stress <= upper};
    results.lowerLimitOK = {stress <= lower};
    // 5.5.1 asks for ζ ≥ 0.6 and takes ζ = 1.7 above 1.7 (zetaTaken): a
    // ratio above the cap is counted at the cap, never a failure.
    results.strengthRatioOK = {zeta >= 0.6};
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
