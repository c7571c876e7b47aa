#pragma once
// What a model's JSON form does not carry: the host names it when it saves
// a project as JSON, so that nothing is dropped without a word.
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;

// The member names of the parts of the model that hold data and that its
// JSON form leaves out: the tables outside the form that differ from a new
// model's, then the model's own lists that are not empty.
std::vector<CString> GetJsonLeftOut(const CVNM_SynModel& model);
