#pragma once
// The project file opened as the working project and one of its models
// found by name: what the jobs that read one model start with.
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;

namespace host {

// Null when the file does not open (reported by the opening) or the project
// has no model of the name (reported here).
CVNM_SynModel* OpenProjectModel(const CString& file, const CString& modelName);

// Saves the working project as file, unless the job has reported an error
// or the user has asked it to stop: a job that fails or is stopped saves
// nothing. Warnings do not stop the save.
bool SaveUnlessFailed(const CString& file);

// Whether this process has saved the working project through
// SaveUnlessFailed: a stop asked for after that comes too late to undo it.
bool ProjectSavedByJob();

// The whole text as an integer; false for anything else.
bool ParseInt(const CString& text, int& value);

// A stage kind 1 to 5 as a number or as the stage's name; 0 for any other
// text.
int ParseStageKind(const CString& text);

// The number (from 1) of one of the model's construction stages written as
// text; 0, reported, for a text that names none of them.
int ParseStageNumber(const CVNM_SynModel& model, const CString& text);

// True when number names a stage of the kind (1 to 5) in the model:
// construction stages from 1 to the count of the last recalculation (of the
// defined stages before one), earthquake stages from 1 to theirs, the one
// stage of the other kinds as 0 or 1. Reported otherwise, with text as typed.
bool IsStageInModel(const CVNM_SynModel& model, int kind, long long number, const CString& text);

// The stage numbers of a list such as "1-3,5" (each piece a number or a
// range of two, separated by ',' '，' or '/'), each checked by IsStageInModel
// for the kinds 1 to 5. False, reported, for a piece that is no such number
// or range; a range is taken from its low end, as the query window takes it.
bool ParseStageList(const CVNM_SynModel& model, int kind, const CString& text, std::vector<unsigned>& numbers);

}  // namespace host
