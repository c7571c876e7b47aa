#pragma once
// The steps that every component generator shares: the finite-element
// sections of a component's section instances, the record of a component
// node inside a finite-element node, and the entry of a new element into
// the model with its keys.
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVND_CompElement;
class CVND_CompNode;
class CVND_Component;
class CVND_SectionInst;
class CVNF_CompNodeData;
class CVNF_Element;
class CVNF_Model;
class CVNF_Node;
class CVNM_Component;

namespace fem_generation {

// The component's section instances that exist, by number in key order.
std::vector<std::pair<unsigned, CVND_SectionInst*>> SectionInstances(const CVND_Component& component);
// A section for each instance, numbered on from the model's largest
// section id and registered under the design object's name and, where it
// differs, the entry's name, under which the elements look it up.
void AddSections(CVNF_Model& model, const CVNM_Component& entry,
                 const std::vector<std::pair<unsigned, CVND_SectionInst*>>& sections);
// The record of the component node under the component name it belongs to.
CVNF_CompNodeData CompNodeRecord(const CString& componentName, const CVND_CompNode& node);
// The model's node of that id with the record appended; a node is made
// when the model has none under the id.
CVNF_Node* AddNodeRecord(CVNF_Model& model, unsigned id, CVNF_CompNodeData record);
// The same for a node made beforehand with its records: they join the
// model's node of that id when there is one, else the node is added under
// the id.
CVNF_Node* AddMadeNode(CVNF_Model& model, unsigned id, std::unique_ptr<CVNF_Node> made);
// Fills what every generated element takes from its component element:
// the next element id, the entry's name, the component element's number
// and type, the section and node ids by the entry's keys, the positions and
// the user-defined flag.
void FillElement(CVNF_Element& element, const CVNF_Model& model, const CString& entryName,
                 const CVND_CompElement& compElement);
// All that FillElement fills but the id. It only reads the model, so
// elements are filled on several threads while nothing is added to it.
void FillElementLinks(CVNF_Element& element, const CVNF_Model& model, const CString& entryName,
                      const CVND_CompElement& compElement);
// All that FillElementLinks fills but the section and node ids, which the
// caller looks up.
void FillElementSource(CVNF_Element& element, const CString& entryName, const CVND_CompElement& compElement);
// An element whose end has no node (an anchor or reference never
// generated) is reported and dropped: neither the solver nor the loads
// could use it. Otherwise the element joins the lists of its end nodes, is
// added to the model and registered under the entry's key; the stored
// element is returned.
CVNF_Element* AddElement(CVNF_Model& model, const CString& entryName, std::unique_ptr<CVNF_Element> element);
// The same with the element's key under the entry already built, as the
// generators that build keys on several threads pass it.
CVNF_Element* AddElement(CVNF_Model& model, const CString& entryName, std::unique_ptr<CVNF_Element> element,
                         CString key);
// Whether AddElement keeps the element: both its ends have nodes.
bool ElementHasEnds(const CVNF_Element& element);
// ElementHasEnds, reporting an element it would drop as AddElement does.
bool CheckElementEnds(const CString& entryName, const CVNF_Element& element);
// AddElement but for the key, which the caller registers (for a kept
// element only).
CVNF_Element* AddElementUnkeyed(CVNF_Model& model, const CString& entryName, std::unique_ptr<CVNF_Element> element);

}  // namespace fem_generation
