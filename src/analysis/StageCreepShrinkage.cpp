#include "analysis/StageCreepShrinkage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include "analysis/FrameSolver.h"
#include "platform/outcomeplus/CVerTendon.h"

namespace solver {

namespace {

constexpr int CreepAxial = 0;
constexpr int CreepShearZ = 2;
constexpr int CreepMomentY = 4;

std::map<int, double> CreepElementLengths(const FrameModel& frame) {
    std::map<int, const FrameNode*> nodes;
    for (const FrameNode& node : frame.nodes) nodes[node.id] = &node;
    std::map<int, double> lengths;
    for (const FrameElement& element : frame.elements) {
        const auto left = nodes.find(element.leftNode);
        const auto right = nodes.find(element.rightNode);
        if (left == nodes.end() || right == nodes.end()) continue;
        lengths[element.id] = std::hypot(right->second->x - left->second->x, right->second->y - left->second->y,
                                         right->second->z - left->second->z);
    }
    return lengths;
}

// A concrete by the bits of every field: two of one key are given the same
// values by any law, so the laws are evaluated once a key, not once an
// element.
using CreepConcreteKey = std::array<std::uint64_t, 5>;
static_assert(sizeof(CreepConcrete) == sizeof(CreepConcreteKey), "every field of the concrete is in its key");

CreepConcreteKey CreepKeyOf(const CreepConcrete& c) {
    return {std::bit_cast<std::uint64_t>(c.castDay), std::bit_cast<std::uint64_t>(c.shrinkAge),
            std::bit_cast<std::uint64_t>(c.gradeStrength), std::bit_cast<std::uint64_t>(c.thicknessMm),
            std::bit_cast<std::uint64_t>(c.humidity)};
}

bool CreepSameDay(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The days in the order of the lists below: any two days, −0 and +0 too,
// in one order (the bits as a signed integer, the negative ones turned
// round: the total order of the floating-point values).
std::int64_t CreepDayOrder(double day) {
    const auto bits = std::bit_cast<std::int64_t>(day);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

bool CreepDayBefore(double a, double b) { return CreepDayOrder(a) < CreepDayOrder(b); }

// Adds a day to a list in that order, once.
void CreepAddDay(std::vector<double>& days, double day) {
    const auto at = std::lower_bound(days.begin(), days.end(), day, CreepDayBefore);
    if (at == days.end() || !CreepSameDay(*at, day)) days.insert(at, day);
}

// Adds to a list of days, in that order and each once, those of a history
// (a map by day) that it lacks; a history whose days it holds all, the
// usual case, is only read.
template <typename History>
void CreepMergeDays(std::vector<double>& days, const History& history) {
    size_t j = 0;
    bool held = true;
    for (const auto& entry : history) {
        while (j < days.size() && CreepDayBefore(days[j], entry.first)) ++j;
        if (j == days.size() || !CreepSameDay(days[j], entry.first)) {
            held = false;
            break;
        }
        ++j;
    }
    if (held) return;
    for (const auto& entry : history) days.push_back(entry.first);
    std::sort(days.begin(), days.end(), CreepDayBefore);
    days.erase(std::unique(days.begin(), days.end(), CreepSameDay), days.end());
}

// The free strain and curvature of a sustained force that creeps by the
// coefficient's growth: the elastic strain −N/EA and curvature −My/EIy
// (a sagging moment lengthens the local −z side) times it.
ThermalStrain CreepStrainOf(const FrameElement& element, double axial, double moment, double growth) {
    ThermalStrain strain;
    strain.element = element.id;
    if (element.stiffness.EA > 0.0) strain.strain = -axial / element.stiffness.EA * growth;
    if (!element.axialOnly && element.stiffness.EIy > 0.0) strain.curvature = -moment / element.stiffness.EIy * growth;
    return strain;
}

// The sub-steps' days: from `from` to `to`, evenly on a logarithmic scale
// of one day plus the time since `from`, so that the first sub-steps,
// where creep and shrinkage grow fastest, are short.
std::vector<double> CreepSubStepDays(double from, double to, int steps) {
    std::vector<double> days{from};
    const double span = to - from;
    for (int k = 1; k <= steps; ++k)
        days.push_back(k == steps ? to : from + std::pow(1.0 + span, static_cast<double>(k) / steps) - 1.0);
    return days;
}

// The day a sub-step's raised forces are taken as applied: its middle on the
// scale the sub-steps are even on, √((1 + start − from)·(1 + end − from)) − 1
// after `from`. Creep and shrinkage grow about evenly on that scale, so the
// forces they raise are half raised there; the middle of the days comes
// too late in a sub-step whose growth slows, and gave three and a half
// times the error against Dischinger's closed form.
double CreepSubStepMiddle(double from, double start, double end) {
    return from + std::sqrt((1.0 + start - from) * (1.0 + end - from)) - 1.0;
}

// A result with every force and displacement times the factor.
LoadCaseResult ScaledResult(LoadCaseResult result, double factor) {
    for (ElementResult& element : result.elements) {
        for (ElementEnd* end : {&element.left, &element.right}) {
            for (double& value : end->force) value *= factor;
            for (double& value : end->displacement) value *= factor;
        }
    }
    for (SupportResult& support : result.supports) {
        for (double& value : support.force) value *= factor;
        for (double& value : support.displacement) value *= factor;
    }
    return result;
}

// The effective frames of a stage's sub-steps, factorised a few ahead of
// the sub-step being solved, each on a core of its own: a sub-step's frame
// depends on its days alone. Each solver reads its frame, which lives
// beside it; the frames still being built are waited for when this goes.
class CreepFramesAhead {
public:
    using Build = std::function<bool(size_t, FrameCaseSolver&, FrameModel&)>;
    CreepFramesAhead(size_t count, Build build)
        : m_count(count), m_build(std::move(build)),
          m_width(std::clamp<size_t>(static_cast<size_t>(tbb::this_task_arena::max_concurrency()), 2, 4)),
          m_slots(std::make_unique<Slot[]>(m_width)) {
        for (size_t k = 0; k < std::min(m_count, m_width); ++k) Start(k);
    }
    ~CreepFramesAhead() {
        for (size_t i = 0; i < m_width; ++i) m_slots[i].group.wait();
    }
    CreepFramesAhead(const CreepFramesAhead&) = delete;
    CreepFramesAhead& operator=(const CreepFramesAhead&) = delete;

    // Sub-step k's solver once it is built; null when it could not be.
    const FrameCaseSolver* Take(size_t k) {
        Slot& slot = m_slots[k % m_width];
        slot.group.wait();
        return slot.built ? &slot.solver : nullptr;
    }
    // Sub-step k is solved: its place takes the sub-step a window on.
    void Done(size_t k) {
        if (k + m_width < m_count) Start(k + m_width);
    }

private:
    struct Slot {
        FrameCaseSolver solver;
        FrameModel frame;
        bool built = false;
        tbb::task_group group;
    };
    void Start(size_t k) {
        Slot& slot = m_slots[k % m_width];
        slot.group.run([this, &slot, k] { slot.built = m_build(k, slot.solver, slot.frame); });
    }

    size_t m_count;
    Build m_build;
    size_t m_width;
    std::unique_ptr<Slot[]> m_slots;
};

}  // namespace

CreepLaws CodeCreepLaws() {
    CreepLaws laws;
    laws.creep = [](const CreepConcrete& concrete, double t, double tau) {
        return VerTendonCreep(t, tau, concrete.gradeStrength, concrete.humidity, concrete.thicknessMm);
    };
    laws.shrinkage = [](const CreepConcrete& concrete, double t) {
        return VerTendonShrinkage(t, concrete.shrinkAge, concrete.gradeStrength, concrete.humidity,
                                  concrete.thicknessMm);
    };
    return laws;
}

struct StageCreepShrinkage::FramesStarted {
    const FrameModel* given = nullptr;
    double from = 0.0;
    double to = 0.0;
    FrameModel work;
    std::vector<double> days;
    std::unique_ptr<CreepFramesAhead> frames;
};

StageCreepShrinkage::StageCreepShrinkage(CreepLaws laws, int subSteps)
    : m_laws(std::move(laws)), m_subSteps(subSteps > 0 ? subSteps : 1) {}

StageCreepShrinkage::~StageCreepShrinkage() = default;

void StageCreepShrinkage::DropFrames() { m_started.reset(); }

void StageCreepShrinkage::StartFrames(const FrameModel& frame, double from, double to) {
    m_started.reset();
    if (!(to > from)) return;
    auto started = std::make_unique<FramesStarted>();
    started->given = &frame;
    started->from = from;
    started->to = to;
    started->work = frame;
    started->work.loadCases.clear();
    started->days = CreepSubStepDays(from, to, m_subSteps);
    FramesStarted& own = *started;
    const auto build = [this, &own](size_t k, FrameCaseSolver& solver, FrameModel& effective) {
        return BuildEffective(solver, effective, own.work, own.from, own.days[k], own.days[k + 1]);
    };
    own.frames = std::make_unique<CreepFramesAhead>(own.days.size() - 1, build);
    m_started = std::move(started);
}

void StageCreepShrinkage::Add(const std::map<int, double>& lengths, const LoadCaseResult& increment, double day,
                              History& history) const {
    for (const ElementResult& result : increment.elements) {
        if (!IsConcrete(result.element)) continue;
        const auto length = lengths.find(result.element);
        if (length == lengths.end()) continue;
        // The mean over the element: exact for an axial force and a moment
        // that the element's own uniform load makes linear and parabolic,
        // M̄ = (Ml + Mr)/2 + w·L²/12 with w = (Qz,l − Qz,r)/L.
        Sustained& sum = history[result.element][day];
        sum.axial += (result.left.force[CreepAxial] + result.right.force[CreepAxial]) / 2.0;
        sum.moment += (result.left.force[CreepMomentY] + result.right.force[CreepMomentY]) / 2.0 +
                      (result.left.force[CreepShearZ] - result.right.force[CreepShearZ]) * length->second / 12.0;
    }
}

void StageCreepShrinkage::AddSustained(const FrameModel& frame, const LoadCaseResult& increment, double day) {
    Add(CreepElementLengths(frame), increment, day, m_history);
}

// The frame of a sub-step's implicit solve: every concrete element takes
// its modulus over 1 + φ(end, middle), the creep until the sub-step's end
// of the forces that the sub-step raises, as applied at its middle, so that
// the solve gives them at once as ΔX/(1 + φ). Only EA and EIy: the forces
// that creep.
FrameModel StageCreepShrinkage::EffectiveFrame(const FrameModel& frame, double middle, double end) const {
    FrameModel effective = frame;
    std::map<CreepConcreteKey, double> factors;
    for (FrameElement& element : effective.elements) {
        const auto found = m_concrete.find(element.id);
        if (found == m_concrete.end()) continue;
        const CreepConcrete& c = found->second;
        const auto [known, added] = factors.try_emplace(CreepKeyOf(c), 0.0);
        if (added) known->second = 1.0 + m_laws.creep(c, end - c.castDay, middle - c.castDay);
        const double factor = known->second;
        element.stiffness.EA /= factor;
        element.stiffness.EIy /= factor;
    }
    return effective;
}

bool StageCreepShrinkage::BuildEffective(FrameCaseSolver& solver, FrameModel& effective, const FrameModel& frame,
                                         double from, double start, double end) const {
    effective = EffectiveFrame(frame, CreepSubStepMiddle(from, start, end), end);
    return solver.Build(effective);
}

ThermalStrain StageCreepShrinkage::CreepStrains(const FrameElement& element,
                                                const std::map<double, Sustained>& history,
                                                const std::vector<LawAt>& law) const {
    ThermalStrain sum{element.id, 0.0, 0.0};
    size_t j = 0;
    for (const auto& [day, force] : history) {
        while (j < law.size() && CreepDayBefore(law[j].day, day)) ++j;
        // A history out of the list's order (a day that is not a number)
        // finds its day all the same.
        if (j == law.size() || !CreepSameDay(law[j].day, day))
            j = static_cast<size_t>(std::find_if(law.begin(), law.end(),
                                                 [&](const LawAt& at) { return CreepSameDay(at.day, day); }) -
                                    law.begin());
        const LawAt& at = law[j];
        const double growth = at.atFinish - at.atStart;
        const ThermalStrain part = CreepStrainOf(element, force.axial, force.moment, growth);
        sum.strain += part.strain;
        sum.curvature += part.curvature;
    }
    return sum;
}

void StageCreepShrinkage::LawsOfKinds(const std::vector<const CreepConcrete*>& kinds,
                                      const std::vector<std::vector<double>>& days, double start, double end,
                                      const std::vector<std::vector<LawAt>>& last,
                                      std::vector<std::vector<LawAt>>& out) const {
    // Every value at the end is evaluated, and each at the start that the
    // last sub-step's end does not give.
    std::vector<std::pair<size_t, size_t>> places;
    std::vector<char> carried;
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        const std::vector<LawAt>& before = last[kind];
        out[kind].assign(days[kind].size(), LawAt{});
        size_t j = 0;
        for (size_t d = 0; d < days[kind].size(); ++d) {
            LawAt& at = out[kind][d];
            at.day = days[kind][d];
            while (j < before.size() && CreepDayBefore(before[j].day, at.day)) ++j;
            const bool known = j < before.size() && CreepSameDay(before[j].day, at.day);
            if (known) at.atStart = before[j].atFinish;
            places.emplace_back(kind, d);
            carried.push_back(known);
        }
    }
    // A few hundred values go on one core.
    constexpr size_t grain = 256;
    tbb::this_task_arena::isolate([&] {
        tbb::parallel_for(tbb::blocked_range<size_t>(0, places.size(), grain), [&](const tbb::blocked_range<size_t>& range) {
            for (size_t p = range.begin(); p != range.end(); ++p) {
                const auto [kind, d] = places[p];
                const CreepConcrete& c = *kinds[kind];
                LawAt& at = out[kind][d];
                if (!carried[p]) at.atStart = m_laws.creep(c, start - c.castDay, at.day - c.castDay);
                at.atFinish = m_laws.creep(c, end - c.castDay, at.day - c.castDay);
            }
        });
    });
}

bool StageCreepShrinkage::Solve(const FrameModel& frame, double from, double to, bool shrink, bool creep,
                                LoadCaseResult& shrinkage, LoadCaseResult& creepIncrement,
                                const FrameCaseSolver* given) {
    // Frames started for this frame and these days are taken over; any
    // others are dropped (waited for) here.
    std::unique_ptr<FramesStarted> started = std::move(m_started);
    if (started && (started->given != &frame || started->from != from || started->to != to || !creep))
        started.reset();
    FrameModel work = frame;
    work.loadCases.clear();
    History history = m_history;
    shrinkage = LoadCaseResult{};
    creepIncrement = LoadCaseResult{};
    std::vector<LoadCaseResult> results;
    if (!(to > from) || (!shrink && !creep)) {
        // Nothing elapses or nothing is asked: both cases are zero.
        work.loadCases.push_back(LoadCase{});
        if (!(given ? given->Solve(work.loadCases, results) : SolveFrame(work, results))) return false;
        shrinkage = creepIncrement = results.front();
        return true;
    }
    // The shrinkage case of every sub-step loads the elastic frame:
    // factorised once. Both cases start from the frame's zero, which a case
    // that is switched off keeps.
    FrameCaseSolver own;
    if (!given && !own.Build(work)) return false;
    const FrameCaseSolver& elastic = given ? *given : own;
    if (!elastic.Solve({LoadCase{}}, results)) return false;
    shrinkage = creepIncrement = results.front();
    const std::vector<double> days = CreepSubStepDays(from, to, m_subSteps);
    // The next sub-steps' effective frames are factorised while this one's
    // strains are summed and solved.
    std::unique_ptr<CreepFramesAhead> ownFrames;
    if (!started)
        ownFrames = std::make_unique<CreepFramesAhead>(creep ? days.size() - 1 : 0,
                                                 [&](size_t k, FrameCaseSolver& solver, FrameModel& effective) {
                                                     return BuildEffective(solver, effective, work, from, days[k],
                                                                           days[k + 1]);
                                                 });
    CreepFramesAhead& frames = started ? *started->frames : *ownFrames;
    // The elements' lengths, which every sub-step's raised forces are
    // averaged over.
    const std::map<int, double> lengths = CreepElementLengths(frame);
    // The concrete elements in the frame's order, each with its concrete's
    // kind, and their histories; the laws' values are those of the kinds.
    std::vector<std::pair<const FrameElement*, size_t>> concrete;
    std::vector<const CreepConcrete*> kinds;
    std::map<CreepConcreteKey, size_t> kindOf;
    for (const FrameElement& element : frame.elements) {
        const auto found = m_concrete.find(element.id);
        if (found == m_concrete.end()) continue;
        const auto [kind, added] = kindOf.try_emplace(CreepKeyOf(found->second), kinds.size());
        if (added) kinds.push_back(&found->second);
        concrete.emplace_back(&element, kind->second);
    }
    std::vector<const History::mapped_type*> histories;
    if (creep) {
        for (const auto& [element, kind] : concrete) histories.push_back(&history[element->id]);
    }
    // Per kind, every day of its elements' histories (and the days of the
    // forces raised since, which every kind takes), and the creep law from
    // each at the last sub-step's start and end: the next sub-step starts
    // at that end, and takes those values as they are.
    std::vector<std::vector<double>> kindDays(kinds.size());
    for (size_t i = 0; i < histories.size(); ++i) CreepMergeDays(kindDays[concrete[i].second], *histories[i]);
    std::vector<std::vector<LawAt>> laws(kinds.size()), next(kinds.size());
    for (size_t k = 0; k + 1 < days.size(); ++k) {
        const double start = days[k], end = days[k + 1], middle = CreepSubStepMiddle(from, start, end);
        LoadCase free;
        if (shrink) {
            std::vector<double> grown(kinds.size());
            for (size_t kind = 0; kind < kinds.size(); ++kind) {
                const CreepConcrete& c = *kinds[kind];
                grown[kind] = m_laws.shrinkage(c, end - c.castDay) - m_laws.shrinkage(c, start - c.castDay);
            }
            for (const auto& [element, kind] : concrete) free.thermalStrains.push_back({element->id, -grown[kind], 0.0});
        }
        if (!creep) {
            if (!elastic.Solve({free}, results)) return false;
            AccumulateResult(shrinkage, results[0]);
            continue;
        }
        LawsOfKinds(kinds, kindDays, start, end, laws, next);
        laws.swap(next);
        // The free strains of the sub-step: its shrinkage and the creep of
        // every force carried before it.
        LoadCase strains;
        strains.thermalStrains.resize(concrete.size());
        std::vector<LoadCaseResult> raised, elasticShrinkage;
        bool raisedSolved = false, shrinkageSolved = !shrink;
        const FrameCaseSolver* step = frames.Take(k);
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_for(size_t{0}, concrete.size(), [&](size_t i) {
                strains.thermalStrains[i] = CreepStrains(*concrete[i].first, *histories[i], laws[concrete[i].second]);
            });
            if (shrink) {
                for (size_t i = 0; i < concrete.size(); ++i)
                    strains.thermalStrains[i].strain += free.thermalStrains[i].strain;
            }
            // The sub-step's forces on the effective frame, and the
            // shrinkage case's elastic share of them, at once: a failure
            // reads the same whichever fails first.
            tbb::parallel_invoke([&] { raisedSolved = step && step->Solve({strains}, raised); },
                                 [&] {
                                     if (shrink) shrinkageSolved = elastic.Solve({free}, elasticShrinkage);
                                 });
        });
        frames.Done(k);
        if (!raisedSolved || !shrinkageSolved) return false;
        AccumulateResult(creepIncrement, raised[0]);
        if (shrink) {
            AccumulateResult(shrinkage, elasticShrinkage[0]);
            AccumulateResult(creepIncrement, ScaledResult(elasticShrinkage[0], -1.0));
        }
        // The raised forces creep on from the sub-step's middle.
        Add(lengths, raised[0], middle, history);
        for (std::vector<double>& list : kindDays) CreepAddDay(list, middle);
    }
    m_history = std::move(history);
    return true;
}

}  // namespace solver
