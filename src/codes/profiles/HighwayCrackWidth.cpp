#include "codes/profiles/HighwayCrackWidth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codes/profiles/CSectionBase.h"
#include "codes/profiles/SectionWidths.h"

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
// Shapes of the section record: a solid circle and a ring.
constexpr int HighwayCrackSolidCircle = 5;
constexpr int HighwayCrackRing = 6;
// 6.4.3: C3 by the kind of member.
constexpr double HighwayCrackC3Flexural = 1.0;
constexpr double HighwayCrackC3Plate = 1.15;
constexpr double HighwayCrackC3AxialTension = 1.2;
constexpr double HighwayCrackC3EccentricTension = 1.1;
constexpr double HighwayCrackC3EccentricCompression = 0.9;
constexpr double HighwayCrackC3CircularEccentricCompression = 0.75;
// 6.4.4: z at most 0.87·h0; h'f of the compression flange at most 0.2·h0;
// ηs = 1 for l0/h up to 14; e0/h up to 0.55 needs no check.
constexpr double HighwayCrackLeverLimit = 0.87;
constexpr double HighwayCrackFlangeDepthLimit = 0.2;
constexpr double HighwayCrackSlenderLimit = 14.0;
constexpr double HighwayCrackSmallEccentricity = 0.55;
// Slices of the compression flange's width, and the width over the web's
// that still counts as flange.
constexpr int HighwayCrackFlangeSlices = 200;
constexpr double HighwayCrackFlangeTolerance = 1e-6;

const obj_rbar* HighwayCrackBar(const CSectionInput& input, int id) {
    for (const obj_rbar& bar : input.rbars) {
        if (bar.id == id) return &bar;
    }
    return nullptr;
}

const obj_pbar* HighwayCrackTendon(const CSectionInput& input, int id) {
    for (const obj_pbar& tendon : input.pbars) {
        if (tendon.id == id) return &tendon;
    }
    return nullptr;
}

const obj_mate* HighwayCrackMaterial(const CSectionInput& input, int id) {
    for (const obj_mate& material : input.mates) {
        if (material.id == id) return &material;
    }
    return nullptr;
}

bool HighwayCrackHasBondedTendon(const CSectionInput& input) {
    return std::any_of(input.pbars.begin(), input.pbars.end(), [](const obj_pbar& tendon) { return tendon.bonded; });
}

// One steel part as the width takes it: a bundle of n bars counts as one
// bar of √n·d and a welded cage as 1.3·d; a tendon of n strands of dp as one
// bar of √n·dp (6.4.3). Null for a part the width does not take (a tendon
// not bonded, an external tendon, a duct, or any tendon when the edition's
// formula has none).
struct HighwayCrackPart {
    bool tendon = false;
    double diameter = 0.0;  // m, of one bar as the width counts it
    double count = 0.0;     // bars as the width counts them
};

bool HighwayCrackPartOf(const CSectionInput& input, const CoreSteel& steel, bool withTendons, HighwayCrackPart& part) {
    if (steel.kind == CoreSteel::Bar) {
        const obj_rbar* bar = HighwayCrackBar(input, steel.id);
        const int count = bar ? std::max(bar->number, 1) : 1;
        const int group = bar ? std::max(bar->group, 1) : 1;
        part.tendon = false;
        part.diameter = steel.diameter * std::sqrt(static_cast<double>(group));
        if (bar && bar->weldedCage) part.diameter *= 1.3;
        part.count = static_cast<double>(count) / group;
        return true;
    }
    if (steel.kind != CoreSteel::Tendon || !withTendons) return false;
    const obj_pbar* tendon = HighwayCrackTendon(input, steel.id);
    if (!tendon || !tendon->bonded) return false;
    part.tendon = true;
    part.diameter = steel.diameter * std::sqrt(static_cast<double>(std::max(tendon->strands, 1)));
    part.count = std::max(tendon->number, 1);
    return true;
}

// Half the width of the part for its cover (m): a bar's own radius, a
// tendon's that of its equivalent bar.
double HighwayCrackHalfWidth(const CoreSteel& steel, const HighwayCrackPart& part) {
    return (part.tendon ? part.diameter : steel.diameter) / 2.0;
}

// The tension steel As + Ap gathered part by part: its area (m²), first
// moment about the reference (m³, levels toward the tension face), the sums
// of the equivalent diameter de = Σn·d² / Σn·d, the cover (m) of the
// outermost bar and the bars' modulus (Pa); the tendons' cover and modulus
// only serve a section without bars.
struct HighwayCrackSteel {
    double area = 0.0;
    double moment = 0.0;
    double sumND = 0.0;
    double sumND2 = 0.0;
    double barCover = 1e30;
    double tendonCover = 1e30;
    double barModulus = 0.0;
    double tendonModulus = 0.0;

