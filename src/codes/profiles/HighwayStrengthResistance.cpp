// The ultimate resistance of a section: its strain plane under a design
// force, the crossings of the resistance curve at the design axial force,
// and the biaxial resistance on the ultimate surface.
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

bool HighwayStrength::Ultimate(HighwayUltimateRecord& record) {
    record.status = analyzeSuccess;
    record.height.clear();
    record.phi.clear();
    record.isoverrein.clear();
    record.capacity.clear();
    const double rotation = record.is2Dcheck ? m_section.GetInput().sect.rotation : 0.0;
    if (!Prepare(rotation, (record.option & StrengthOptionStandardValues) != 0)) {
        record.status = analyzeNotComputed;
        return true;
    }
    record.phi = {ReductionAbout(true), ReductionAbout(false)};
    record.Nstability = AxialCompressionLimit();
    if (record.is2Dcheck) {
        PlaneResistance(record);
    } else {
        BiaxialResistance(record);
    }
    return true;
}

void HighwayStrength::PlaneResistance(HighwayUltimateRecord& record) {
    // The plane moment is the core's My: about the section's own z axis
    // when the section is turned by 90.
    const bool ownY = std::fabs(std::remainder(m_rotation, 180.0)) < 45.0;
    double eta = 1.0, etaOther = 1.0;
    AmplificationFigures figures;
    const double designM = AmplifiedMoment(record.Nx, record.My, true, ownY, -1.0, eta, &figures);
    record.etaE0 = figures.e0;
    record.etaH = figures.h;
    record.etaH0 = figures.h0;
    if (ownY) AmplifiedMoment(record.Nx, record.Mz, false, false, -1.0, etaOther);
    record.etay = ownY ? eta : 1.0;
    record.etaz = ownY ? etaOther : eta;
    PlaneResistanceUnder(record, designM, ownY);
}

bool HighwayStrength::ChooseCrossings(std::vector<PlaneCrossing>& crossings, PlaneCrossing& positive,
                                      PlaneCrossing& negative) {
    positive = negative = PlaneCrossing{};
    std::sort(crossings.begin(), crossings.end(),
              [](const PlaneCrossing& a, const PlaneCrossing& b) { return a.lambda < b.lambda; });
    // A sample on the line is met from both directions' curves (the ends
    // of the curves are shared): one crossing.
    double largest = 0.0;
    for (const PlaneCrossing& crossing : crossings) largest = std::max(largest, std::fabs(crossing.lambda));
    const double same = 1e-9 * (1.0 + largest);
    crossings.erase(std::unique(crossings.begin(), crossings.end(),
                                [same](const PlaneCrossing& a, const PlaneCrossing& b) {
                                    return std::fabs(a.lambda - b.lambda) <= same;
                                }),
                    crossings.end());
    if (crossings.empty()) return true;
    const auto firstAhead = std::find_if(crossings.begin(), crossings.end(),
                                         [](const PlaneCrossing& crossing) { return crossing.lambda >= 0.0; });
    if (firstAhead != crossings.begin() && firstAhead != crossings.end()) {
        positive = *firstAhead;
        negative = *(firstAhead - 1);
        return true;
    }
    // The base lies outside the curve: a T-beam with tendons alone, whose
    // prestrain keeps the tendons in tension when the web's bottom crushes,
    // resists no hogging moment at N = 0 and needs a least sagging one.
    if (crossings.size() < 2) return false;
    if (firstAhead == crossings.begin()) {
        negative = crossings[0];
        positive = crossings[1];
    } else {
        positive = crossings[crossings.size() - 1];
        negative = crossings[crossings.size() - 2];
    }
    return true;
}

