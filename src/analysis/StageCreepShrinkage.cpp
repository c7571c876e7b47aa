#include "analysis/StageCreepShrinkage.h"

#include <cmath>
#include <utility>
#include <vector>

#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>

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

StageCreepShrinkage::StageCreepShrinkage(CreepLaws laws, int subSteps)
    : m_laws(std::move(laws)), m_subSteps(subSteps > 0 ? subSteps : 1) {}

void StageCreepShrinkage::Add(const FrameModel& frame, const LoadCaseResult& increment, double day,
                              History& history) const {
    const std::map<int, double> lengths = CreepElementLengths(frame);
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
    Add(frame, increment, day, m_history);
}

bool StageCreepShrinkage::Solve(const FrameModel& frame, double from, double to, bool shrink, bool creep,
                                LoadCaseResult& shrinkage, LoadCaseResult& creepIncrement) {
    FrameModel work = frame;
    work.loadCases.clear();
    History history = m_history;
    shrinkage = LoadCaseResult{};
    creepIncrement = LoadCaseResult{};
    std::vector<LoadCaseResult> results;
    if (!(to > from) || (!shrink && !creep)) {
        // Nothing elapses or nothing is asked: both cases are zero.
        work.loadCases.push_back(LoadCase{});
        if (!SolveFrame(work, results)) return false;
        shrinkage = creepIncrement = results.front();
        return true;
    }
    // Every sub-step loads the same frame: factorised once.
    FrameCaseSolver solver;
    if (!solver.Build(work)) return false;
    const std::vector<double> days = CreepSubStepDays(from, to, m_subSteps);
    for (size_t k = 0; k + 1 < days.size(); ++k) {
        const double start = days[k], end = days[k + 1], middle = (start + end) / 2.0;
        LoadCase free, creeping;
        // The concrete elements in the frame's order with their histories;
        // each one's creep strain summed apart, on every core.
        std::vector<std::pair<const FrameElement*, const CreepConcrete*>> concrete;
        std::vector<const History::mapped_type*> histories;
        for (const FrameElement& element : frame.elements) {
            const auto found = m_concrete.find(element.id);
            if (found == m_concrete.end()) continue;
            const CreepConcrete& c = found->second;
            if (shrink) {
                const double grown = m_laws.shrinkage(c, end - c.castDay) - m_laws.shrinkage(c, start - c.castDay);
                free.thermalStrains.push_back({element.id, -grown, 0.0});
            }
            if (!creep) continue;
            concrete.emplace_back(&element, &c);
            histories.push_back(&history[element.id]);
        }
        creeping.thermalStrains.resize(concrete.size());
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_for(size_t{0}, concrete.size(), [&](size_t i) {
                const FrameElement& element = *concrete[i].first;
                const CreepConcrete& c = *concrete[i].second;
                ThermalStrain sum{element.id, 0.0, 0.0};
                for (const auto& [day, force] : *histories[i]) {
                    const double growth = m_laws.creep(c, end - c.castDay, day - c.castDay) -
                                          m_laws.creep(c, start - c.castDay, day - c.castDay);
                    const ThermalStrain part = CreepStrainOf(element, force.axial, force.moment, growth);
                    sum.strain += part.strain;
                    sum.curvature += part.curvature;
                }
                creeping.thermalStrains[i] = sum;
            });
        });
        // The two cases at once: unnamed both, a failure reads the same
        // whichever fails first.
        std::vector<LoadCaseResult> freeResults, creepingResults;
        bool freeSolved = false, creepingSolved = false;
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_invoke([&] { freeSolved = solver.Solve({free}, freeResults); },
                                 [&] { creepingSolved = solver.Solve({creeping}, creepingResults); });
        });
        if (!freeSolved || !creepingSolved) return false;
        LoadCaseResult raised = freeResults[0];
        AccumulateResult(raised, creepingResults[0]);
        AccumulateResult(shrinkage, freeResults[0]);
        AccumulateResult(creepIncrement, creepingResults[0]);
        if (!creep) continue;
        // The corrector: the forces the sub-step raises, as applied at its
        // middle, creep until its end as well.
        History step;
        Add(frame, raised, middle, step);
        LoadCase own;
        for (const FrameElement& element : frame.elements) {
            const auto concrete = m_concrete.find(element.id);
            const auto force = step.find(element.id);
            if (concrete == m_concrete.end() || force == step.end()) continue;
            const CreepConcrete& c = concrete->second;
            const double growth = m_laws.creep(c, end - c.castDay, middle - c.castDay);
            own.thermalStrains.push_back(
                CreepStrainOf(element, force->second[middle].axial, force->second[middle].moment, growth));
        }
        if (!solver.Solve({own}, results)) return false;
        AccumulateResult(creepIncrement, results[0]);
        AccumulateResult(raised, results[0]);
        Add(frame, raised, middle, history);
    }
    m_history = std::move(history);
    return true;
}

}  // namespace solver
