#pragma once
// Whether a model's result file may be post-processed: checks judged on
// results that are not there would pass on nothing.
class CVNM_SynModel;

namespace host {

// True when the model's result file was finished by a solve that ran to
// its end on the model as it is now (the design digest the file records),
// left nothing out and holds every load case of the stages'
// lists, or when there is no result file (which the post-processor
// reports itself). Otherwise false with an error naming the file and what
// it lacks.
bool CheckResultFileForPostProcess(const CVNM_SynModel& model);

}  // namespace host
