#pragma once
// What varnel postprocess tells of the construction stages once their
// stresses are stored: the transient situation's check of the normal
// stresses, stage by stage.
class CVNM_SynModel;

namespace host {

struct CalculationBook;

// For each construction stage, its combinations and, for each, the largest
// and the smallest normal stress over the concrete points of its elements,
// each judged against the limit the design code's data give for the
// construction stage at the strength the concrete has reached there, and
// the stage's verdict; a stage without stress blocks is listed as not
// computed. Then what the code asks beside the stresses that the summary
// does not check. Nothing is printed for a model without construction
// stages. The lines go into the book too, each stage's into its section.
// False, reported, when the result file does not open.
bool ReportConstructionStresses(CVNM_SynModel& model, CalculationBook& book);

}  // namespace host
