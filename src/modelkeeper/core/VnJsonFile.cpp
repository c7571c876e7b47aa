#include "modelkeeper/core/VnJsonFile.h"

#include <cerrno>
#include <exception>
#include <sstream>

#include <json/reader.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"
#include "platform/win32/SystemServices.h"

JsonFileRead ParseJsonText(const std::string& bytes, Json::Value& value, CString& reason, bool collectComments) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = collectComments;
    std::istringstream in(bytes);
    Json::Value utf8Value;
    std::string errors;
    try {
        // The parser reports most faults in its error text but raises an
        // exception for some, a nesting past its stack limit among them.
        if (!Json::parseFromStream(builder, in, &utf8Value, &errors)) {
            reason = codepage::Utf8ToGbk(errors).c_str();
            return JsonFileRead::kInvalid;
        }
        value = JsonUtf8ToGbk(utf8Value);
        return JsonFileRead::kRead;
    } catch (const std::exception& exception) {
        reason = codepage::Utf8ToGbk(exception.what()).c_str();
    }
    return JsonFileRead::kInvalid;
}

JsonFileRead ReadJsonFile(const CString& path, Json::Value& value, CString& reason, bool collectComments) {
    std::string bytes;
    errno = 0;
    if (!win32::ReadWholeFile(codepage::ToFsPath(path), bytes)) {
        reason = win32::SystemErrorText(errno);
        return JsonFileRead::kUnreadable;
    }
    return ParseJsonText(bytes, value, reason, collectComments);
}
