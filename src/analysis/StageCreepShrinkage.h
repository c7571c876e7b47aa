#pragma once
// Shrinkage and creep of the concrete through the stages, on each stage's
// frame, by the step-by-step initial-strain method.
//
// One clock runs through the stages, in days from the start of the first
// stage; an element's concrete age at a day is the day less its casting
// day. Each stage's duration is cut into sub-steps growing in length
// (evenly on a logarithmic scale of the time since the stage began). In a
// sub-step every concrete element takes, as a free axial strain and a free
// curvature about its local y axis, the creep of the sustained forces it has
// carried so far: each increment of its mean axial force and bending moment
// (−N/EA, −My/EIy) times the growth of φ(t, τ) over the sub-step for that
// increment's day τ. The forces that the restraint of this creep and of the
// sub-step's free shrinkage strain raise are increments of their own, taken
// as applied at the middle of the sub-step (on the logarithmic scale) and
// creeping till its end by φ(end, middle): the sub-step solves for them at
// once, on the frame whose concrete takes the modulus E/(1 + φ(end,
// middle)), which gives ΔX/(1 + φ) where the restraint of the free strains
// alone would give ΔX (an implicit midpoint step). Halving the sub-steps
// moves a redistributed moment by well under 0.2 %, and with a
// rate-of-creep law the steps meet Dischinger's closed form within 0.1 %.
// The shrinkage case holds the elastic restraint of the free shrinkage
// strains, the creep case the rest; the sums over a stage are their
// increments.
//
// Left out: the restraint of creep and shrinkage by the bars and tendons
// in the section (the frame carries the concrete section's stiffness only),
// creep under torsion, lateral bending and shear, and the ageing of the
// modulus (the frame's modulus throughout).
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"

namespace solver {

class FrameCaseSolver;

// The concrete of one element as shrinkage and creep see it.
struct CreepConcrete {
    // The clock's day at which the concrete's age is 0.
    double castDay = 0.0;
    // ts: the age at which drying shrinkage starts, days.
    double shrinkAge = 3.0;
    // fcu,k, MPa.
    double gradeStrength = 0.0;
    // The notional thickness h = 2A/u, mm.
    double thicknessMm = 0.0;
    // The relative humidity of the environment, as a fraction.
    double humidity = 0.8;
};

// The creep coefficient φ(t, τ) and the shrinkage strain εcs(t, ts) (a
// shortening, positive) of a concrete at its ages t and τ (days).
struct CreepLaws {
    std::function<double(const CreepConcrete&, double t, double tau)> creep;
    std::function<double(const CreepConcrete&, double t)> shrinkage;
};

// The highway concrete code's functions (JTG 3362-2018 Annex C): they
// carry C25 to C50 and humidities from 40 % to 99 %.
CreepLaws CodeCreepLaws();

// The sub-steps of a stage.
constexpr int kCreepSubStepsPerStage = 24;

class StageCreepShrinkage {
public:
    explicit StageCreepShrinkage(CreepLaws laws, int subSteps = kCreepSubStepsPerStage);
    ~StageCreepShrinkage();
    StageCreepShrinkage(const StageCreepShrinkage&) = delete;
    StageCreepShrinkage& operator=(const StageCreepShrinkage&) = delete;

    // An element of concrete; the others take neither shrinkage nor creep.
    void SetConcrete(int element, const CreepConcrete& concrete) { m_concrete[element] = concrete; }
    bool IsConcrete(int element) const { return m_concrete.count(element) != 0; }

    // A sustained increment of forces that the frame's elements take at the
    // day: the effects of a permanent load case solved on that frame.
    void AddSustained(const FrameModel& frame, const LoadCaseResult& increment, double day);

    // Starts factorising, on other cores, the effective frames of the
    // sub-steps from `from` to `to` on the frame, which depend on the days
    // and the concrete alone: a Solve of the same frame and days takes them
    // as they come, while the loads it sums over (the stage's prestress)
    // are still being solved. The concrete must be set; a later start or
    // Solve of other days drops them.
    void StartFrames(const FrameModel& frame, double from, double to);
    // Drops the frames started, once their builds end: before the concrete
    // changes.
    void DropFrames();

    // The increments of the shrinkage and the creep case over the days from
    // `from` to `to` on the frame, each with the frame's elements and
    // supports; a switch that is off leaves its case zero and, for creep,
    // adds no creep at all. False when the frame cannot be solved (reported
    // by the solver); the forces carried so far are then as before.
    // The frame factorised already, where given, loads the elastic cases.
    bool Solve(const FrameModel& frame, double from, double to, bool shrink, bool creep, LoadCaseResult& shrinkage,
               LoadCaseResult& creepIncrement, const FrameCaseSolver* elastic = nullptr);

private:
    // An element's mean axial force and bending moment about y, N and N·m.
    struct Sustained {
        double axial = 0.0;
        double moment = 0.0;
    };
    using History = std::map<int, std::map<double, Sustained>>;

    // Adds the increment's mean forces at the day, each element's over its
    // length (m, by id).
    void Add(const std::map<int, double>& lengths, const LoadCaseResult& increment, double day,
             History& history) const;
    FrameModel EffectiveFrame(const FrameModel& frame, double middle, double end) const;
    // Factorises the effective frame of the sub-step from start to end of a
    // stage that began at from, made into `effective`, which the solver
    // reads as long as it is used.
    bool BuildEffective(FrameCaseSolver& solver, FrameModel& effective, const FrameModel& frame, double from,
                        double start, double end) const;
    // The creep law of one concrete from one increment's day: its values at
    // a sub-step's start and end.
    struct LawAt {
        double day = 0.0;
        double atStart = 0.0;
        double atFinish = 0.0;
    };
    // The element's free strain and curvature of the creep over the
    // sub-step of every increment it has carried, the law's values taken
    // from its concrete's, which hold every day of its history (by day).
    ThermalStrain CreepStrains(const FrameElement& element, const std::map<double, Sustained>& history,
                               const std::vector<LawAt>& law) const;
    // Per kind of concrete, the law from each of its days (in the order of
    // days) at the sub-step's start and end; the last sub-step's values,
    // which ended at this one's start, give the starts they hold.
    void LawsOfKinds(const std::vector<const CreepConcrete*>& kinds, const std::vector<std::vector<double>>& days,
                     double start, double end, const std::vector<std::vector<LawAt>>& last,
                     std::vector<std::vector<LawAt>>& out) const;

    CreepLaws m_laws;
    int m_subSteps;
    std::map<int, CreepConcrete> m_concrete;
    // Per element, the sustained increments by the day they were applied.
    History m_history;

private:
    // The effective frames started ahead of a Solve, with the frame and days
    // they were started for; last, so that its builds, which read the
    // concrete and the laws, end before these go.
    struct FramesStarted;
    std::unique_ptr<FramesStarted> m_started;
};

}  // namespace solver
