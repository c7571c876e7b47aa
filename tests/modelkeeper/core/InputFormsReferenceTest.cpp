// The reference of the host's input forms (docs/input-forms.md) names every
// key that the forms' readers take, and no key they do not. A form's keys
// are those its reader checks a file against (VnJsonKeys.h): what the
// record's writer gives back for the record read, beside the further keys
// its reader names. Each record list of a sample is grown by one element
// of every kind the reader takes, so that every record the form can hold
// shows its keys.
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonKeys.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeStage.h"
#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"
#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "platform/macro/ModelScriptJson.h"
#include "support/TestPaths.h"

namespace {

// The record's writer's tree for the value read; null when the reader
// refuses the value.
using ReadBack = std::function<Json::Value(const Json::Value&)>;

template <class Record>
Json::Value WrittenBack(const Json::Value& value) {
    Record record;
    Json::Value written;
    try {
        record.FromJsonValue(value);
        record.ToJsonValue(written);
    } catch (const std::exception&) {
        return Json::Value();
    }
    return written;
}

// Every empty array of the tree, depth first, by its place.
void EmptyArrays(Json::Value& value, std::vector<Json::Value*>& arrays) {
    if (value.isArray() && value.empty()) arrays.push_back(&value);
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) EmptyArrays(value[key], arrays);
    } else if (value.isArray()) {
        for (Json::Value& element : value) EmptyArrays(element, arrays);
    }
}

// The tree with one element put into each empty list the reader fills from
// it: an empty object for a list of records, else a number, else a text.
// Lists of classes named by a "classname", which an empty object does not
// make, stay empty. Repeated until no list grows, so that the records of
// records show their keys too.
Json::Value Grown(const Json::Value& sample, const ReadBack& readBack) {
    Json::Value written = readBack(sample);
    for (int round = 0; round < 1000; ++round) {
        const Json::Value before = written;
        std::vector<Json::Value*> arrays;
        EmptyArrays(written, arrays);
        bool grew = false;
        for (Json::Value* array : arrays) {
            for (const Json::Value& element : {Json::Value(Json::objectValue), Json::Value(1.0), Json::Value("1")}) {
                array->append(element);
                const Json::Value read = readBack(written);
                // Taken when the list comes back longer: the reader made a
                // record of the element.
                if (!read.isNull() && read != before) {
                    written = read;
                    grew = true;
                    break;
                }
                array->resize(0);
            }
            if (grew) break;  // the tree is new: look for its empty lists again
        }
        if (!grew) break;
    }
    return written;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Json::Value ReadSample(const std::filesystem::path& path) {
    Json::Value value;
    CString reason;
    EXPECT_EQ(ReadJsonFile(path.string().c_str(), value, reason), JsonFileRead::kRead) << path << reason.GetString();
    return value;
}

// One row of a reference table: the key paths of its first cell, and the
// shared record they hold when the cell links one ("[Point](#point)").
struct DocumentedRow {
    std::vector<std::string> paths;
    std::string record;
};

// The rows of every table after a "<!-- form: NAME -->" or "<!-- record: ID -->"
// line, by that line's kind and name, until the next such line.
std::map<std::string, std::vector<DocumentedRow>> DocumentedTables(const std::string& reference) {
    std::map<std::string, std::vector<DocumentedRow>> tables;
    std::istringstream lines(reference);
    std::string current;
    const std::regex marker(R"(^<!-- (form|record): ([^ ]+) -->$)");
    const std::regex key("`([^`]+)`");
    const std::regex link(R"(\]\(#([^)]+)\))");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, marker)) {
            current = match[1].str() + ":" + match[2].str();
            continue;
        }
        if (current.empty() || line.rfind("| `", 0) != 0) continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        DocumentedRow row;
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), key); it != std::sregex_iterator(); ++it)
            row.paths.push_back((*it)[1].str());
        if (std::regex_search(cell, match, link)) row.record = match[1].str();
        tables[current].push_back(row);
    }
    return tables;
}

// A path and, where it holds a shared record, the record's keys below it
// (a path ending in "[]" stands for the list's elements only).
void Expand(const std::map<std::string, std::vector<DocumentedRow>>& tables, const std::string& path,
            const std::string& record, std::set<std::string>& keys, int depth = 0) {
    if (!path.ends_with("[]")) keys.insert(path);
    if (record.empty() || depth > 8) return;
    const auto found = tables.find("record:" + record);
    if (found == tables.end()) {
        keys.insert(path + " -> missing record " + record);
        return;
    }
    for (const DocumentedRow& row : found->second)
        for (const std::string& key : row.paths) Expand(tables, path + "." + key, row.record, keys, depth + 1);
}

// The key paths the reference lists for the form.
std::set<std::string> DocumentedKeys(const std::string& reference, const std::string& form) {
    const std::map<std::string, std::vector<DocumentedRow>> tables = DocumentedTables(reference);
    std::set<std::string> keys;
    const auto found = tables.find("form:" + form);
    if (found == tables.end()) return keys;
    for (const DocumentedRow& row : found->second)
        for (const std::string& path : row.paths) Expand(tables, path, row.record, keys);
    return keys;
}

template <class Record>
Json::Value Written(const Record& record) {
    Json::Value value;
    record.ToJsonValue(value);
    return value;
}

