#pragma once
// The parts of the cross-sections of picked elements or components that a
// result query offers: sub-section names, the map from sub-section index to
// name and back, the stress points of a sub-section, the tubes of a
// dumbbell section and the plates of steel folded-plate sections.
//
// "总截面" is the whole section, index -1; "主截面" is the main
// sub-section, which a sub-section with an empty name also answers to.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVNF_Element;
class CVNF_Model;
class CVNM_Component;
class CVNM_SynModel;
enum VND_MatType : int;
namespace Vn {
enum EFFECT_TYPE : int;
enum OBJECT_TYPE : int;
enum STAGE_TYPE : int;
}

// The sub-section names of the element's start then end section, each
// once, with "总截面" first for the gross section properties (effect types
// 1 and 2) when at least two names remain.
std::vector<CString> GetSubsectNames(CVNF_Element* element, Vn::EFFECT_TYPE effect);
// The names of each element's start and end sections, joined in element
// order, each once.
std::vector<CString> GetSubsectNames(std::vector<CVNF_Element*> elements);
// Only sub-sections of that material type; 0 takes all.
std::vector<CString> GetSubsectNames(std::vector<CVNF_Element*> elements, VND_MatType materialType);
// Each element's list for the effect type, "总截面" included where it applies.
std::vector<CString> GetSubsectNames(std::vector<CVNF_Element*> elements, Vn::EFFECT_TYPE effect);
// Only the start (true) or the end (false) sections.
std::vector<CString> GetSubsectNames(std::vector<CVNF_Element*> elements, bool start);
// The names without batten-plate concrete or pasted sub-sections, as the
// flags ask; with a stage model, only the sub-sections installed there.
std::vector<CString> GetSubsectNames_1(std::vector<CVNF_Element*> elements, bool skipBattenPlate, bool skipPasted,
                                       CVNF_Model* stageModel);
// The 1-based position of the named sub-section in the element's sections:
// -1 for "总截面", 0 when either section lacks it; where the two sections
// differ, the start section's position for a nonzero side, else the end's.
int GetSubsectID(const CVNF_Element* element, CString name, int side);
// 1, 2, ... to the elements' sub-section names in order, and -1 to "总截面".
std::map<int, CString> GetSubSectionIndexNameMap(std::vector<CVNF_Element*> elements);
// The same for the elements of a selection.
std::map<int, CString> GetSubSectionIndexNameMap(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType,
                                                 const std::vector<unsigned>& stages, Vn::OBJECT_TYPE objectType,
                                                 const CString& objectNames);
// The stress-point names of the sub-sections of that exact name, start
// section then end section, in position order (y down, then x up, stored
// order for equal positions); with switchedOnly nonzero only the switched
// points.
std::vector<CString> GetSubSectionStressPointNames(CVNF_Element* element, const CString& name, int switchedOnly);
// From the start (true) or the end (false) section only, every point.
std::vector<CString> GetSubSectionStressPointNames(CVNF_Element* element, const CString& name, bool start);
// Over the elements, an element whose start and end sections were both met
// before (by section and component name) skipped; each name once.
std::vector<CString> GetSubSectionStressPointNames(std::vector<CVNF_Element*> elements, const CString& name,
                                                   bool switchedOnly);
// The ring sub-sections of the component's elements, then "总截面" when
// at least two names remain.
std::vector<CString> GetYaLingSubComNames(CVNM_SynModel* model, const CString& component);
// The ring sub-sections of the element's component element.
std::vector<CString> GetYaLingSubComNames(const CVNF_Element* element);
// Appends the (name, plate type) pairs of the folded-plate sub-sections of a
// curve component, then drops repeated pairs.
void GetSteelPlateNameTypeMap(const CVNM_Component* component, std::vector<std::pair<CString, int>>& plates);
// Appends the names of the web plates (kind 2) or of every other plate
// (any other kind) of the components, then drops repeated names.
void GetSteelPlateNames(const std::vector<CVNM_Component*>& components, int kind, std::vector<CString>& names);
