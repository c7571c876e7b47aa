#pragma once
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;
struct VnModelPreprocessingOptions;

namespace host {

// Marks the host as calculating for its lifetime, so that the components
// install their sections whatever their rows name, and puts back what it
// found, also when the job ends early.
class CalculatingScope {
public:
    CalculatingScope();
    ~CalculatingScope();
    CalculatingScope(const CalculatingScope&) = delete;
    CalculatingScope& operator=(const CalculatingScope&) = delete;

private:
    bool m_previous;
};

// Recalculates the model into its stage models (laying out the components
// of a model without construction stages) and marks them complete when the
// run reported no error and was not stopped; true when complete.
bool RecalcStageModels(CVNM_SynModel& model, const VnModelPreprocessingOptions& options);

// The model's stage models for a job that solves or reads them: those held
// when a recalculation completed them, else recalculated in memory when it
// holds none (a project saved without its cache). False, reported, when it
// holds stage models of an incomplete recalculation or the recalculation
// in memory fails: they are not to be solved.
bool EnsureStageModels(CVNM_SynModel& model);

// "recalc FILE.vnr": opens the project, recalculates every model into its
// stage models (the recalculation reports its steps and timings; Ctrl-C
// stops it), prints how many stage models each model holds and saves the
// project with its cache. A stopped run, or one that reported an error,
// saves nothing.
bool RunRecalcJob(const std::vector<CString>& arguments);

}  // namespace host