void HighwayStrength::PlaneResistanceUnder(HighwayUltimateRecord& record, double designM, bool ownY) {
    bool axialFree = (record.option & StrengthOptionAxialFree) != 0;
    bool momentFree = (record.option & StrengthOptionMomentYFree) != 0;
    if (!axialFree && !momentFree) momentFree = true;
    const double designN = record.Nx;
    // The line base + λ·e through the design force.
    double baseN = axialFree ? 0.0 : designN;
    double baseM = momentFree ? 0.0 : designM;
    double eN = axialFree ? designN : 0.0;
    double eM = momentFree ? designM : 0.0;
    double designLambda = 1.0;
    if (std::fabs(eN) <= HighwayStrengthTinyForce && std::fabs(eM) <= HighwayStrengthTinyForce) {
        // No free design force: the points lie along the free component,
        // a sagging moment (or compression) first.
        eN = momentFree ? 0.0 : -1.0;
        eM = momentFree ? -1.0 : 0.0;
        designLambda = 0.0;
    }
    const double eSquare = eN * eN + eM * eM;
    const double capN = AxialCompressionLimit();

    // Crossings of the line with the curves of both directions.
    using Crossing = PlaneCrossing;
    std::vector<Crossing> crossings;
    auto keep = [&](const PlanePoint& found) {
        const double lambda = ((found.forces.N - baseN) * eN + (found.forces.My - baseM) * eM) / eSquare;
        crossings.push_back({true, lambda, found});
    };
    double least = 0.0, greatest = 0.0;
    m_core.Extent(0.0, 1.0, least, greatest);
    // A sample this close to the line lies on it (the ends of a symmetric
    // section's curve, whose moments vanish but for rounding).
    const double onLine = 1e-9 * std::sqrt(eSquare) * (std::fabs(capN) + std::fabs(TensionResistance())) *
                          (1.0 + greatest - least);
    for (double nz : {1.0, -1.0}) {
        auto side = [&](const PlanePoint& p) {
            return eN * (p.forces.My - baseM) - eM * (p.forces.N - baseN);
        };
        PlanePoint previous = Evaluate(0.0, nz, 0.0);
        if (std::fabs(side(previous)) <= onLine) keep(previous);
        for (int i = 1; i <= HighwayStrengthGrid; ++i) {
            const PlanePoint current = Evaluate(0.0, nz, static_cast<double>(i) / HighwayStrengthGrid);
            const double a = side(previous);
            const double b = side(current);
            if (std::fabs(b) <= onLine) {
                keep(current);
            } else if (std::fabs(a) > onLine && ((a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0))) {
                double low = previous.t, high = current.t;
                const bool rising = a < b;
                for (int k = 0; k < HighwayStrengthBisections; ++k) {
                    const double middle = 0.5 * (low + high);
                    const double value = side(Evaluate(0.0, nz, middle));
                    if ((value < 0.0) == rising) {
                        low = middle;
                    } else {
                        high = middle;
                    }
                }
                keep(Evaluate(0.0, nz, 0.5 * (low + high)));
            }
            previous = current;
        }
    }

    Crossing positive, negative;
    const bool oneCrossing = !ChooseCrossings(crossings, positive, negative);

    // The axial compression limit cuts the curve.
    const bool baseFeasible = baseN >= capN;
    auto limitByCap = [&](Crossing& crossing) {
        if (!crossing.found) return;
        if (baseN + crossing.lambda * eN >= capN) return;
        if (std::fabs(eN) <= 0.0) {
            crossing.found = false;
            return;
        }
        crossing.lambda = (capN - baseN) / eN;
        PlanePoint& point = crossing.point;
        point.forces.N = capN;
        point.forces.My = baseM + crossing.lambda * eM;
        point.forces.Mz = 0.0;
    };
    limitByCap(positive);
    limitByCap(negative);

    // Below x = 2a′ the compression resultant is taken at the compression
    // bars, so the moment is that of the tension steel about them (5.2.4 in
    // bending, 5.3.6 in eccentric compression, 5.4.3 in eccentric tension):
    // for rectangular, T and I sections only, a circle's bar ring being in
    // its own formula. Cap beams with 2.5 < l/h ≤ 5 bent under a held axial
    // force take the lever arm z = (0.75 + 0.05·l/h)(h0 − 0.5x) (8.4.2,
    // 8.4.3).
    const bool capBeam = !axialFree && record.slenderRatio > 2.5 && record.slenderRatio <= 5.0;
    const bool circular = Circular();
    auto bySteelLever = [&](Crossing& crossing) {
        if (!crossing.found) return;
        PlanePoint& point = crossing.point;
        // The tension end has no compression zone: every steel yields in
        // tension (5.4.1), the bars at the centroid included.
        if (point.t >= 1.0) return;
        double h0 = 0.0, compressionDepth = 0.0, compressionArea = 0.0, tension = 0.0, tensionPosition = 0.0;
        SideSteel(point.ny, point.nz, h0, compressionDepth, compressionArea, tension, tensionPosition);
        if (tension <= 0.0) return;
        double least = 0.0, greatest = 0.0;
        m_core.Extent(point.ny, point.nz, least, greatest);
        if (capBeam) {
            point.forces.My = -point.nz * tension * (0.75 + 0.05 * record.slenderRatio) * (h0 - 0.5 * point.x);
            point.forces.Mz = 0.0;
            crossing.lambda = eM != 0.0 ? (point.forces.My - baseM) / eM : crossing.lambda;
            return;
        }
        if (circular || compressionArea <= 0.0 || point.x >= 2.0 * compressionDepth) return;
        // The moment about the centroid of the tension steel T at its level
        // vT and of the compression N − T at the bars' level v′:
        // My = nz·(T·vT + (N − T)·v′), met by the line N = baseN + λ·eN,
        // My = baseM + λ·eM.
        const double barLevel = greatest - compressionDepth;
        const double denominator = eM - point.nz * barLevel * eN;
        if (std::fabs(denominator) <= 0.0) return;
        const double lambda =
            (point.nz * (tension * (tensionPosition - barLevel) + barLevel * baseN) - baseM) / denominator;
        if ((lambda < 0.0) != (crossing.lambda < 0.0)) return;
        crossing.lambda = lambda;
        point.forces.N = baseN + lambda * eN;
        point.forces.My = baseM + lambda * eM;
        point.forces.Mz = 0.0;
    };
    bySteelLever(positive);
    bySteelLever(negative);

    if (baseFeasible && oneCrossing) {
        // The line touches the curve once: the resistance on its other side
        // is unknown, and neither a pass nor a failure may be told.
        record.status = analyzeStrengthOneCrossing;
        record.isfailure = false;
        record.capacity.clear();
        record.height.clear();
        record.isoverrein.clear();
        return;
    }
    if (!baseFeasible || !positive.found || !negative.found) {
        record.isfailure = true;
        record.capacity = {baseN, baseM, 0.0, baseN, baseM, 0.0};
        record.height = {0.0, 0.0};
        record.isoverrein = {false, false};
        record.ytype = record.ztype = 1;
        return;
    }
    const double tolerance = 1e-9;
    record.isfailure = !(negative.lambda <= designLambda + tolerance && designLambda <= positive.lambda + tolerance);
    const SectionForces& p1 = positive.point.forces;
    const SectionForces& p2 = negative.point.forces;
    record.capacity = {p1.N, p1.My, p1.Mz, p2.N, p2.My, p2.Mz};
    record.height = {positive.point.x, negative.point.x};

    double h0 = 0.0, compressionDepth = 0.0, compressionArea = 0.0, tension = 0.0, tensionPosition = 0.0;
    SideSteel(negative.point.ny, negative.point.nz, h0, compressionDepth, compressionArea, tension, tensionPosition);
    const double h0Second = h0;
    SideSteel(positive.point.ny, positive.point.nz, h0, compressionDepth, compressionArea, tension, tensionPosition);
    record.h0 = h0;
    const double xiFirst = XiLimit(positive.point.ny, positive.point.nz);
    const double xiSecond = XiLimit(negative.point.ny, negative.point.nz);
    record.isoverrein = {positive.point.x > xiFirst * h0 + 1e-12, negative.point.x > xiSecond * h0Second + 1e-12};
    // A tension force acts outside the bars beyond their distance from the centroid.
    const double barsDistance = std::fabs(tensionPosition);
    const int state = ForceState(designN, designM, positive.point.x, xiFirst * h0, barsDistance);
    record.ytype = ownY ? state : 1;
    record.ztype = ownY ? 1 : state;
    FillSteelState(positive.point, record);
}

