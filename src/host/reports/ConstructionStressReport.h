#pragma once
// What varnel postprocess tells of the construction stages once their
// stresses are stored: the transient situation's check of the normal
// stresses, stage by stage.
#include <vector>

#include "platform/afx/CString.h"

class CVNM_SynModel;

namespace host {

struct CalculationBook;
class ReportBlocks;

// For each construction stage, its combinations and, for each, the largest
// and the smallest normal stress over the concrete points of its elements,
// each judged against the limit the design code's data give for the
// construction stage at the strength the concrete has reached there, and
// the stage's verdict; a stage without stress blocks is listed as not
// computed. Then what the code asks beside the stresses that the summary
// does not check. Nothing is printed for a model without construction
// stages. The lines go into the book too, each stage's into its section.
// The blocks are those read of ConstructionStressPaths. The summary is
// made apart, into a book of its own, so that its blocks can be released
// before the operation stage's are read; reporting it prints its lines and
// adds them, with its sections, to the run's book.
void SummariseConstructionStresses(CVNM_SynModel& model, const ReportBlocks& blocks, CalculationBook& summary);
void ReportConstructionStresses(const CalculationBook& summary, CalculationBook& book);
// The paths of the blocks the summary reads, of the result file's blocks
// held.
std::vector<CString> ConstructionStressPaths(CVNM_SynModel& model, const std::vector<CString>& held);

}  // namespace host
