#pragma once
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;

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

// Recalculates the model into its stage models in memory when it holds
// none (a project saved without its cache), so that the jobs that read
// them find the stage models the solver solved.
void EnsureStageModels(CVNM_SynModel& model);

// "recalc FILE.vnr": opens the project, recalculates every model into its
// stage models (the recalculation reports its steps and timings; Ctrl-C
// stops it), prints how many stage models each model holds and saves the
// project with its cache. A stopped run saves nothing.
bool RunRecalcJob(const std::vector<CString>& arguments);

}  // namespace host
