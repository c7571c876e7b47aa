#pragma once
// The order of the sub-sections of a section instance and the normal form of
// a coordinate sub-section's outline, shared by instancing and by the curve
// components that build instances between two others.
#include <memory>
#include <vector>

class CVND_SubSection;

// A coordinate sub-section with at most one solid polygon gets its edges in
// order (solid first, then by reference point x, then y, within 0.001), the
// vertices of each polygon started where the instance's point-ordering mode
// says, and its points renumbered in the order the polygons visit them.
// Other kinds, and null, stay as they are.
void sortSingleSubSection(CVND_SubSection* subSection);
// Whether a comes before b: a main sub-section before any other, else by
// the centres of their rectangles, x then y, within 0.001. False when
// either is null. Two main sub-sections each come before the other: sort
// with SortSubSections, not with this alone.
bool sortSubSection(const CVND_SubSection* a, const CVND_SubSection* b);
// Sorts stably by sortSubSection, main sub-sections keeping their order
// among themselves, so the first main one comes first of all.
void SortSubSections(std::vector<std::unique_ptr<CVND_SubSection>>& subSections);