// A stage with one record of each kind its lists hold, which the samples
// leave empty and whose records an empty object does not make.
Json::Value StageWithEveryRecord() {
    CVND_ConstructStage stage;
    stage.m_vecUnInstalledComp.emplace_back();
    stage.m_vecNonlinearSupportConstrian.emplace_back();
    stage.m_vecRestrainConstrian.emplace_back();
    stage.m_vecConcload.emplace_back();
    stage.m_vecLinearLoad.emplace_back();
    stage.m_vecUniformLoad.emplace_back();
    stage.m_vecForcedDisplace.emplace_back();
    stage.m_vecGradientTemperature.emplace_back();
    stage.m_vecRemovedTendon.emplace_back();
    stage.m_vecInstallSection.emplace_back();
    stage.m_vecNodeConnection.emplace_back();
    stage.m_Bucking.m_vecLoad.emplace_back();
    return Written(stage);
}

Json::Value OperationWithEveryRecord() {
    CVND_OperStage stage;
    stage.m_vecConcload.emplace_back();
    stage.m_vecLinearLoad.emplace_back();
    stage.m_vecUniformLoad.emplace_back();
    stage.m_vecForcedDisplace.emplace_back();
    stage.m_vecGradientTemperature.emplace_back();
    CVND_ZXMovingLoad& lengthwise = stage.m_vecZxLiveLoad.emplace_back();
    lengthwise.m_DeckElement.emplace_back();
    lengthwise.m_vecHxfbLive.emplace_back().m_FactorList.emplace_back();
    lengthwise.m_vecTransLane.emplace_back();
    CVND_HXMovingLoad& crosswise = stage.m_vecHxLiveLoad.emplace_back();
    crosswise.m_DeckElement.emplace_back();
    crosswise.m_vecHxfbLive.emplace_back();
    crosswise.m_vecTransInfo.emplace_back();
    CVND_InfluenceSurface& surface = stage.m_vecInfluenceSurface.emplace_back();
    surface.m_DeckElement.emplace_back();
    surface.m_vecPointObject.emplace_back();
    surface.m_vecLineObject.emplace_back();
    stage.m_vecConcurrentReaction.emplace_back();
    stage.m_Bucking.m_vecLoad.emplace_back();
    return Written(stage);
}

struct Form {
    const char* name;
    std::vector<Json::Value> samples;
    ReadBack readBack;
    std::set<std::string> furtherPaths;
};

std::vector<Form> Forms() {
    const std::filesystem::path app = test_paths::AppDir();
    const Json::Value bridge = ReadSample(app / "samples" / "三跨预应力连续箱梁.Json");
    std::vector<Json::Value> sections;
    for (const char* file : {"template/box-girder.json", "template/composite-girder.json", "template/steel-box.json",
                             "samples/girder-end-section.json"})
        sections.push_back(ReadSample(app / file));
    for (const Json::Value& section : bridge["sections"]) sections.push_back(section);
    std::vector<Json::Value> stages;
    for (const Json::Value& stage : bridge["stages"]) stages.push_back(stage["stage"]);
    stages.push_back(StageWithEveryRecord());
    return {
        {"component", {ReadSample(app / "samples" / "girder.json")}, WrittenBack<CVND_CurveComponent>,
         {"nullptr", "classname"}},
        {"section", sections, WrittenBack<CVND_Section>, SectionTemplateFile::FurtherKeyPaths()},
        {"stage", stages, WrittenBack<CVND_ConstructStage>, {}},
        {"operation", {bridge["operation"], OperationWithEveryRecord()}, WrittenBack<CVND_OperStage>, {}},
        // An earthquake stage writes its empty lists as null, which the
        // growing does not reach: the reference names those lists' records
        // in the lists' rows.
        {"earthquake", {Written(CVND_EarthQuakeStage())}, WrittenBack<CVND_EarthQuakeStage>, {}},
    };
}

std::string Listed(const std::set<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += "  " + key + "\n";
    return text;
}

TEST(InputFormsReference, ListsEveryKeyTheReadersTakeAndNoOther) {
    const std::string reference = ReadText(test_paths::SourceFolder() / "docs" / "input-forms.md");
    ASSERT_FALSE(reference.empty());
    for (const Form& form : Forms()) {
        std::set<std::string> read = form.furtherPaths;
        for (const Json::Value& sample : form.samples) {
            const std::set<std::string> paths = JsonKeyPaths(Grown(sample, form.readBack));
            read.insert(paths.begin(), paths.end());
        }
        const std::set<std::string> documented = DocumentedKeys(reference, form.name);
        std::set<std::string> undocumented, unread;
        for (const std::string& key : read)
            if (!documented.count(key)) undocumented.insert(key);
        for (const std::string& key : documented)
            if (!read.count(key)) unread.insert(key);
        EXPECT_TRUE(undocumented.empty()) << form.name << ": keys the reader takes that the reference lacks:\n"
                                          << Listed(undocumented);
        EXPECT_TRUE(unread.empty()) << form.name << ": keys the reference lists that the reader does not take:\n"
                                    << Listed(unread);
    }
    // The model script's reader asks for its keys record by record.
    EXPECT_EQ(DocumentedKeys(reference, "script"), ModelScript::ScriptKeyPaths());
}

}  // namespace
