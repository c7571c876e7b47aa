#pragma once
// The prestress of a synthesis model's post-tensioned tendons through its
// construction stages: each stage tensions the tendons of its batches, in
// the order of its list, at the control stress less their friction and
// anchorage losses; the later batches shorten the concrete at the earlier
// tendons (the elastic-shortening loss) and the relaxation and the shrinkage
// and creep loss grow with the days to the end of each stage; the equivalent loads of all that
// solved on the stage's frame give the stage's total prestress effect, and
// the tendon forces in the sections its primary effect.
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"
#include "analysis/StagePrestressCreep.h"
#include "resulthub/records/steel/TendonStRst.h"

class CVNF_Model;
class CVNM_SynModel;
class CVND_SubSectionTendon;

namespace VnData {
class StageTendonResult;
class TendonStageRst;
}

namespace solver {

class FrameCaseSolver;
struct StagePrestressCrossing;
struct StagePrestressTendon;
struct StagePrestressTask;

class StagePrestress {
public:
    explicit StagePrestress(const CVNM_SynModel& model);
    ~StagePrestress();
    StagePrestress(const StagePrestress&) = delete;
    StagePrestress& operator=(const StagePrestress&) = delete;

    // The prestress of construction stage number (from 1), whose model and
    // frame (without load cases) are given. A tendon that cannot be placed
    // or whose losses cannot be computed, or a frame that cannot be solved,
    // is reported and gives false, the tendons left as the stage before left
    // them. A stage that tensions nothing, with nothing tensioned before,
    // has a zero effect.
    // The frame's stiffness, where the stage has factorised it already, is
    // taken from elastic (built on the same frame) instead of anew.
    bool SolveConstruction(const CVNF_Model& stage, unsigned number, const FrameModel& frame,
                           const FrameCaseSolver* elastic = nullptr);
    // The operation stage's long-term change on its frame: the rest of the
    // tendons' relaxation loss to its final value and of their shrinkage and
    // creep loss to the end of the operation stage's duration (each
    // construction stage takes what its end has reached).
    bool SolveOperation(const FrameModel& frame, const FrameCaseSolver* elastic = nullptr);
    // An increment of the self-weight solved in a stage, before its
    // prestress: with the prestress it compresses the concrete that creeps
    // at the tendons.
    void AddSelfWeight(const LoadCaseResult& increment) { m_creepLoss.AddSustained(increment); }
    // The losses left out, by name (with the loss's number in the code's
    // list), each with the tendons it was left out of, in the order of the
    // list: a railway model's anchorage draw-in, elastic shortening and
    // relaxation, which only the highway code's formulas compute here, and
    // the shrinkage and creep loss of whatever tendons could not take it.
    std::vector<std::pair<const char*, std::set<int>>> LossesLeftOut() const;

    // What the last solved stage gave: the increment of the total effect,
    // the primary effect's increment and total (element end forces only).
    const LoadCaseResult& TotalIncrement() const { return m_totalIncrement; }
    const LoadCaseResult& PrimaryIncrement() const { return m_primaryIncrement; }
    const LoadCaseResult& PrimaryTotal() const { return m_primaryTotal; }
    // The nodal loads (N, N·m, global axes) that the last solved stage's
    // change of the tendon forces put on its frame: the anchor forces at
    // the nodes the tendons end on. A node's equilibrium in the total
    // effect holds them beside its elements' end forces.
    const std::vector<NodalLoad>& NodalLoadIncrement() const { return m_nodalIncrement; }
    // The stage's tendon block, its total or its increment: every tendon
    // tensioned so far with its losses and effective stress (Pa) along its
    // points (distance along the tendon, mm), and the primary forces of the
    // elements.
    VnData::StageTendonResult TendonBlock(bool increment) const;
    // The stage's tendon stresses at the element ends they cross: σp0 and
    // the effective prestress (Pa) of every tendon tensioned so far.
    VnData::TendonStageRst ElementStresses() const;

private:
    bool PlaceTendons(const CVNF_Model& stage, unsigned number, const FrameModel& frame);
    // One tendon of the stage placed at its crossings (sorted here along
    // it; null where there are none) with its steel and instant losses from
    // one of its records: null where it has fewer than two crossings, and
    // the task not done where its losses cannot be computed.
    std::unique_ptr<StagePrestressTendon> PlaceTendon(int id, unsigned number,
                                                      std::vector<std::pair<StagePrestressCrossing, double>>* found,
                                                      const CVND_SubSectionTendon* record,
                                                      StagePrestressTask& task) const;
    bool Solve(const FrameModel& frame, double endDay, const FrameCaseSolver* elastic);
    bool SolveChange(const FrameModel& frame, LoadCase&& change, bool changed, const FrameCaseSolver* elastic);
    void Keep();
    // Ends a stage solved on the frame: its total so far, the tendons' σp0
    // and the primary effect's total and increment.
    void Finish(const FrameModel& frame, bool construction);
    LoadCaseResult Primary(const FrameModel& frame) const;
    // Whether the model's design code is a railway code.
    bool Railway() const;
    // Names a railway model's loss (its number in the code's list: 2, 4 or
    // 5) as not computed for the tendon, once; the task keeps it for Gather.
    void LeaveOut(int loss, int tendon, StagePrestressTask& task) const;
    // Brings the tendon's relaxation to its value on the day and adds the
    // change of its force (N) per point to the change given; a railway
    // model's is named and left out.
    bool Relax(StagePrestressTendon& tendon, double day, std::vector<double>& change, StagePrestressTask& task) const;
    // Prints what a tendon's task printed and records the losses it left
    // out and the shrinkage and creep loss it refused, as computing the
    // tendon here would have; the tasks are gathered in the tendons' order.
    void Gather(int tendon, StagePrestressTask& task);

    const CVNM_SynModel& m_model;
    // By tendon instance id, in the order of tensioning.
    std::map<int, std::unique_ptr<StagePrestressTendon>> m_tendons;
    // Batch by batch, the tendons that the last stage tensioned.
    std::vector<std::vector<int>> m_batches;
    // The tendons' records before the last stage, by id, and the tendons
    // themselves for a stage that fails.
    std::map<int, VnData::TendonStRst> m_before;
    std::map<int, std::unique_ptr<StagePrestressTendon>> m_kept;
    LoadCaseResult m_totalIncrement;
    std::vector<NodalLoad> m_nodalIncrement;
    LoadCaseResult m_primaryIncrement;
    LoadCaseResult m_primaryTotal;
    LoadCaseResult m_primaryBefore;
    // The total effect of the prestress over the stages solved so far.
    LoadCaseResult m_totalSoFar;
    StagePrestressCreep m_creepLoss;
    // Per loss that a railway model leaves out, the tendons named.
    std::map<int, std::set<int>> m_leftOut;
};

}  // namespace solver
