#pragma once
// A position along a component where an element end got a section instance
// of its own: the instance ending the element before it (left side) and
// the one starting the element after it (right side), 0 for none. The
// section installation keeps a list of them to fit sections in between.
#include <functional>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

struct SectionRangeItem;

struct NodeSectionPosItem {
    // Millimetres along the component.
    double m_dPos = 0;
    unsigned m_nLeftId = 0;
    unsigned m_nRightId = 0;
};

// Sorts the list by position, stably.
void SortSectionInstItems(std::vector<NodeSectionPosItem>& items);

// Sorts the list and returns the first item at x
// within the global tolerance, or the list's end.
std::vector<NodeSectionPosItem>::iterator FindSectionInstAtPos(std::vector<NodeSectionPosItem>& items, double x);

// The item at x, appended (with no ids) when there is none.
NodeSectionPosItem& SectionInstItemAt(std::vector<NodeSectionPosItem>& items, double x);
// The same for a list already sorted by position, which it keeps sorted;
// it does not check the order, so that building a list of n items takes
// n log n instead of n squared.
NodeSectionPosItem& SectionInstItemAtInOrder(std::vector<NodeSectionPosItem>& items, double x);

// The instance ids a fit over the range rests on, with their positions, in
// list order: the right side at the range's start, the left side strictly
// inside it and at its end, where the walk stops.
std::vector<std::pair<double, unsigned>> RangeAnchorIds(const SectionRangeItem& range,
                                                        const std::vector<NodeSectionPosItem>& items);
// The same for a list sorted by position, unchecked.
std::vector<std::pair<double, unsigned>> RangeAnchorIdsInOrder(const SectionRangeItem& range,
                                                               const std::vector<NodeSectionPosItem>& items);

// The key rows of the range a fit over it rests on (its start, its inner
// rows, its end) that have no anchor with an instance, as hasInstance
// tells of an id: the position of each and the section name the range
// gives it, in the range's order. A fit without them would rest on the
// anchors that are left and give another section than the rows name.
std::vector<std::pair<double, CString>> MissingRangeAnchors(const SectionRangeItem& range,
                                                            const std::vector<std::pair<double, unsigned>>& anchorIds,
                                                            const std::function<bool(unsigned)>& hasInstance);
