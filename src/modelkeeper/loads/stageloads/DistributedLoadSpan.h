#pragma once
// The parts of a component's elements that a distributed load covers
// between two distances along the component.
#include <vector>

class CVND_CompElement;
class CVND_Component;

struct DistributedLoadSpan {
    const CVND_CompElement* element = nullptr;
    // The covered part as fractions of the element's length.
    double startRatio = 0.0;
    double endRatio = 1.0;
    // The element's start distance along the component and its length.
    double start = 0.0;
    double length = 0.0;
    // The distances along the component where the covered part starts and
    // ends.
    double From() const { return start + startRatio * length; }
    double To() const { return start + endRatio * length; }
};

// From the element holding the start distance, through every element lying
// wholly between the distances in the component's order, to the element
// holding the end; a part of no length is left out. False, nothing found,
// when either distance lies in no element. The start must not exceed the
// end; oneElement tells whether both lie in one element.
bool DistributedLoadSpans(const CVND_Component& component, double start, double end,
                          std::vector<DistributedLoadSpan>& spans, bool& oneElement);
