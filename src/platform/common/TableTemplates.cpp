#include "platform/common/TableTemplates.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "platform/cellview/CQVDataBase.h"
#include "platform/common/CsvTools.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"

namespace vn_table_templates {

namespace {

// Templates read so far, by file path (the application folder can change
// within a process, in tests); null for a template that is not there.
struct TableTemplateCache {
    boost::shared_mutex mutex;
    std::map<std::string, std::shared_ptr<const CQVDataBase>> templates;
};

TableTemplateCache& TableTemplates() {
    static TableTemplateCache cache;
    return cache;
}

// Each line's first cell says what the line is: "header" a fixed header
// row, "row" a data row (their cells follow), "key" the keys of the columns
// in order, "prop" a named property (name, value). Lines starting with "#" and blank lines are skipped; a line of any
// other kind, and a header after the first data row, are reported and
// skipped.
std::shared_ptr<const CQVDataBase> ReadTableTemplate(const CString& name, const CString& path) {
    std::vector<std::vector<CString>> lines;
    if (!csv_tools::import_data_from_csv(path, lines, 0)) return nullptr;
    auto grid = std::make_shared<CQVDataBase>();
    bool dataStarted = false;
    for (size_t number = 0; number < lines.size(); ++number) {
        const std::vector<CString>& cells = lines[number];
        const CString& kind = cells.front();
        if (kind.IsEmpty() && cells.size() == 1) continue;
        if (!kind.IsEmpty() && kind[0] == '#') continue;
        if (kind == "header" && !dataStarted) {
            const int row = grid->GetFixedRows();
            grid->SetFixedRows(row + 1);
            for (size_t col = 1; col < cells.size(); ++col) grid->SetCellText(row, static_cast<int>(col - 1), cells[col]);
        } else if (kind == "row") {
            dataStarted = true;
            const int row = grid->GetRowCount();
            grid->SetRowCount(row + 1);
            for (size_t col = 1; col < cells.size(); ++col) grid->SetCellText(row, static_cast<int>(col - 1), cells[col]);
        } else if (kind == "key") {
            for (size_t col = 1; col < cells.size(); ++col) grid->SetColKey(static_cast<int>(col - 1), cells[col]);
        } else if (kind == "prop" && cells.size() == 3 && !cells[1].IsEmpty()) {
            grid->Set_Prop(cells[1], CQVVariant(cells[2]));
        } else {
            vn_print_info(hostlink::kMessageWarning, "表格模板“%s”第%d行无法识别，已跳过", name.GetString(),
                          static_cast<int>(number + 1));
        }
    }
    grid->SetDirty(false);
    return grid;
}

}  // namespace

CQVDataBase* create_data_base(const CString& name) {
    if (name.IsEmpty() || file_tools::clean_file_name(name) != name) return nullptr;
    const CString path = file_tools::get_app_path_with_xg() + "template\\tables\\" + name + ".csv";
    TableTemplateCache& cache = TableTemplates();
    std::shared_ptr<const CQVDataBase> grid;
    {
        std::shared_lock lock(cache.mutex);
        const auto found = cache.templates.find(path.str());
        if (found != cache.templates.end()) grid = found->second;
        if (found != cache.templates.end() && !grid) return nullptr;
    }
    if (!grid) {
        std::lock_guard lock(cache.mutex);
        auto [entry, added] = cache.templates.try_emplace(path.str());
        if (added) entry->second = ReadTableTemplate(name, path);
        grid = entry->second;
        if (!grid) return nullptr;
    }
    return new CQVDataBase(*grid);
}

}  // namespace vn_table_templates