double HighwayStrength::MomentResistanceAt(double N, double dMy, double dMz, PlanePoint* found) const {
    struct Sample {
        double angle;
        PlanePoint point;
    };
    std::vector<Sample> samples;
    for (int j = 0; j < HighwayStrengthDirections; ++j) {
        const double angle = 2.0 * std::numbers::pi * j / HighwayStrengthDirections;
        PlanePoint point;
        if (!SolveAtAxialForce(std::cos(angle), std::sin(angle), N, point)) return -1.0;
        samples.push_back({angle, point});
    }
    auto cross = [dMy, dMz](const PlanePoint& p) { return dMy * p.forces.Mz - dMz * p.forces.My; };
    auto along = [dMy, dMz](const PlanePoint& p) { return dMy * p.forces.My + dMz * p.forces.Mz; };
    double best = -1.0;
    PlanePoint bestPoint;
    for (std::size_t j = 0; j < samples.size(); ++j) {
        const Sample& a = samples[j];
        const Sample& b = samples[(j + 1) % samples.size()];
        const double ca = cross(a.point);
        const double cb = cross(b.point);
        if (!((ca <= 0.0 && cb >= 0.0) || (ca >= 0.0 && cb <= 0.0))) continue;
        if (along(a.point) <= 0.0 && along(b.point) <= 0.0) continue;
        const double high =
            j + 1 == samples.size() ? a.angle + 2.0 * std::numbers::pi / HighwayStrengthDirections : b.angle;
        // A direction whose axial force cannot be reached ends the search:
        // its zero stops the root search, which then counts for nothing.
        bool solved = true;
        auto turn = [&](double angle) {
            PlanePoint trial;
            solved = solved && SolveAtAxialForce(std::cos(angle), std::sin(angle), N, trial);
            return solved ? cross(trial) : 0.0;
        };
        const double angle = HighwayStrengthRoot(turn, a.angle, high, ca, cb);
        PlanePoint point;
        if (!solved || !SolveAtAxialForce(std::cos(angle), std::sin(angle), N, point)) return -1.0;
        const double resistance = along(point);
        if (resistance > best) {
            best = resistance;
            bestPoint = point;
        }
    }
    if (best < 0.0) {
        for (const Sample& sample : samples) {
            if (along(sample.point) > best) {
                best = along(sample.point);
                bestPoint = sample.point;
            }
        }
    }
    if (found) *found = bestPoint;
    return best;
}

