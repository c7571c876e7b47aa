#pragma once
// The tendon queries of the result-query window: which tendons the stages
// tension, a tendon's full name ("object#tendon"), id and length, the
// construction stages that tension it with the value its batch gives it,
// and the components tendons pass. They only read the model.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;
namespace Vn {
enum STAGE_TYPE : int;
}

// Tendon id -> full tendon name over every tendon object in table order; a
// later object's name replaces an earlier one of the same id.
std::map<unsigned, CString> GetTendonIDNameMap(const CVNM_SynModel* model);
// The id of a full tendon name (the largest of a repeated name); 0 when
// the name has none.
unsigned GetTendonID(const CVNM_SynModel* model, const CString& fullName);
// The full names of the tendons tensioned in construction stages 1 to the
// highest selected stage (every stage for another stage type or an empty
// list), each once in the order of first tensioning.
std::vector<CString> GetStretchedTendons(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType,
                                         const std::vector<unsigned>& stages);
// The same for the tendons of one tendon object, sorted.
std::vector<CString> GetRelatedTendons(const CVNM_SynModel* model, const CString& object, Vn::STAGE_TYPE stageType,
                                       const std::vector<unsigned>& stages);
// The length of the tendon of that id: the sum of the straight distances
// between the points of the first tendon item whose shape of the id has at
// least two points; 0 when none has.
double GetTendonLength(const CVNM_SynModel* model, unsigned id);
// The names of the construction stages that tension a batch of the tendon
// on its own tendon object, once per such record.
std::vector<CString> GetTendonStretchedStage(const CVNM_SynModel* model, const CString& fullName);
// (construction-stage number from 1, value of the tendon's batch) for each
// stage that tensions, or grouts, a batch of the tendon.
std::vector<std::pair<unsigned, double>> GetTendonStretchedStageStress(const CVNM_SynModel* model,
                                                                       const CString& fullName);
std::vector<std::pair<unsigned, double>> GetTendonGroutedStageStress(const CVNM_SynModel* model,
                                                                     const CString& fullName);
// The components that the tendon items of "object#tendon" pass, each once
// in item order; a name without "#" gives those of every tendon item.
std::vector<CString> GetTendonThroughComps(const CVNM_SynModel* model, const CString& name);