    void Add(const CSectionInput& input, const CoreSteel& steel, const HighwayCrackPart& part, double level,
             double cover) {
        area += steel.area;
        moment += steel.area * level;
        sumND += part.count * part.diameter;
        sumND2 += part.count * part.diameter * part.diameter;
        double& least = part.tendon ? tendonCover : barCover;
        least = std::min(least, cover);
        double& modulus = part.tendon ? tendonModulus : barModulus;
        if (modulus <= 0.0) {
            const obj_mate* material = HighwayCrackMaterial(input, steel.matId);
            if (material) modulus = material->E;
        }
    }
    double Level() const { return moment / area; }
    double Diameter() const { return sumND2 / sumND; }
    double Cover() const { return barCover < 1e30 ? barCover : tendonCover; }
    double Modulus() const { return barModulus > 0.0 ? barModulus : tendonModulus; }
};

// (b'f − b)·h'f of the flange at the compression face (least), h'f taken
// to the first level where the width comes down to the web's and at most
// depth (m²).
double HighwayCrackCompressionFlange(const SectionCore& core, double side, double least, double depth, double web) {
    const double step = depth / HighwayCrackFlangeSlices;
    double excess = 0.0;
    for (int slice = 0; slice < HighwayCrackFlangeSlices; ++slice) {
        const double low = least + slice * step;
        const double width = SliceWidth(core, side, low, low + step);
        if (width <= web * (1.0 + HighwayCrackFlangeTolerance)) break;
        excess += (width - web) * step;
    }
    return excess;
}

// 6.4.4: z = [0.87 − 0.12·(1 − γ'f)·(h0/e)²]·h0, at most 0.87·h0 (m).
double HighwayCrackLever(double h0, double eccentricity, double flangeRatio) {
    const double ratio = h0 / eccentricity;
    return std::min(HighwayCrackLeverLimit, HighwayCrackLeverLimit - 0.12 * (1.0 - flangeRatio) * ratio * ratio) * h0;
}

// 6.4.4: ηs = 1 + (l0/h)²·h0 / (4000·e0) for l0/h above 14 (lengths in m).
double HighwayCrackAmplification(double length, double height, double h0, double eccentricity) {
    const double slenderness = length / height;
    if (slenderness <= HighwayCrackSlenderLimit) return 1.0;
    return 1.0 + slenderness * slenderness * h0 / (4000.0 * eccentricity);
}

// The member's effective length in the plane (m).
double HighwayCrackLength(const CSectionInput& input) {
    const bool turned = std::fabs(std::remainder(input.sect.rotation, 180.0)) >= 45.0;
    return turned ? input.sect.lengthZ : input.sect.lengthY;
}

// A solid circular section in eccentric compression, 6.4.5 as published:
// with As all the bars, r the radius, rs the radius of the bar ring and
// as = r − rs, t = ηs·e0/r, ηs with h = 2r and h0 = r + rs,
//   σss = 0.6·(t − 0.1)³ / [(0.45 + 0.26·rs/r)·(t + 0.2)²] · Ns/As,
//   ρte = β·As / [π·(r² − (r − 2·as)²)], β = (0.4 + 2.5·ρ)·(1 + 0.353/t²),
//   ρ = As / (π·r²).
// C3 is that of a circular section in eccentric compression, 0.75.
bool HighwayCrackCircular(const CSectionInput& input, const SectionCore& core, double N, double M,
                        HighwayCrackWidth::Result& result) {
    if (input.shap.kind == HighwayCrackRing) {
        result.status = analyzeCrackRingSection;
        return true;
    }
    if (HighwayCrackHasBondedTendon(input)) {
        result.status = analyzeCrackCircleTendons;
        return true;
    }
    if (N > -HighwayCrackTinyForce) {
        result.status = analyzeCrackCircleNotCompressed;
        return true;
    }
    const double side = M > 0.0 ? 1.0 : -1.0;
    result.side = side;
    result.state = HighwayCrackLargeCompression;
    double least = 0.0, greatest = 0.0;
    core.Extent(0.0, 1.0, least, greatest);
    const double radius = (greatest - least) / 2.0;
    const CorePoint& centre = core.Reference();
    HighwayCrackSteel bars;
    double ringMoment = 0.0;
    for (const CoreSteel& steel : core.Steels()) {
        HighwayCrackPart part;
        if (!HighwayCrackPartOf(input, steel, false, part)) continue;
        const double distance = std::hypot(steel.point.y - centre.y, steel.point.z - centre.z);
        bars.Add(input, steel, part, distance, radius - distance - HighwayCrackHalfWidth(steel, part));
        ringMoment += steel.area * distance;
    }
    if (bars.area <= 0.0 || bars.sumND <= 0.0) {
        result.status = HighwayCrackNoTensionBar;
        return true;
    }
    if (bars.Modulus() <= 0.0 || radius <= 0.0) return false;
    const double ring = ringMoment / bars.area;
    const double edge = radius - ring;  // as
    const double compression = -N;
    const double eccentricity = std::fabs(M) / compression;
    const double eta = HighwayCrackAmplification(HighwayCrackLength(input), 2.0 * radius, radius + ring, eccentricity);
    const double t = eta * eccentricity / radius;
    const double stress = 0.6 * std::pow(t - 0.1, 3) / ((0.45 + 0.26 * ring / radius) * (t + 0.2) * (t + 0.2)) *
                          compression / bars.area;
    const double rho = bars.area / (std::numbers::pi * radius * radius);
    const double beta = (0.4 + 2.5 * rho) * (1.0 + 0.353 / (t * t));
    const double inner = std::max(radius - 2.0 * edge, 0.0);
    result.stress = std::max(stress, 0.0);
    result.modulus = bars.Modulus();
    result.diameter = bars.Diameter();
    result.cover = bars.Cover();
    result.teRatio = beta * bars.area / (std::numbers::pi * (radius * radius - inner * inner));
    result.c3 = HighwayCrackC3CircularEccentricCompression;
    result.status = analyzeSuccess;
    return true;
}

