#include "host/solver/FrameResult.h"

#include <map>

namespace solver {

namespace {

void AddSix(Six& sum, const Six& add) {
    for (size_t k = 0; k < sum.size(); ++k) sum[k] += add[k];
}

}  // namespace

void AccumulateResult(LoadCaseResult& sum, const LoadCaseResult& add) {
    std::map<int, size_t> elements;
    for (size_t i = 0; i < sum.elements.size(); ++i) elements[sum.elements[i].element] = i;
    for (const ElementResult& element : add.elements) {
        const auto found = elements.find(element.element);
        if (found == elements.end()) {
            elements[element.element] = sum.elements.size();
            sum.elements.push_back(element);
            continue;
        }
        ElementResult& into = sum.elements[found->second];
        AddSix(into.left.force, element.left.force);
        AddSix(into.right.force, element.right.force);
        AddSix(into.left.displacement, element.left.displacement);
        AddSix(into.right.displacement, element.right.displacement);
    }
    std::map<int, size_t> supports;
    for (size_t i = 0; i < sum.supports.size(); ++i) supports[sum.supports[i].node] = i;
    for (const SupportResult& support : add.supports) {
        const auto found = supports.find(support.node);
        if (found == supports.end()) {
            supports[support.node] = sum.supports.size();
            sum.supports.push_back(support);
            continue;
        }
        AddSix(sum.supports[found->second].force, support.force);
        AddSix(sum.supports[found->second].displacement, support.displacement);
    }
}

}  // namespace solver
