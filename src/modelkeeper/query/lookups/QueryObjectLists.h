#pragma once
// The names a user picks a queried object from once the model, stage type,
// stages and object type are chosen: installed components, supports,
// overturning bodies, foundations, tendon objects and tendons, the
// components related to a selection, the design code's combination names
// of a stage kind and the report templates. They only read the model.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CVNM_Component;
class CVNM_SynModel;
namespace Vn {
enum OBJECT_TYPE : int;
enum STAGE_TYPE : int;
}

// The components related to the selected objects: components (all those
// of the selection when none is named), the components of elements (of
// the operation model) and the components the tendons pass.
std::vector<CString> GetVNM_RelatedComponentNames(CVNM_SynModel* model, Vn::STAGE_TYPE stageType,
                                                  std::vector<unsigned> stages, Vn::OBJECT_TYPE objectType,
                                                  const CString& names);
bool GetVNM_RelatedComponents(std::vector<CVNM_Component*>& components, CVNM_SynModel* model,
                              Vn::STAGE_TYPE stageType, std::vector<unsigned> stages, Vn::OBJECT_TYPE objectType,
                              const CString& names);
// The names of the objects of one type that the selected stages hold: the
// model (1), components (2), element ids (3), supports (4), tendons (5),
// overturning bodies (6), foundations (7) and plastic-hinge elements (8);
// each once.
std::vector<CString> GetAllObjectNameStr(CVNM_SynModel* model, Vn::OBJECT_TYPE objectType, Vn::STAGE_TYPE stageType,
                                         std::vector<unsigned> stages);
// The components installed after the highest selected construction stage
// (the last one for the operation stage), pile-cap foundations left out,
// sorted.
std::vector<CString> GetCompNames(CVNM_SynModel* model, Vn::STAGE_TYPE stageType, std::vector<unsigned> stages);
// The tendon objects tensioned up to the selection, each once.
std::vector<CString> GetAllObjsWithTendon(CVNM_SynModel* model, Vn::STAGE_TYPE stageType, std::vector<unsigned> stages);
// The pile-cap foundations whose calculation switch is set: of the
// push-over case of the selected earthquake stages, else installed by the
// construction stages.
std::vector<CString> GetFuoudationNames(CVNM_SynModel* model, Vn::STAGE_TYPE stageType, std::vector<unsigned> stages,
                                        int pushOverCase);
// The overturning bodies of the selected construction stages or of the
// operation stage.
std::vector<CString> GetOverturNames(CVNM_SynModel* model, Vn::STAGE_TYPE stageType, std::vector<unsigned> stages);
// The supports and spring supports of the selected stage models whose
// component is among the filter's names (any with an empty filter), each
// name cut at "@", sorted; names of three or more "@" parts are left out.
std::vector<CString> GetSupportNames(CVNM_SynModel* model, Vn::STAGE_TYPE stageType, std::vector<unsigned> stages,
                                     bool pushOverOnly, const CString& filter, const CString& pushOverTag,
                                     bool useOriginNames);
// The design code's combination names of the stage kind for the check type
// (text, empty for any), of the output rows the row filter keeps.
std::vector<CString> GetCombNames(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType, const CString& text,
                                  const CString& rowFilter);
// Report item -> template file, relative to the application folder.
std::map<CString, CString> GetReprotTemplateMap();
