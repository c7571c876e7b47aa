#include "modelkeeper/loads/stageloads/DistributedLoadSpan.h"

#include <cmath>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"

namespace {

// Fractions and distances closer than this count as equal.
constexpr double DistributedLoadSpanTolerance = 1e-6;

DistributedLoadSpan DistributedLoadSpanOf(const CVND_CompElement& element, double startRatio, double endRatio) {
    DistributedLoadSpan span;
    span.element = &element;
    span.startRatio = startRatio;
    span.endRatio = endRatio;
    const CVND_CompNode* left = element.GetLeftCompNode();
    const CVND_CompNode* right = element.GetRightCompNode();
    if (left) span.start = left->m_xStart;
    if (left && right) span.length = right->m_xStart - left->m_xStart;
    return span;
}

bool DistributedLoadSpanDiffers(double a, double b) { return std::fabs(a - b) > DistributedLoadSpanTolerance; }

}  // namespace

bool DistributedLoadSpans(const CVND_Component& component, double start, double end,
                          std::vector<DistributedLoadSpan>& spans, bool& oneElement) {
    spans.clear();
    oneElement = false;
    double first = 0, last = 0;
    const CVND_CompElement* startElement = component.GetCompElement(first, start);
    const CVND_CompElement* endElement = component.GetCompElement(last, end);
    if (!startElement || !endElement) return false;
    if (startElement == endElement) {
        oneElement = true;
        if (DistributedLoadSpanDiffers(first, last)) spans.push_back(DistributedLoadSpanOf(*startElement, first, last));
        return true;
    }
    if (DistributedLoadSpanDiffers(first, 1.0)) spans.push_back(DistributedLoadSpanOf(*startElement, first, 1.0));
    for (const auto& element : component.m_vecCompElement) {
        if (!element || element.get() == startElement || element.get() == endElement) continue;
        if (!element->GetLeftCompNode() || !element->GetRightCompNode()) continue;
        const DistributedLoadSpan span = DistributedLoadSpanOf(*element, 0.0, 1.0);
        if (span.start >= start - DistributedLoadSpanTolerance &&
            span.start + span.length <= end + DistributedLoadSpanTolerance)
            spans.push_back(span);
    }
    if (DistributedLoadSpanDiffers(last, 0.0)) spans.push_back(DistributedLoadSpanOf(*endElement, 0.0, last));
    return true;
}
