// The path of the staged creep and shrinkage cases: the stage solver's
// creep and shrinkage (solver::StageCreepShrinkage), called as the stage
// loop calls it: each stage's frame in N and m, the permanent loads solved
// on the frame of the stage that applies them and handed over as sustained
// increments on their day, then the stage's duration solved on the frame
// of the stage that follows (the joint made). The clock runs in days from
// the first loading; a concrete's age is the clock less its casting day.
//
// The family's "girder" gives the members: span (m), elements per span,
// EA (N) and EIy (N·m²). A row gives its structure, its load, its creep
// law and its ages, and the field read:
//   "two spans"   two simple spans made continuous over the middle
//                 support; "pier moment", kN·m;
//   "cantilevers" two cantilevers of half a span, clamped at the piers and
//                 closed at mid-span; "closure moment", kN·m;
//   "simple span" one simply supported span; "deflection" at mid-span, mm
//                 (up positive), and "mid-span moment", kN·m.
// Loads: "self-weight" (w, kN/m, downwards), "prestress" (the primary
// moment of a straight tendon, kN·m, hogging negative, as a couple at each
// span end), "none". The creep law: "dischinger" (φ(t, τ) = Φ(t) − Φ(τ),
// Φ(t) = φ∞·(1 − e^(−t/T))), or "code" (JTG 3362-2018 Annex C, the stage
// solver's own functions, with the row's grade, notional thickness and
// humidity). The value read is the sum of the shrinkage and creep cases of
// both stages, before the joint and after it.
#include <json/value.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/FrameSolver.h"
#include "analysis/StageCreepShrinkage.h"
#include "verification/VerificationCases.h"

