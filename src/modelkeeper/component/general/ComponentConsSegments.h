#pragma once
// The cached construction segments of a component refilled from the
// grouping its kind gives (GetConsElement_Inner): one cached segment per
// group, in order, with the ids of its non-null elements.
class CVND_Component;

void RefillConsElements(CVND_Component& component);
// The same, every element of a segment also taking the segment's name.
void RefillNamedConsElements(CVND_Component& component);
