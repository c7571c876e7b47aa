#pragma once
// The sections of the cable kinds: a template of one solid circle of the
// cable's area, instanced at the ends of the cable elements.
#include <memory>

#include "platform/afx/CString.h"

class CVND_CompElement;
class CVND_CompNode;
class CVND_Component;
class CVND_Section;
class CVND_SectionInst;
class VND_MatInfo;
struct VnModelPreprocessingOptions;

// The template named name, its one sub-section "主截面", main, centred at
// (0, 0), of the material and of the radius that gives the area (a point
// for an area not above 0); its variables initialised.
void MakeCableSection(CVND_Section& section, const CString& name, double area, const VND_MatInfo& material);
// The template instanced for the component at the element's end that lies
// at the node, position being that end's distance. The instance keeps no
// link to the template, which is the installation's own.
std::unique_ptr<CVND_SectionInst> InstanceCableSection(CVND_Component& component, CVND_Section& section,
                                                       const VnModelPreprocessingOptions& options,
                                                       const CVND_CompElement& element, double position,
                                                       const CVND_CompNode& node);
// Both ends of the element, and both its nodes, take the component's
// instance of that id.
void ShareCableSection(CVND_Component& component, CVND_CompElement& element, CVND_CompNode& left,
                       CVND_CompNode& right, unsigned id);
// The element's two nodes; false, with the message naming the element by its
// 1-based place in the component, when one of them is missing.
bool CableElementNodes(CVND_CompElement& element, int number, CVND_CompNode*& left, CVND_CompNode*& right);
