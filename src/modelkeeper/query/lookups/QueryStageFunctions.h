#pragma once
// The names, numbers and mode counts of a model's analysis stages as the
// query functions show them. Every call reads the stage tables afresh.
#include <map>

#include "platform/afx/CString.h"

class CVNM_SynModel;
namespace Vn {
enum STAGE_TYPE : int;
}

// Stage name -> 1-based stage number for the construction stages (stage
// type 1) or the earthquake stages (4); an unnamed stage is listed under its
// number as "%d", and of two stages of one name the first stays. Any other
// stage type gives the single entry "0" -> 0. The model must not be null for
// types 1 and 4.
std::map<CString, unsigned> GetStageNameNumMap(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType);
// The first name in name order of that stage number; empty for a null model
// or a number without a name.
CString GetStageName(CVNM_SynModel* model, Vn::STAGE_TYPE stageType, unsigned stage);
// The largest construction-stage number; 0 for none or a null model.
unsigned GetLastConstructionStageID(CVNM_SynModel* model);
// The number of modes of a stage's buckling analysis, or, for the operation
// stage with buckling false, of its vibration analysis; 0 for a stage out of
// range, a null model or a stage type without modes.
int GetModalCount(const CVNM_SynModel* model, Vn::STAGE_TYPE stageType, unsigned stage, bool buckling);