// Axial tension, 6.4.4: σss = Ns / As with As all the bars (and bonded
// tendons); both faces crack. Ate is the whole section (the published
// transcription's reading of 6.4.3); c is the least cover of a bar to
// either face of the plane.
bool HighwayCrackAxialTension(const CSectionInput& input, const SectionCore& core, double N, bool withTendons,
                              HighwayCrackWidth::Result& result) {
    result.state = HighwayCrackTension;
    result.side = 0.0;
    double least = 0.0, greatest = 0.0;
    core.Extent(0.0, 1.0, least, greatest);
    const double refZ = core.Reference().z;
    HighwayCrackSteel steel;
    for (const CoreSteel& part : core.Steels()) {
        HighwayCrackPart counted;
        if (!HighwayCrackPartOf(input, part, withTendons, counted)) continue;
        const double level = part.point.z - refZ;
        steel.Add(input, part, counted, level, std::min(greatest - level, level - least) - HighwayCrackHalfWidth(part, counted));
    }
    if (steel.area <= 0.0 || steel.sumND <= 0.0) {
        result.status = HighwayCrackNoTensionBar;
        return true;
    }
    if (steel.Modulus() <= 0.0) return false;
    result.stress = N / steel.area;
    result.modulus = steel.Modulus();
    result.diameter = steel.Diameter();
    result.cover = steel.Cover();
    result.teRatio = steel.area / core.LoopProperties().area;
    result.c3 = HighwayCrackC3AxialTension;
    result.status = analyzeSuccess;
    return true;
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
    const bool modern = m_edition == HighwayEdition::JTG3362_2018;
    const bool circular = input.shap.kind == HighwayCrackSolidCircle || input.shap.kind == HighwayCrackRing;
    // The 2004 edition's formulas for prestressed members, axial tension
    // and circular sections are not carried.
    if (!modern && (!input.pbars.empty() || noMoment || circular)) {
        result.status = analyzeUncollected;
        return true;
    }
    if (circular) return HighwayCrackCircular(input, core, N, M, result);
    // Bonded tendons count with the bars (As + Ap). The forces the engine
    // receives hold the prestress's effects, primary and secondary, as the
    // stage sums carry them: the member is then in eccentric compression
    // about the steel's resultant under Np, which is the 2018 formula of a
    // partially prestressed member with the effective force in place of
    // Np0 (a little less, so σss comes out a little larger).
    const bool prestressed = modern && HighwayCrackHasBondedTendon(input);
    if (noMoment) return HighwayCrackAxialTension(input, core, N, modern, result);
    const double side = M > 0.0 ? 1.0 : -1.0;
    result.side = side;
    double least = 0.0, greatest = 0.0;
    core.Extent(0.0, side, least, greatest);
    const double height = greatest - least;
    const double refZ = core.Reference().z;
    // Tension steel: that on the tension side of the centroid; the other
    // bars are the compression (or less-tensioned) bars.
    HighwayCrackSteel tension;
    double otherArea = 0.0, otherMoment = 0.0;
    for (const CoreSteel& steel : core.Steels()) {
        HighwayCrackPart part;
        if (!HighwayCrackPartOf(input, steel, prestressed, part)) continue;
        const double position = side * (steel.point.z - refZ);
        if (position <= 0.0) {
            if (part.tendon) continue;
            otherArea += steel.area;
            otherMoment += steel.area * position;
            continue;
        }
        tension.Add(input, steel, part, position, greatest - position - HighwayCrackHalfWidth(steel, part));
    }
    result.state = N > HighwayCrackTinyForce ? HighwayCrackLargeTension
                                             : (N < -HighwayCrackTinyForce ? HighwayCrackLargeCompression : HighwayCrackBending);
    if (tension.area <= 0.0 || tension.sumND <= 0.0) {
        result.status = HighwayCrackNoTensionBar;
        return true;
    }
    const double modulus = tension.Modulus();
    if (modulus <= 0.0) return false;
    const double tensionArea = tension.area;
    const double barDepth = tension.Level();  // from the centroid
    const double as = greatest - barDepth;
    const double h0 = barDepth - least;
    // Ate: the concrete within 2·as of the tension face.
    StrainPlane strip;
    strip.kappaY = side;
    strip.eps0 = -(greatest - 2.0 * as);
    const StressLaw beyond = StressLaw::Beyond(1.0);
    const double tensionConcrete = core.IntegrateLoops(strip, [&](const CoreLoop&) { return &beyond; }).N;
    result.modulus = modulus;
    result.diameter = tension.Diameter();
    result.cover = tension.Cover();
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
    const double flexuralC3 = plate ? HighwayCrackC3Plate : HighwayCrackC3Flexural;
    if (std::fabs(N) <= HighwayCrackTinyForce) {
        // 6.4.4-2.
        result.stress = moment / (0.87 * tensionArea * h0);
        result.c3 = flexuralC3;
        // 8.4.8: cap beams of 2.5 < l/h ≤ 5.
        if (modern && capBeam && slenderRatio > 2.5 && slenderRatio <= 5.0) result.c3 = (0.4 * slenderRatio + 1.0) / 3.0;
    } else if (N > 0.0) {
        // 6.4.4-3: σss = Ns·e's / (As·(h0 − a's)) about the bars of the other side.
        if (otherArea <= 0.0) {
            result.status = analyzeCrackNoFarBars;
            return true;
        }
        const double otherDepth = otherMoment / otherArea;  // ≤ 0, from the centroid
        const double eccentricity = moment / N;
        result.state = eccentricity > -otherDepth ? HighwayCrackLargeTension : HighwayCrackSmallTension;
        result.stress = N * (eccentricity - otherDepth) / (tensionArea * (barDepth - otherDepth));
        result.c3 = HighwayCrackC3EccentricTension;
    } else {
        const double compression = -N;
        const double eccentricity = moment / compression;
        // The exemption of small eccentricities is one of compression
        // members; a prestressed flexural member's force is its prestress.
        if (!prestressed && eccentricity / height <= HighwayCrackSmallEccentricity) {
            result.state = HighwayCrackSmallCompression;
            result.status = HighwayCrackNotApplicable;
            return true;
        }
        // The 2004 edition is carried for rectangles alone (γ'f = 0).
        if (!modern && !rectangle) {
            result.status = analyzeUncollected;
            return true;
        }
        // 6.4.4-4 and -5: γ'f = (b'f − b)·h'f / (b·h0) of the flange at the
        // compression face, h'f at most 0.2·h0.
        const double flangeDepth = std::min(HighwayCrackFlangeDepthLimit * h0, height);
        const double flangeRatio =
            modern && web > 0.0 ? HighwayCrackCompressionFlange(core, side, least, flangeDepth, web) / (web * h0) : 0.0;
        const double eta =
            prestressed ? 1.0 : HighwayCrackAmplification(HighwayCrackLength(input), height, h0, eccentricity);
        const double es = eta * eccentricity + barDepth;
        const double arm = HighwayCrackLever(h0, es, flangeRatio);
        // Steel that the force keeps in compression opens no crack.
        result.stress = std::max(compression * (es - arm) / (tensionArea * arm), 0.0);
        result.c3 = prestressed ? flexuralC3 : HighwayCrackC3EccentricCompression;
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
    // 6.4.3: the printed code's denominator 0.36 + 1.7·ρte; the public
    // transcription reads 0.30 + 1.4·ρte, a typing error kept out.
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
