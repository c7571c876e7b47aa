#pragma once
// The smallest load case result the solver's writer tests store.
#include <string>

#include "analysis/FrameResult.h"

// Element 3 carrying n (N) at both ends.
inline solver::LoadCaseResult SolverTestAxialResult(const std::string& name, double n) {
    solver::LoadCaseResult result;
    result.name = name;
    solver::ElementResult element;
    element.element = 3;
    element.left.force[0] = n;
    element.right.force[0] = n;
    result.elements.push_back(element);
    return result;
}
