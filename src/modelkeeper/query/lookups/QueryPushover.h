#pragma once
// The push-over and plastic-hinge queries of the result-query window:
// push-over case numbers from load-case names, the cases that carry
// checks, the nodes a case monitors, the components a push-over or a
// rare-earthquake analysis installs or checks, and the plastic hinges by
// name. They only read the model.
#include <tuple>
#include <vector>

#include "platform/afx/CString.h"

class CVNF_Node;
class CVNM_SynModel;
namespace Vn {
enum OBJECT_TYPE : int;
enum STAGE_TYPE : int;
}

// The push-over case number (from 1) of a load-case name: the position of
// the first case of that name in an earthquake stage, all stages searched
// in table order; built searches the built cases with the name's direction
// suffix kept, else the defined cases. 0 for another stage type, an empty
// name or "抗震分析". The stage numbers are not read.
int GetPushoverID(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType, std::vector<unsigned>& stages,
                  const CString& name, bool built);
// The numbers of the built cases of the earthquake stage that carry
// strength (or displacement) checks; {0} for a null model or a stage
// number naming no stage.
std::vector<int> GetPushoverIDs(const CVNM_SynModel* model, unsigned& stage, bool strength);
// The operation model's nodes that a push-over case of the load-case name
// monitors (kind 1) or checks for displacement (kind 2). The built cases
// of the name are read; when none bears it, the defined cases.
std::vector<CVNF_Node*> GetPushNode(CVNM_SynModel* model, Vn::STAGE_TYPE stageType, unsigned stage, CString name,
                                    int kind);
// The components the built cases (only case caseNumber when not 0) of the
// earthquake stages check for strength, or install: pile-cap foundations
// only, or every other component. An empty list is reported in detail.
std::vector<CString> GetPushoverCheckCompNames(const CVNM_SynModel* model, std::vector<unsigned> stages,
                                               bool foundations, int caseNumber);
std::vector<CString> GetPushoverInstallCompNames(const CVNM_SynModel* model, std::vector<unsigned> stages,
                                                 bool foundations, int caseNumber);
// The components the first selected earthquake stage checks for strength in
// its dynamic analysis: pile-cap foundations only, or every other one.
std::vector<CString> GetRARECompNames(const CVNM_SynModel* model, std::vector<unsigned> stages, bool foundations);
// The element of the first defined hinge of the name in the stage model of
// (stage type, stage, push-over case) and whether the hinge is on side 1;
// true when the element was found.
bool GetHingElementIdandSide(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType, unsigned& stage,
                             unsigned& pushOverCase, const CString& hinge, unsigned& elementId, bool& side);
// The characteristic of kind 0 (seismic), 1 (push-over) or 2 (strength) of
// the last hinge of the name; -2 without one, 0 for no earthquake stage.
int GetHingElementSpecial(const CVNM_SynModel* model, unsigned stage, int kind, const CString& hinge);
// (hinge name, element id, whether the hinge's node starts the element) of
// every hinge of the selected earthquake stages whose element the stage
// model has.
std::vector<std::tuple<CString, unsigned, bool>> GetHingeNameID(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType,
                                                                std::vector<unsigned> stages);
// Whether the queried components (object types 1 and 2) or the components
// of the queried elements (3) include a curve component whose warping
// switch is set.
bool NeedMoRoForObjects(CVNM_SynModel* model, Vn::OBJECT_TYPE objectType, const CString& text);
