#pragma once
// Comma-separated text files as rows of cells. The file may be UTF-8 or GBK;
// the cells come out as GBK.
#include <vector>

#include "platform/afx/CString.h"

namespace csv_tools {

// Reads the file into rows of cells, one row a line. A cell in double quotes
// may hold commas, line breaks and doubled quotes; other cells are taken as
// they stand, blanks included. With option 1 blank lines are skipped, with 0
// they give rows of one empty cell, with 2 rows without cells (a quoted
// empty cell, "\"\"", is still one empty cell). False, with the rows emptied, when the
// file cannot be read; a file that is there but cannot be read (a folder,
// no permission) is reported once for the path.
bool import_data_from_csv(const CString& path, std::vector<std::vector<CString>>& rows, int option);

// The same for text already in memory (GBK).
void parse_csv_text(const std::string& text, std::vector<std::vector<CString>>& rows, int option);

}  // namespace csv_tools
