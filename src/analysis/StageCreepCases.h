#pragma once
// The shrinkage and creep cases of a synthesis model's stages, solved in
// stage order on each stage's frame: every concrete element of a stage
// takes its concrete's grade, the notional thickness 2A/u of its section,
// the model's humidity and its age from the stage that installs it and its
// loading age, and shrinks and creeps over the stage's duration (the
// operation stage's shrinkage-and-creep duration) under the permanent cases
// solved so far.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"
#include "analysis/StageCreepShrinkage.h"

class CString;
class CVND_Concrete;
class CVNF_Model;
class CVNM_SynModel;

namespace Vn {
struct LoadCase;
}

namespace solver {

// The concrete of an element of the stage as the time functions see it,
// from the main sub-sections of its two end sections: its grade, its
// notional thickness (the mean of the two ends), the component's shrinkage
// age and the model's humidity, with its loading age (the mean of the two
// ends), days, in `loadAge`. Null where the element is not of concrete.
const CVND_Concrete* ReadCreepConcrete(const CVNF_Model& stage, int element, CreepConcrete& data, double& loadAge);

class StageCreepCases {
public:
    explicit StageCreepCases(const CVNM_SynModel& model);

    // The shrinkage and creep cases, which the stage's own loads do not make.
    static bool IsCreepCase(const Vn::LoadCase& loadCase);

    // A case solved in the stage with its increment.
    using SolvedCase = std::pair<const Vn::LoadCase*, const LoadCaseResult*>;

    // Takes the permanent cases among those solved in the stage as loaded
    // at the stage's start, then gives the stage's shrinkage and creep
    // cases of the list, solved over its duration, with their increments,
    // and moves the clock to the stage's end. An element whose concrete the
    // functions do not carry, or whose data they lack, is named and leaves
    // the cases unsolved in this and every later stage. False only when the
    // frame cannot be solved.
    bool Solve(const CVNF_Model& stage, const FrameModel& frame, const std::vector<Vn::LoadCase>& cases,
               const std::vector<SolvedCase>& solved, std::vector<const Vn::LoadCase*>& timeCases,
               std::vector<LoadCaseResult>& timeResults, const FrameCaseSolver* elastic = nullptr);

    // Before the stage's prestress is solved: reads the concrete of the
    // stage's new elements and, when the stage creeps, starts factorising
    // its sub-steps' effective frames on other cores; Solve of the same
    // stage and frame then goes on from there.
    void StartFrames(const CVNF_Model& stage, const FrameModel& frame, const std::vector<Vn::LoadCase>& cases);

    // Writes the self-strain files of the shrinkage and the creep case, each
    // when a stage solved it, into the model folder's "out" folder, where
    // the post-processor reads them: without its file a case gets no point
    // stresses. The free strains the frame gives them are an axial strain
    // and a curvature, a plane through the section that the restraint
    // forces' own plane takes up whole, so no strain is left beyond it and
    // the files hold no planes. A file that cannot be written is reported
    // and its self strain named in notWritten.
    void WriteSelfStrains(const CString& modelFolder, std::vector<std::string>& notWritten) const;

private:
    bool Concrete(const CVNF_Model& stage, const FrameModel& frame);
    // The stage's shrinkage and creep cases that the model computes.
    std::pair<const Vn::LoadCase*, const Vn::LoadCase*> TimeCases(const CVNF_Model& stage,
                                                                 const std::vector<Vn::LoadCase>& cases) const;
    int Duration(const CVNF_Model& stage) const;

    const CVNM_SynModel& m_model;
    StageCreepShrinkage m_creep;
    double m_day = 0.0;
    bool m_refused = false;
    bool m_shrinkageSolved = false;
    bool m_creepSolved = false;
    // The elements whose concrete has been read, concrete or not.
    std::set<int> m_seen;
    // The stage whose concrete StartFrames read.
    const CVNF_Model* m_readStage = nullptr;
};

}  // namespace solver
