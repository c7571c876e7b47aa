#include "platform/common/CsvTools.h"

#include <string>

#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"

namespace csv_tools {

namespace {

bool IsBlankRow(const std::vector<CString>& row) { return row.size() == 1 && row.front().IsEmpty(); }

// blank: nothing but the line end was read on the line.
void EndRow(std::vector<std::vector<CString>>& rows, std::vector<CString>& row, std::string& cell, int option,
            bool blank) {
    if (!(option == 2 && blank)) row.emplace_back(cell);
    cell.clear();
    if (!(option == 1 && IsBlankRow(row))) rows.push_back(row);
    row.clear();
}

}  // namespace

void parse_csv_text(const std::string& text, std::vector<std::vector<CString>>& rows, int option) {
    rows.clear();
    std::vector<CString> row;
    std::string cell;
    bool quoted = false;
    bool pending = false;  // something of the current line was read
    bool blank = true;     // and it was only the line end
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char character = text[position];
        pending = true;
        if (character != '\r' && character != '\n') blank = false;
        if (quoted) {
            if (character != '"') {
                cell += character;
            } else if (position + 1 < text.size() && text[position + 1] == '"') {
                cell += '"';
                ++position;
            } else {
                quoted = false;
            }
            continue;
        }
        if (character == '"' && cell.empty()) {
            quoted = true;
        } else if (character == ',') {
            row.emplace_back(cell);
            cell.clear();
        } else if (character == '\r' || character == '\n') {
            if (character == '\r' && position + 1 < text.size() && text[position + 1] == '\n') ++position;
            EndRow(rows, row, cell, option, blank);
            pending = false;
            blank = true;
        } else {
            cell += character;
        }
    }
    if (pending) EndRow(rows, row, cell, option, blank);
}

bool import_data_from_csv(const CString& path, std::vector<std::vector<CString>>& rows, int option) {
    rows.clear();
    std::string bytes;
    if (!win32::ReadWholeFileReported(codepage::ToFsPath(path), bytes)) return false;
    // A byte-order mark would otherwise stick to the first cell.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    parse_csv_text(codepage::DecodeTextReported(bytes, path), rows, option);
    return true;
}

}  // namespace csv_tools
