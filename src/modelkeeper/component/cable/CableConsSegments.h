#pragma once
// The construction segments of the cable kinds (cable groups, stay cables):
// every element is a segment of its own, named by its cable.
#include <tuple>
#include <vector>

#include "platform/afx/CString.h"

class CVND_CompElement;
class CVND_Component;
struct ConsElements;

// (cable name, left node id, right node id) of every element, in order.
void GetCableConsStageNames(const CVND_Component& component,
                            std::vector<std::tuple<CString, unsigned, unsigned>>& out);
// One segment per element, named by its cable, numbered by the element's
// place in the list from 1, the element its only member.
void GetCableConsElements(const CVND_Component& component, std::vector<ConsElements>& out);
// The first element of that cable name; none when no element has it.
void GetCableElementList(const CVND_Component& component, std::vector<CVND_CompElement*>& out, const CString& name);
