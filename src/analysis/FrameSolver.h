#pragma once
// A linear static solve of a frame in space, six degrees of freedom per
// node, on a sparse symmetric factorisation. The stiffness is factorised
// once and every load case of the model is solved on it.
#include <cstddef>
#include <memory>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"

namespace solver {

// Fills one result per load case, in the model's order. A model that
// cannot be solved (an unknown node, a zero-length element, a stiffness
// that is not positive, a structure that can move freely) is reported
// through the host's messages and gives false with no results.
bool SolveFrame(const FrameModel& model, std::vector<LoadCaseResult>& results);

// The same frame solved for load cases given one at a time, on one
// factorisation: the steps of a history (creep, shrinkage) load the same
// frame over and over. Each case's result is the one SolveFrame gives for
// it. The model must outlive the solver.
class FrameCaseSolver {
public:
    FrameCaseSolver();
    ~FrameCaseSolver();
    FrameCaseSolver(const FrameCaseSolver&) = delete;
    FrameCaseSolver& operator=(const FrameCaseSolver&) = delete;

    // Builds and factorises the frame (its own load cases are not solved);
    // false, reported as SolveFrame reports, when it cannot be solved.
    bool Build(const FrameModel& model);
    // One result per case, in their order; false, reported, when a case
    // cannot be solved or the frame was not built.
    bool Solve(const std::vector<LoadCase>& cases, std::vector<LoadCaseResult>& results) const;

private:
    struct System;
    std::unique_ptr<System> m_system;
};

// The frame's answers to many unit loads, one effect at a time: by
// reciprocity, the value of an end force, an end displacement or a reaction
// under each load is the load's work on the displacements that the effect's
// own dual load gives (the row of the element's stiffness for an end force,
// a unit force for a displacement), one solve per effect on the one
// factorisation, plus what a load on the effect's own element holds at its
// fixed ends. Each line is made from the unit loads' nodal forces alone, so
// that no solution per load is kept: the memory grows with the loads and the
// frame, not with their product. The values are those SolveFrame gives for
// each unit load as its own load case, within rounding.
class FrameInfluence {
public:
    FrameInfluence();
    ~FrameInfluence();
    FrameInfluence(const FrameInfluence&) = delete;
    FrameInfluence& operator=(const FrameInfluence&) = delete;

    // Builds and factorises the frame (its load cases are not solved) and
    // takes the unit loads, each an element load. False, reported as
    // SolveFrame reports, when the frame cannot be solved or a load is not
    // valid.
    bool Build(const FrameModel& model, const std::vector<ElementLoad>& unitLoads);
    // The element's (the model's element order) end forces and end
    // displacements under each unit load, in the loads' order; false when a
    // solve gives no finite values.
    bool ElementLines(std::size_t element, std::vector<ElementResult>& lines) const;
    // The same, the end forces alone (the displacements left zero), and the
    // displacements of one node (by id) alone; false also for a node not in
    // the model.
    bool ElementForceLines(std::size_t element, std::vector<ElementResult>& lines) const;
    bool NodeLines(int node, std::vector<Six>& lines) const;
    // The element's end forces from its nodes' displacement lines as
    // NodeLines gives them, left node then right, the shears by their own
    // solves; its end displacements those lines.
    // The lines go into parts, the unit loads in their order, each part as
    // long as the caller sized it (all of them together one a load).
    bool ElementForceLinesFromNodes(std::size_t element, const std::vector<Six>& left, const std::vector<Six>& right,
                                    std::vector<std::vector<ElementResult>>& parts) const;
    // The same for the support (the model's support order): its forces on
    // the structure and its node's displacements.
    bool SupportLines(std::size_t support, std::vector<SupportResult>& lines) const;

private:
    struct Lines;
    std::unique_ptr<Lines> m_lines;
};

}  // namespace solver