namespace verification {

namespace {

using solver::CreepConcrete;
using solver::CreepLaws;
using solver::FrameModel;
using solver::LoadCaseResult;

constexpr int kStagedDz = 2, kStagedMy = 4;
constexpr double kStagedKilo = 1000.0;

Computed StagedValue(double value) { return {true, value, {}}; }
Computed StagedNotComputed(const std::string& why) { return {false, 0.0, why}; }

struct CreepGirder {
    double span = 0.0;  // m
    int elements = 0;   // per span
    solver::SectionStiffness stiffness;
};

// A straight member along x from the node `firstNode` on.
void StagedMember(FrameModel& frame, const CreepGirder& girder, int firstNode, int firstElement, double x0,
                  double length, int count) {
    for (int i = 0; i <= count; ++i) frame.nodes.push_back({firstNode + i, x0 + length * i / count, 0.0, 0.0});
    for (int i = 0; i < count; ++i)
        frame.elements.push_back({firstElement + i, firstNode + i, firstNode + i + 1, girder.stiffness});
}

// The frames before and after the joint, and the element whose right end
// the field reads (its index).
struct StagedFrames {
    FrameModel before;
    FrameModel after;
    size_t element = 0;
    // The ends of the members that carry a prestress couple.
    std::vector<std::pair<int, int>> memberEnds;
};

constexpr std::array<bool, 6> kStagedPinned{true, true, true, true, false, false};
constexpr std::array<bool, 6> kStagedRoller{false, true, true, true, false, false};
constexpr std::array<bool, 6> kStagedClamped{true, true, true, true, true, true};

// The joint: the second member's first element takes the first member's
// end node, its own first node goes with its support.
FrameModel StagedJoin(const FrameModel& frame, int n, int removedSupport) {
    FrameModel joined = frame;
    joined.elements[static_cast<size_t>(n)].leftNode = n + 1;
    joined.nodes.erase(joined.nodes.begin() + n + 1);
    if (removedSupport >= 0) joined.supports.erase(joined.supports.begin() + removedSupport);
    return joined;
}

bool StagedBuild(const std::string& structure, const CreepGirder& girder, StagedFrames& frames) {
    const int n = girder.elements;
    const double L = girder.span;
    FrameModel& before = frames.before;
    if (structure == "two spans") {
        StagedMember(before, girder, 1, 1, 0.0, L, n);
        StagedMember(before, girder, n + 2, n + 1, L, L, n);
        before.supports = {{1, kStagedPinned}, {n + 1, kStagedRoller}, {n + 2, kStagedPinned}, {2 * n + 2, kStagedRoller}};
        frames.after = StagedJoin(before, n, 2);
        frames.element = static_cast<size_t>(n - 1);
        frames.memberEnds = {{1, n + 1}, {n + 2, 2 * n + 2}};
        return true;
    }
    if (structure == "cantilevers") {
        // n/2 elements each, the tips at mid-span free until the closure.
        const int half = n / 2;
        StagedMember(before, girder, 1, 1, 0.0, L / 2.0, half);
        StagedMember(before, girder, half + 2, half + 1, L / 2.0, L / 2.0, half);
        before.supports = {{1, kStagedClamped}, {2 * half + 2, kStagedClamped}};
        frames.after = StagedJoin(before, half, -1);
        frames.element = static_cast<size_t>(half - 1);
        return true;
    }
    if (structure == "simple span") {
        StagedMember(before, girder, 1, 1, 0.0, L, n);
        before.supports = {{1, kStagedPinned}, {n + 1, kStagedRoller}};
        frames.after = before;
        frames.element = static_cast<size_t>(n / 2 - 1);
        frames.memberEnds = {{1, n + 1}};
        return true;
    }
    return false;
}

bool StagedLoad(const Json::Value& row, const StagedFrames& frames, solver::LoadCase& load) {
    const std::string kind = row["load"].asString();
    if (kind == "self-weight") {
        const double w = row["w"].asDouble() * kStagedKilo;  // kN/m to N/m
        for (const solver::FrameElement& element : frames.before.elements)
            load.uniformLoads.push_back({element.id, {0.0, 0.0, -w}});
        return true;
    }
    if (kind == "prestress") {
        // A couple +M about global Y on a member's left end sags it: the
        // primary moment M (N·m) along the whole member. The cantilevers
        // carry none.
        if (frames.memberEnds.empty()) return false;
        const double primary = row["primaryMoment"].asDouble() * kStagedKilo;
        for (const auto& [left, right] : frames.memberEnds) {
            load.nodalLoads.push_back({left, {0.0, 0.0, 0.0, 0.0, primary, 0.0}});
            load.nodalLoads.push_back({right, {0.0, 0.0, 0.0, 0.0, -primary, 0.0}});
        }
        return true;
    }
    return kind == "none";
}

CreepLaws StagedLaws(const Json::Value& row) {
    if (row["law"].asString() == "code") return solver::CodeCreepLaws();
    const double phiInfinity = row["phiInfinity"].asDouble(), days = row["days"].asDouble();
    const double shrinkInfinity = row["shrinkInfinity"].asDouble();
    const auto Phi = [phiInfinity, days](double age) { return phiInfinity * (1.0 - std::exp(-age / days)); };
    CreepLaws laws;
    laws.creep = [Phi](const CreepConcrete&, double t, double tau) { return t > tau ? Phi(t) - Phi(tau) : 0.0; };
    laws.shrinkage = [Phi, phiInfinity, shrinkInfinity](const CreepConcrete&, double t) {
        return t > 0.0 ? shrinkInfinity * Phi(t) / phiInfinity : 0.0;
    };
    return laws;
}

// The concrete of the row: the code's data and the casting day of each
// member, the second member cast "secondCastDays" after the first.
CreepConcrete StagedConcrete(const Json::Value& row, double castDay) {
    CreepConcrete concrete;
    concrete.castDay = castDay;
    concrete.gradeStrength = row.get("grade", 0.0).asDouble();
    concrete.thicknessMm = row.get("thicknessMm", 0.0).asDouble();
    concrete.humidity = row.get("humidity", 0.8).asDouble();
    concrete.shrinkAge = row.get("shrinkAge", 3.0).asDouble();
    return concrete;
}

LoadCaseResult StagedSolve(FrameModel frame, const solver::LoadCase& load, bool& solved) {
    frame.loadCases = {load};
    std::vector<LoadCaseResult> results;
    solved = solver::SolveFrame(frame, results) && !results.empty();
    return solved ? results.front() : LoadCaseResult{};
}

}  // namespace

Computed StagedCreep(const Json::Value& family, const Json::Value& row) {
    const Json::Value& base = family["girder"];
    CreepGirder girder;
    girder.span = base["span"].asDouble();
    girder.elements = base["elements"].asInt();
    girder.stiffness = {base["EA"].asDouble(), base["GJ"].asDouble(), base["EIy"].asDouble(), base["EIz"].asDouble()};
    StagedFrames frames;
    if (!StagedBuild(row["structure"].asString(), girder, frames))
        return StagedNotComputed("unknown structure " + row["structure"].asString());
    solver::LoadCase load;
    if (!StagedLoad(row, frames, load)) return StagedNotComputed("unknown load " + row["load"].asString());

    // Ages in days: every member loaded at the loading age of the first,
    // the joint made at "jointAge" of the first, seen at "finalAge".
    const double loadAge = row["loadAge"].asDouble(), jointAge = row["jointAge"].asDouble();
    const double finalAge = row["finalAge"].asDouble(), secondCast = row.get("secondCastDays", 0.0).asDouble();
    solver::StageCreepShrinkage creep(StagedLaws(row));
    const size_t firstMember = frames.before.elements.size() / 2;
    for (size_t i = 0; i < frames.before.elements.size(); ++i) {
        const bool second = row["structure"].asString() != "simple span" && i >= firstMember;
        creep.SetConcrete(frames.before.elements[i].id, StagedConcrete(row, -loadAge + (second ? secondCast : 0.0)));
    }
    const bool shrink = row.get("shrinkage", false).asBool();
    bool solved = false;
    const LoadCaseResult elastic = StagedSolve(frames.before, load, solved);
    if (!solved) return StagedNotComputed("the frame before the joint cannot be solved");
    creep.AddSustained(frames.before, elastic, 0.0);
    // The shrinkage and creep cases of both stages, summed.
    LoadCaseResult timeCases, shrinkage, creepIncrement;
    const double joint = jointAge - loadAge, end = finalAge - loadAge;
    if (!creep.Solve(frames.before, 0.0, joint, shrink, true, shrinkage, creepIncrement))
        return StagedNotComputed("the stage before the joint cannot be solved");
    solver::AccumulateResult(timeCases, shrinkage);
    solver::AccumulateResult(timeCases, creepIncrement);
    if (!creep.Solve(frames.after, joint, end, shrink, true, shrinkage, creepIncrement))
        return StagedNotComputed("the stage after the joint cannot be solved");
    solver::AccumulateResult(timeCases, shrinkage);
    solver::AccumulateResult(timeCases, creepIncrement);
    if (frames.element >= timeCases.elements.size()) return StagedNotComputed("no element to read");
    const solver::ElementEnd& at = timeCases.elements[frames.element].right;
    const std::string field = row["field"].asString();
    if (field == "pier moment" || field == "closure moment" || field == "mid-span moment")
        return StagedValue(at.force[kStagedMy] / kStagedKilo);  // N·m to kN·m
    if (field == "deflection") return StagedValue(at.displacement[kStagedDz] * kStagedKilo);  // m to mm
    return StagedNotComputed("unknown field " + field);
}

}  // namespace verification