double HighwayStrength::SurfaceMargin(const SectionForces& point) const {
    if (point.N < AxialCompressionLimit() || point.N > TensionResistance()) return -1.0;
    const double moment = std::hypot(point.My, point.Mz);
    if (moment <= HighwayStrengthTinyForce) return 1.0;
    const double resistance = MomentResistanceAt(point.N, point.My / moment, point.Mz / moment, nullptr);
    return resistance < 0.0 ? -1.0 : resistance - moment;
}

void HighwayStrength::BiaxialResistance(HighwayUltimateRecord& record) {
    // Each axis of a slender column with a moment carries at least its
    // least eccentricity; an axis without moment is not eccentric (5.3.10:
    // that plane is checked as an axial member, with φ), so both its sides
    // give the same search.
    const bool zeroY = std::fabs(record.My) <= HighwayStrengthNoMoment;
    const bool zeroZ = std::fabs(record.Mz) <= HighwayStrengthNoMoment;
    HighwayUltimateRecord governing;
    bool found = false;
    for (const double signY : {-1.0, 1.0}) {
        if (signY > 0.0 && !zeroY) continue;
        for (const double signZ : {-1.0, 1.0}) {
            if (signZ > 0.0 && !zeroZ) continue;
            HighwayUltimateRecord trial = record;
            const SectionForces design{
                record.Nx, AmplifiedMoment(record.Nx, record.My, true, true, signY, trial.etay),
                AmplifiedMoment(record.Nx, record.Mz, false, false, signZ, trial.etaz)};
            // Sides that give the same moments (no amplification) need no
            // second search.
            if ((signY > 0.0 && trial.etay == 1.0) || (signZ > 0.0 && trial.etaz == 1.0)) continue;
            BiaxialResistanceUnder(trial, design);
            if (!found || (trial.isfailure && !governing.isfailure)) governing = trial;
            found = true;
        }
    }
    record = governing;
}

