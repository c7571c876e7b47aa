#include "platform/profiles/HighwayCrackWidth.h"

#include <algorithm>
#include <cmath>

#include "platform/profiles/CSectionBase.h"
#include "platform/profiles/SectionWidths.h"

namespace profiles {

namespace {

constexpr double HighwayCrackTinyForce = 1e-6;
constexpr int HighwayCrackNoTensionBar = 4;
constexpr int HighwayCrackNotApplicable = 8;
constexpr int HighwayCrackNoTensionZone = 20;
// Force-state kinds as the ultimate analysis names them.
constexpr int HighwayCrackBending = 2;
constexpr int HighwayCrackLargeCompression = 6;
constexpr int HighwayCrackSmallCompression = 7;
constexpr int HighwayCrackTension = 4;
constexpr int HighwayCrackLargeTension = 9;
constexpr int HighwayCrackSmallTension = 10;
constexpr int HighwayCrackIgnored = 1;

const obj_rbar* HighwayCrackBar(const CSectionInput& input, int id) {
    for (const obj_rbar& bar : input.rbars) {
        if (bar.id == id) return &bar;
    }
    return nullptr;
}

const obj_mate* HighwayCrackMaterial(const CSectionInput& input, int id) {
    for (const obj_mate& material : input.mates) {
        if (material.id == id) return &material;
    }
    return nullptr;
}

}  // namespace

HighwayCrackWidth::HighwayCrackWidth(const CSection_Export& section, HighwayEdition edition)
    : m_section(section), m_edition(edition) {}

bool HighwayCrackWidth::Compute(double N, double M, bool capBeam, double slenderRatio, Result& result) const {
    const CSectionInput& input = m_section.GetInput();
    const SectionCore core(input);
    if (core.Loops().empty() || core.LoopProperties().area <= 0.0) return false;
    const bool noMoment = std::fabs(M) <= HighwayCrackTinyForce;
    const bool noForce = std::fabs(N) <= HighwayCrackTinyForce;
    if (noMoment && noForce) {
        result.status = HighwayCrackNoTensionZone;
        result.state = HighwayCrackIgnored;
        return true;
    }
    if (noMoment && N < 0.0) {
        result.status = HighwayCrackNoTensionZone;
        result.state = 3;
        return true;
    }
    // Sections with bonded tendons need the secondary moment of the
    // prestress, which does not reach the engine; axial tension has two
    // tension faces and circular sections their own stress formula.
    const bool circular = input.shap.kind == 5 || input.shap.kind == 6;
    if (!input.pbars.empty() || noMoment || circular) {
        result.status = analyzeUncollected;
        return true;
    }
    const double side = M > 0.0 ? 1.0 : -1.0;
    result.side = side;
    double least = 0.0, greatest = 0.0;
    core.Extent(0.0, side, least, greatest);
    const double height = greatest - least;
    const double refZ = core.Reference().z;
    // Tension bars: those on the tension side of the centroid; the others
    // are the compression (or less-tensioned) bars.
    double tensionArea = 0.0, tensionMoment = 0.0, otherArea = 0.0, otherMoment = 0.0;
    double sumND = 0.0, sumND2 = 0.0, cover = 1e30, modulus = 0.0;
    for (const CoreSteel& steel : core.Steels()) {
        if (steel.kind != CoreSteel::Bar) continue;
        const double position = side * (steel.point.z - refZ);
        if (position <= 0.0) {
            otherArea += steel.area;
            otherMoment += steel.area * position;
            continue;
        }
        tensionArea += steel.area;
        tensionMoment += steel.area * position;
        const obj_rbar* bar = HighwayCrackBar(input, steel.id);
        const int count = bar ? std::max(bar->number, 1) : 1;
        const int group = bar ? std::max(bar->group, 1) : 1;
        // A bundle counts as one bar of √n·d; a welded cage takes 1.3·d.
        double diameter = steel.diameter * std::sqrt(static_cast<double>(group));
        if (bar && bar->weldedCage) diameter *= 1.3;
        const double bundles = static_cast<double>(count) / group;
        sumND += bundles * diameter;
        sumND2 += bundles * diameter * diameter;
        cover = std::min(cover, greatest - position - steel.diameter / 2.0);
        if (modulus <= 0.0) {
            const obj_mate* material = HighwayCrackMaterial(input, steel.matId);
            if (material) modulus = material->E;
        }
    }
    result.state = N > HighwayCrackTinyForce ? HighwayCrackLargeTension
                                             : (N < -HighwayCrackTinyForce ? HighwayCrackLargeCompression : HighwayCrackBending);
    if (tensionArea <= 0.0 || sumND <= 0.0) {
        result.status = HighwayCrackNoTensionBar;
        return true;
    }
    if (modulus <= 0.0) return false;
    const double barDepth = tensionMoment / tensionArea;  // from the centroid
    const double as = greatest - barDepth;
    const double h0 = barDepth - least;
    // Ate: the concrete within 2·as of the tension face.
    StrainPlane strip;
    strip.kappaY = side;
    strip.eps0 = -(greatest - 2.0 * as);
    const StressLaw beyond = StressLaw::Beyond(1.0);
    const double tensionConcrete = core.IntegrateLoops(strip, [&](const CoreLoop&) { return &beyond; }).N;
    result.modulus = modulus;
    result.diameter = sumND2 / sumND;
    result.cover = cover;
    result.teRatio = tensionConcrete > 0.0 ? tensionArea / tensionConcrete : 0.0;
    // A rectangle: its one outline fills the box of its extents.
    double across = 0.0, acrossEnd = 0.0;
    core.Extent(1.0, 0.0, across, acrossEnd);
    const double width = acrossEnd - across;
    const bool rectangle = core.Loops().size() == 1 && core.Loops().front().solid &&
                           std::fabs(core.LoopProperties().area - width * height) <= 1e-9 * width * height;
    // b·h0 with the web width, and with a flange at the tension face
    // (bf − b)·hf.
    const double web = WebWidth(core, side, least, greatest);
    if (web > 0.0) result.webRatio = tensionArea / (web * h0 + FarFlangeExcess(core, side, least, greatest, web));
    const double moment = std::fabs(M);
    const bool plate = input.sect.plateMember;
    if (std::fabs(N) <= HighwayCrackTinyForce) {
        // 6.4.4-2.
        result.stress = moment / (0.87 * tensionArea * h0);
        result.c3 = plate ? 1.15 : 1.0;
        // 8.4.8: cap beams of 2.5 < l/h ≤ 5.
        if (m_edition == HighwayEdition::JTG3362_2018 && capBeam && slenderRatio > 2.5 && slenderRatio <= 5.0) result.c3 = (0.4 * slenderRatio + 1.0) / 3.0;
    } else if (N > 0.0) {
        // 6.4.4-3: σss = Ns·e's / (As·(h0 − a's)) about the bars of the other side.
        if (otherArea <= 0.0) {
            result.status = analyzeUncollected;
            return true;
        }
        const double otherDepth = otherMoment / otherArea;  // ≤ 0, from the centroid
        const double eccentricity = moment / N;
        result.state = eccentricity > -otherDepth ? HighwayCrackLargeTension : HighwayCrackSmallTension;
        result.stress = N * (eccentricity - otherDepth) / (tensionArea * (barDepth - otherDepth));
        result.c3 = 1.1;
    } else {
        const double compression = -N;
        const double eccentricity = moment / compression;
        if (eccentricity / height <= 0.55) {
            result.state = HighwayCrackSmallCompression;
            result.status = HighwayCrackNotApplicable;
            return true;
        }
        // 6.4.4-4 with γ'f = 0: only a rectangle has no compression flange.
        if (!rectangle) {
            result.status = analyzeUncollected;
            return true;
        }
        const bool turned = std::fabs(std::remainder(input.sect.rotation, 180.0)) >= 45.0;
        const double length = turned ? input.sect.lengthZ : input.sect.lengthY;
        double eta = 1.0;
        if (length / height > 14.0) eta = 1.0 + (length / height) * (length / height) * h0 / (4000.0 * eccentricity);
        const double es = eta * eccentricity + barDepth;
        const double arm = std::min(0.87, 0.87 - 0.12 * (h0 / es) * (h0 / es)) * h0;
        result.stress = compression * (es - arm) / (tensionArea * arm);
        result.c3 = 0.9;
    }
    result.status = analyzeSuccess;
    return true;
}

bool HighwayCrackWidth::Analyze(JTG33622018res_crack& record) const {
    record.m_crack = 0.0;
    Result result;
    if (!Compute(record.Nx, record.My, record.capBeam, record.slenderRatio, result)) {
        record.Status = analyzeNotComputed;
        return false;
    }
    record.Status = result.status;
    record.yType = result.state;
    record.zType = HighwayCrackIgnored;
    if (result.status != analyzeSuccess) return true;
    // 6.4.3: c up to 50 mm, ρte within 0.01 … 0.1.
    const double cover = std::min(result.cover, 0.05);
    const double ratio = std::clamp(result.teRatio, 0.01, 0.1);
    record.m_diameter = result.diameter;
    record.m_ratio = result.teRatio;
    record.m_cover = result.cover;
    record.m_stress = result.stress;
    record.m_elast = result.modulus;
    record.m_epson = result.stress / result.modulus;
    record.m_C2 = record.C2;
    record.m_crack = record.C1 * record.C2 * result.c3 * record.m_epson * (cover + result.diameter) / (0.36 + 1.7 * ratio);
    record.m_crackcrd = result.side;
    return true;
}

bool HighwayCrackWidth::Analyze(JTGD622004res_crack& record) const {
    record.m_crack = 0.0;
    Result result;
    if (!Compute(record.Nx, record.My, record.capBeam, record.slenderRatio, result)) {
        record.Status = analyzeNotComputed;
        return false;
    }
    record.yType = result.state;
    record.zType = HighwayCrackIgnored;
    // A section without a web has no ratio to take.
    if (result.status == analyzeSuccess && result.webRatio <= 0.0) result.status = analyzeUncollected;
    record.Status = result.status;
    if (result.status != analyzeSuccess) return true;
    // 6.4.3: ρ within 0.006 … 0.02; the 30 mm of the formula in metres.
    const double ratio = std::clamp(result.webRatio, 0.006, 0.02);
    record.m_diameter = result.diameter;
    record.m_ratio = result.webRatio;
    record.m_cover = result.cover;
    record.m_stress = result.stress;
    record.m_epson = result.stress / result.modulus;
    const double c3 = result.c3;
    record.m_crack = record.C0 * record.C1 * record.C2 * c3 * record.m_epson * (0.030 + result.diameter) / (0.28 + 10.0 * ratio);
    record.m_crackcrd = result.side;
    return true;
}

}  // namespace profiles
