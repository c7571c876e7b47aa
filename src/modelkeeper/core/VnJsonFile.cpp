#include "modelkeeper/core/VnJsonFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>

#include <json/reader.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"
#include "platform/win32/SystemServices.h"

namespace {

// The JSON reader's messages (ASCII but for the tokens they quote, taken
// to GBK before they come here) in the system's words; a message it gives
// that is not here is shown as it is.
const struct {
    const char* reader;
    const char* shown;
} kJsonReaderMessages[] = {
    {"Syntax error: value, object or array expected.", "语法错误, 此处应为值、对象或数组"},
    {"Missing '}' or object member name", "缺少'}'或对象的成员名"},
    {"Missing ':' after object member name", "对象的成员名后缺少':'"},
    {"Missing ',' or '}' in object declaration", "对象中缺少','或'}'"},
    {"Missing ',' or ']' in array declaration", "数组中缺少','或']'"},
    {"Extra non-whitespace after JSON value.", "JSON值后还有多余的字符"},
    {"A valid JSON document must be either an array or an object value.", "JSON文档必须是数组或对象"},
    {"Bad escape sequence in string", "字符串中的转义序列无效"},
    {"Empty escape sequence in string", "字符串中的转义序列为空"},
    {"Bad unicode escape sequence in string", "字符串中的Unicode转义序列无效"},
    {"Exceeded stackLimit in readValue().", "嵌套层数超过读取器的上限(stackLimit)"},
};

std::string ShownReaderMessage(const std::string& message) {
    for (const auto& known : kJsonReaderMessages) {
        if (message.rfind(known.reader, 0) == 0) return known.shown + message.substr(std::strlen(known.reader));
    }
    constexpr std::string_view duplicate = "Duplicate key: '";
    if (message.rfind(duplicate, 0) == 0) return "重复的键'" + message.substr(duplicate.size());
    constexpr std::string_view notNumber = "' is not a number.";
    if (message.size() > notNumber.size() + 1 && message.front() == '\'' && message.ends_with(notNumber))
        return message.substr(0, message.size() - notNumber.size() + 1) + "不是数字";
    return message;
}

// The reader's error text ("* Line 3, Column 5\n  Missing ...\nSee Line 1,
// Column 1 for detail.\n" for each error) as one line: 第3行第5列: 缺少...
std::string ShownReaderErrors(const std::string& errors) {
    std::istringstream lines(errors);
    std::string shown;
    std::string line;
    while (std::getline(lines, line)) {
        int row = 0, column = 0;
        if (std::sscanf(line.c_str(), "* Line %d, Column %d", &row, &column) == 2) {
            shown += (shown.empty() ? "" : "; ") + std::string("第") + std::to_string(row) + "行第" +
                     std::to_string(column) + "列: ";
        } else if (std::sscanf(line.c_str(), "See Line %d, Column %d", &row, &column) == 2) {
            shown += " (见第" + std::to_string(row) + "行第" + std::to_string(column) + "列)";
        } else {
            const size_t text = line.find_first_not_of(' ');
            if (text != std::string::npos) shown += ShownReaderMessage(line.substr(text));
        }
    }
    return shown;
}

}  // namespace

JsonFileRead ParseJsonText(const std::string& bytes, Json::Value& value, CString& reason, bool collectComments) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = collectComments;
    // Of a key given twice the parser would keep the last without a word,
    // and text after the document would be dropped: both are refused.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    std::istringstream in(bytes);
    Json::Value utf8Value;
    std::string errors;
    try {
        // The parser reports most faults in its error text but raises an
        // exception for some, a nesting past its stack limit among them.
        if (!Json::parseFromStream(builder, in, &utf8Value, &errors)) {
            reason = ShownReaderErrors(codepage::Utf8ToGbk(errors)).c_str();
            return JsonFileRead::kInvalid;
        }
        value = JsonUtf8ToGbk(utf8Value);
        return JsonFileRead::kRead;
    } catch (const std::exception& exception) {
        reason = ShownReaderMessage(codepage::Utf8ToGbk(exception.what())).c_str();
    }
    return JsonFileRead::kInvalid;
}

JsonFileRead ReadJsonFile(const CString& path, Json::Value& value, CString& reason, bool collectComments) {
    std::string bytes;
    errno = 0;
    if (!win32::ReadWholeFile(codepage::ToFsPath(path), bytes)) {
        reason = errno == ENOENT ? CString("文件不存在") : win32::SystemErrorText(errno);
        return JsonFileRead::kUnreadable;
    }
    return ParseJsonText(bytes, value, reason, collectComments);
}