void HighwayStrength::BiaxialResistanceUnder(HighwayUltimateRecord& record, const SectionForces& design) {
    const bool axialFree = (record.option & StrengthOptionAxialFree) != 0;
    bool myFree = (record.option & StrengthOptionMomentYFree) != 0;
    bool mzFree = (record.option & StrengthOptionMomentZFree) != 0;
    if (!axialFree && !myFree && !mzFree) myFree = mzFree = true;
    SectionForces base{axialFree ? 0.0 : design.N, myFree ? 0.0 : design.My, mzFree ? 0.0 : design.Mz};
    SectionForces e{axialFree ? design.N : 0.0, myFree ? design.My : 0.0, mzFree ? design.Mz : 0.0};
    double designLambda = 1.0;
    if (std::fabs(e.N) + std::fabs(e.My) + std::fabs(e.Mz) <= HighwayStrengthTinyForce) {
        e = SectionForces{};
        if (myFree) {
            e.My = -1.0;
        } else if (mzFree) {
            e.Mz = -1.0;
        } else {
            e.N = -1.0;
        }
        designLambda = 0.0;
    }
    auto at = [&](double lambda) {
        return SectionForces{base.N + lambda * e.N, base.My + lambda * e.My, base.Mz + lambda * e.Mz};
    };
    const bool baseInside = SurfaceMargin(base) >= 0.0;
    double least = 0.0, greatest = 0.0;
    m_core.Extent(0.0, 1.0, least, greatest);
    const double scale = (std::fabs(AxialCompressionLimit()) + std::fabs(TensionResistance())) *
                         std::max(1.0, greatest - least);
    // The algorithm record bounds the search: its iteration limit the
    // evaluations of the root search along the line, its equilibrium
    // tolerance the share by which the design force may pass the resistance.
    const obj_algr& algr = m_section.GetInput().algr;
    const auto steps = static_cast<std::uintmax_t>(
        algr.maxNumericalIterations > 0 ? std::clamp(algr.maxNumericalIterations, 20, 200) : 45);
    const double tolerance = algr.equilibriumTolerance > 0.0 ? algr.equilibriumTolerance : 1e-6;
    // At a held axial force without held moments the line is a ray of the
    // moment plane from the axis: it leaves the surface at the resistance in
    // its direction, which one search gives.
    const bool ray = e.N == 0.0 && base.My == 0.0 && base.Mz == 0.0;
    auto boundary = [&](double sign) {
        const double size = std::sqrt(e.N * e.N + e.My * e.My + e.Mz * e.Mz);
        if (ray) {
            const double resistance = MomentResistanceAt(base.N, sign * e.My / size, sign * e.Mz / size, nullptr);
            return resistance > 0.0 ? sign * resistance / size : 0.0;
        }
        // The axial limit that the line meets on this side ends it: beyond
        // it every point is outside, so the search stays this side of it,
        // where the margin is continuous.
        double limit = std::numeric_limits<double>::infinity();
        if (e.N != 0.0) {
            const double reached = sign * e.N < 0.0 ? AxialCompressionLimit() : TensionResistance();
            limit = std::fabs((reached - base.N) / e.N);
        }
        auto margin = [&](double lambda) { return SurfaceMargin(at(lambda)); };
        double inside = 0.0;
        double marginInside = margin(inside);
        double outside = sign * std::min(std::max(designLambda, 1.0), limit);
        double marginOutside = margin(outside);
        for (int i = 0; i < 80 && marginOutside >= 0.0 && std::fabs(outside) < limit; ++i) {
            inside = outside;
            marginInside = marginOutside;
            outside = sign * std::min(2.0 * std::fabs(outside), limit);
            if (std::fabs(outside) * size > 1e3 * scale) break;
            marginOutside = margin(outside);
        }
        if (marginOutside >= 0.0) return outside;
        return HighwayStrengthRoot(margin, inside, outside, marginInside, marginOutside, steps);
    };
    if (!baseInside) {
        record.isfailure = true;
        record.capacity = {base.N, base.My, base.Mz, base.N, base.My, base.Mz};
        record.height = {0.0, 0.0};
        record.isoverrein = {false, false};
        record.ytype = record.ztype = 1;
        return;
    }
    const double upper = boundary(1.0);
    const double lower = boundary(-1.0);
    record.isfailure = !(lower <= designLambda + tolerance && designLambda <= upper + tolerance);
    const SectionForces p1 = at(upper);
    const SectionForces p2 = at(lower);
    record.capacity = {p1.N, p1.My, p1.Mz, p2.N, p2.My, p2.Mz};

    PlanePoint first, second;
    const double m1 = std::hypot(p1.My, p1.Mz);
    const double m2 = std::hypot(p2.My, p2.Mz);
    if (m1 > HighwayStrengthTinyForce) MomentResistanceAt(p1.N, p1.My / m1, p1.Mz / m1, &first);
    if (m2 > HighwayStrengthTinyForce) MomentResistanceAt(p2.N, p2.My / m2, p2.Mz / m2, &second);
    record.height = {first.x, second.x};
    double h0 = 0.0, compressionDepth = 0.0, compressionArea = 0.0, tension = 0.0, tensionPosition = 0.0;
    SideSteel(first.ny, first.nz, h0, compressionDepth, compressionArea, tension, tensionPosition);
    record.h0 = h0;
    const double xi = XiLimit(first.ny, first.nz);
    record.isoverrein = {first.x > xi * h0 + 1e-12, second.x > xi * h0 + 1e-12};
    record.ytype = ForceState(design.N, design.My, first.x, xi * h0, std::fabs(tensionPosition));
    record.ztype = ForceState(design.N, design.Mz, first.x, xi * h0, std::fabs(tensionPosition));
    FillSteelState(first, record);
}

}  // namespace profiles
