#pragma once
// What varnel postprocess tells of a model's operation stage once its
// checks are stored: a summary of every check kind on the terminal and in
// the calculation book.
class CVNM_SynModel;

namespace host {

struct CalculationBook;

// The summary prints the operation stage's actions that its combinations
// take and those whose effects were not computed (and so enter none), then,
// for each check kind of the operation stage, its combinations and what the
// kind's records give: the governing element end or check point with its
// combination, its effect against its resistance or limit in the units
// each line names, and the verdict the record holds; a kind whose records
// hold no verdict is summarised without one, and a kind without blocks is
// listed as not computed.
// The summary's lines go into the book, each kind's lines into its
// section, and the kinds' block paths into its appendix. False, reported,
// when the result file does not open.
bool ReportOperationChecks(CVNM_SynModel& model, CalculationBook& book);

}  // namespace host
