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

// Saves the working project as file (show: as CVNDataBase::SaveFile),
// unless the user has asked the job to stop, which it then reports. Every
// save of a project goes through here, so that the job's end knows what it
// saved.
bool SaveProject(const CString& file, bool show = true);

// Notes that the job has stored a change that stays, whatever comes after
// it: what names it as the messages do (项目"FILE", 结果文件"FILE"). A stop
// asked for after that comes too late to undo it.
void NoteStoredByJob(const CString& what);

// What the job has stored, as noted, joined by "、"; empty when nothing.
CString StoredByJob();

// Notes that the job has written, flushed and closed all it stores, so that
// the process may end without freeing the working project piece by piece:
// a large model takes a noticeable time to free, which the system does at
// once when the process exits. Builds that check for leaks free it all the
// same.
void LeaveProjectToExit();

// Ends the process with the status when the job has left its project to
// the exit, after the project's background save and with every C stream
// flushed; returns otherwise, for the process to end as usual.
void EndLeavingProject(int status);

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
