#pragma once
// The parallel loop of a stage check over a component's elements: the run's
// parallel groups each run as one task with a progress bar of its own,
// titled by the check and the group's number from 1, and take the elements
// one at a time in their order, each the next one no group has taken, so
// that every element is stepped once and a group of costly elements does
// not hold the others up. Which group steps an element changes from run to
// run: a step's result must not depend on it (a group's state is a tool of
// its own, never an answer). Once the run is stopped, a group takes no
// further element. What a step prints (VnPrint, VnWarn ...) reaches the
// host and the log after the loop, in the elements' order, whichever group
// stepped them.
#include <functional>
#include <vector>

#include "platform/afx/CString.h"

class CVNF_Element;
class CVnResultHub;

namespace VnData {

// What a check does with one element of a group; an element is handed on
// as listed, a null one included.
using ElementGroupStep = std::function<void(CVNF_Element*)>;
// The progress title of the group numbered from 1.
using ElementGroupTitle = std::function<CString(int)>;

void RunElementGroups(CVnResultHub& hub, const std::vector<CVNF_Element*>& elements, int groupCount,
                      const ElementGroupTitle& titleOf, const ElementGroupStep& step);

// For a check whose groups each hold state of their own (a combination
// engine, say): stepOf makes the step of the group numbered from 1 inside
// that group's task, after its progress bar is set.
void RunElementGroupsWith(CVnResultHub& hub, const std::vector<CVNF_Element*>& elements, int groupCount,
                          const ElementGroupTitle& titleOf, const std::function<ElementGroupStep(int)>& stepOf);

// The same loop over the positions 0 to count − 1 of a check that walks
// something other than elements (the check points along a component): the
// groups take the positions as they take elements, and stepOf makes the
// step of the group numbered from 1 inside its task.
using PositionGroupStep = std::function<void(int)>;
void RunPositionGroupsWith(CVnResultHub& hub, int count, int groupCount, const ElementGroupTitle& titleOf,
                           const std::function<PositionGroupStep(int)>& stepOf);

// The same loop over positions for a caller that shows no progress of its
// own (the load cases of a stage): the groups begin no task and no
// progress bar.
void RunUntitledPositionGroups(int count, int groupCount, const PositionGroupStep& step);

// The wall seconds this process has spent so far with at least one of the
// loops above running; loops that run side by side or inside another's
// step count once.
double ElementGroupLoopSeconds();

// Counts its lifetime into those seconds: for a check that, given a single
// group, steps its elements in place rather than through the loops above,
// so that the figure covers the same work on any number of groups.
class ElementGroupLoopScope {
public:
    ElementGroupLoopScope();
    ~ElementGroupLoopScope();
    ElementGroupLoopScope(const ElementGroupLoopScope&) = delete;
    ElementGroupLoopScope& operator=(const ElementGroupLoopScope&) = delete;
};

}  // namespace VnData
