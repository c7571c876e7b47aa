#include "platform/common/JsonFile.h"

#include <json/json.h>

#include <memory>
#include <string>

#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"

namespace file_tools {

bool read_json_object_file(const CString& file, Json::Value& root, CString& fault) {
    std::string bytes;
    if (!win32::ReadWholeFile(codepage::ToFsPath(file), bytes)) {
        fault = "文件不存在或无法打开";
        return false;
    }
    Json::CharReaderBuilder builder;
    // A key given twice, or text after the object, would be taken silently.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value read;
    std::string errors;
    if (!reader->parse(bytes.data(), bytes.data() + bytes.size(), &read, &errors) || !read.isObject()) {
        fault = "不是有效的JSON对象";
        return false;
    }
    root = std::move(read);
    return true;
}

}  // namespace file_tools
