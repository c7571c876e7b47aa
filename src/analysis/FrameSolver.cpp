#include "analysis/FrameSolver.h"

#include "analysis/FrameSystem.h"

namespace solver {

bool SolveFrame(const FrameModel& model, std::vector<LoadCaseResult>& results) {
    results.clear();
    frame_system::FrameSystem system;
    if (!system.Build(model) || !system.Factorise()) return false;
    std::vector<LoadCaseResult> solved(model.loadCases.size());
    for (size_t i = 0; i < model.loadCases.size(); ++i) {
        if (!system.SolveCase(model.loadCases[i], solved[i])) return false;
    }
    results = std::move(solved);
    return true;
}

struct FrameCaseSolver::System {
    frame_system::FrameSystem system;
};

FrameCaseSolver::FrameCaseSolver() = default;
FrameCaseSolver::~FrameCaseSolver() = default;

bool FrameCaseSolver::Build(const FrameModel& model) {
    m_system = std::make_unique<System>();
    if (m_system->system.Build(model) && m_system->system.Factorise()) return true;
    m_system.reset();
    return false;
}

bool FrameCaseSolver::Solve(const std::vector<LoadCase>& cases, std::vector<LoadCaseResult>& results) const {
    results.clear();
    if (!m_system) return false;
    std::vector<LoadCaseResult> solved(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        if (!m_system->system.SolveCase(cases[i], solved[i])) return false;
    }
    results = std::move(solved);
    return true;
}

struct FrameInfluence::Lines {
    frame_system::FrameSystem system;
    frame_system::FrameSystem::UnitLoads units;
};

FrameInfluence::FrameInfluence() = default;
FrameInfluence::~FrameInfluence() = default;

bool FrameInfluence::Build(const FrameModel& model, const std::vector<ElementLoad>& unitLoads) {
    m_lines = std::make_unique<Lines>();
    if (!m_lines->system.Build(model) || !m_lines->system.Factorise()) {
        m_lines.reset();
        return false;
    }
    m_lines->system.IndexCouplingUsers();
    m_lines->units.loads.reserve(unitLoads.size());
    for (size_t i = 0; i < unitLoads.size(); ++i) {
        if (!m_lines->system.MakeUnitLoad(unitLoads[i], m_lines->units)) {
            m_lines.reset();
            return false;
        }
    }
    return true;
}

bool FrameInfluence::ElementLines(std::size_t element, std::vector<ElementResult>& lines) const {
    if (!ElementForceLines(element, lines)) return false;
    const FrameElement& given = m_lines->system.Model().elements[element];
    std::vector<Six> left, right;
    if (!NodeLines(given.leftNode, left) || !NodeLines(given.rightNode, right)) return false;
    for (size_t p = 0; p < lines.size(); ++p) {
        lines[p].left.displacement = left[p];
        lines[p].right.displacement = right[p];
    }
    return true;
}

bool FrameInfluence::ElementForceLines(std::size_t element, std::vector<ElementResult>& lines) const {
    return m_lines && m_lines->system.ElementForceLines(element, m_lines->units, lines);
}

bool FrameInfluence::ElementForceLinesFromNodes(std::size_t element, const std::vector<Six>& left,
                                                const std::vector<Six>& right,
                                                std::vector<std::vector<ElementResult>>& parts) const {
    if (!m_lines || element >= m_lines->system.Model().elements.size() || left.size() != m_lines->units.size() ||
        right.size() != m_lines->units.size())
        return false;
    size_t lines = 0;
    for (const std::vector<ElementResult>& part : parts) lines += part.size();
    if (lines != m_lines->units.size()) return false;
    return m_lines->system.ElementForceLinesFromNodes(element, m_lines->units, left, right, parts);
}

bool FrameInfluence::NodeLines(int node, std::vector<Six>& lines) const {
    return m_lines && m_lines->system.NodeLines(node, m_lines->units, lines);
}

bool FrameInfluence::SupportLines(std::size_t support, std::vector<SupportResult>& lines) const {
    return m_lines && m_lines->system.SupportLines(support, m_lines->units, lines);
}

}  // namespace solver
