#pragma once
// The calculation book of a post-processing run, in the model's "计算书"
// folder: the summary first (the operation stage's checks, then the
// construction stages'), then for each stage and check its governing
// sections, each place named by its component, element and x in m, under
// the clause of the design code the check follows; the check blocks
// themselves go to an appendix beside it.
#include <vector>

#include "host/reports/OperationCheckReportKinds.h"
#include "platform/afx/CString.h"

class CVNM_SynModel;

namespace host {

class ReportBlocks;

// One check of one stage in the book: the table of its governing sections.
struct BookSection {
    CString stage;   // "运营阶段", "施工阶段 1 第一跨"
    CString check;   // the check's title
    CString clause;  // the code's clauses the check follows
    std::vector<CheckRow> rows;
};

// The columns of a row in the book: the place named by component, section
// (element end and point, or the support as solve names it) and x in m,
// then the figures, the row's clause (the check's where the row names
// none) and the verdict; an empty cell is "—".
std::vector<CString> BookColumns(const CVNM_SynModel& model, const BookSection& section, const CheckRow& row);
// Their headings.
std::vector<CString> BookHeadings();

struct CalculationBook {
    std::vector<CString> summary;  // as the terminal shows it
    std::vector<BookSection> sections;
    std::vector<CString> blocks;   // the paths of the appendix's blocks
};

// The clauses of the check (a word of the operation stage's block paths,
// "钢束应力" for the tendons, or "施工阶段应力" for the construction
// stages) in the design code named; a text saying so where this book
// knows no clause of that code for it.
CString CheckClause(const CString& codeName, const CString& check);


// Writes the book ("运营阶段验算.xml", or ".txt" when the settings ask
// for plain text) in GBK as the report's frame declares, its appendix
// ("运营阶段验算_附录" in the same form) and, with utf8, a UTF-8 copy of
// the book ("运营阶段验算_UTF8"), and beside them the figures the check
// blocks draw, as DXF (the shear check's cracks and resistance diagram:
// "斜截面强度_COMBINATION.dxf"). The report of the other form this job
// wrote earlier is removed with its appendix. The appendix prints the
// blocks as read for the summaries, which are released once printed.
// False, reported, when a file cannot be written or the result file does
// not open.
bool WriteCalculationBook(CVNM_SynModel& model, const CalculationBook& book, ReportBlocks& blocks, bool utf8);

}  // namespace host
