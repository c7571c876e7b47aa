#pragma once
// Where a solve is, on the host's progress sink (a bar on a terminal,
// nothing elsewhere): the model, the stage by its load-case prefix and the
// load case or step at hand, over a bar of the stages done.
#include <memory>
#include <string>

namespace hostlink {
class ProgressSink;
}

namespace solver {

class SolveProgress {
public:
    // model is GBK; stages counts the construction and operation stages.
    SolveProgress(std::string model, int stages);
    ~SolveProgress();
    SolveProgress(const SolveProgress&) = delete;
    SolveProgress& operator=(const SolveProgress&) = delete;

    // The next stage, by its load-case prefix (GBK), shown alone until a step
    // of it is.
    void BeginStage(const std::string& prefix);
    // A load case's name or a step of the stage ("预应力"), GBK.
    void Show(const std::string& step);

    // "求解 MODEL PREFIX STEP", without STEP when it is empty.
    static std::string Title(const std::string& model, const std::string& prefix, const std::string& step);

private:
    std::shared_ptr<hostlink::ProgressSink> m_sink;
    std::string m_model;
    std::string m_prefix;
    int m_stages = 1;
    int m_done = -1;  // the stages before the one at hand
};

}  // namespace solver
