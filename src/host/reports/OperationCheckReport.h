#pragma once
// What varnel postprocess tells of a model's operation stage once its
// checks are stored: a summary of every check kind on the terminal and in
// the calculation book.
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;

namespace host {

struct CalculationBook;
class ReportBlocks;

// The summary prints the operation stage's actions that its combinations
// take and those whose effects were not computed (and so enter none), then,
// for each check kind of the operation stage, its combinations and what the
// kind's records give: the governing element end or check point with its
// combination, its effect against its resistance or limit in the units
// each line names, and the verdict the record holds; a kind whose records
// hold no verdict is summarised without one, and a kind without blocks is
// listed as not computed.
// The summary's lines go into the book, each kind's lines into its
// section, and the kinds' block paths into its appendix. The blocks are
// those read of OperationCheckPaths.
void ReportOperationChecks(CVNM_SynModel& model, const ReportBlocks& blocks, CalculationBook& book);
// The paths of the blocks the summary reads, of the result file's blocks
// held.
std::vector<CString> OperationCheckPaths(CVNM_SynModel& model, const std::vector<CString>& held);

}  // namespace host
