#pragma once
// What the named parts of a component (segments, block instances) select of
// their owner: the nodes and elements whose ids they list, and the node rows
// that lie in their range.
#include <vector>

#include <json/forwards.h>

class CVND_CompElement;
class CVND_CompNode;
class CVND_Component;
class VnCompNodeData;

// The owner's non-null nodes, or elements, in the owner's order, whose ids
// are listed; empty without an owner.
void SelectListedNodes(const CVND_Component* owner, const std::vector<unsigned>& ids,
                       std::vector<CVND_CompNode*>& nodes);
void SelectListedElements(const CVND_Component* owner, const std::vector<unsigned>& ids,
                          std::vector<CVND_CompElement*>& elements);
// The rows, in their order, whose distance lies in [start, end] within the
// global tolerance.
void SelectRowsBetween(const std::vector<VnCompNodeData>& all, double start, double end,
                       std::vector<VnCompNodeData>& rows);
// Orders rows by distance, exactly and stably: rows at one distance keep
// their order, so that the same definition always gives the same rows.
void SortRowsByDistance(std::vector<VnCompNodeData>& rows);
// An id list as a JSON array, empty when the list is.
Json::Value IdListToJson(const std::vector<unsigned>& ids);
