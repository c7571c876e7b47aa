#pragma once
// Reading a JSON file of the user's: the project's JSON form, section
// templates, components. Every JSON file is read through these two, so that
// no bytes, a nesting deeper than the parser allows among them, get past
// the reader's errors. On success the value holds the file's tree in GBK;
// otherwise the value is untouched and the reason says why: the system's
// error text when the file cannot be read (a folder, a missing file), the
// parser's message when the bytes are no JSON text.
#include <string>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}  // namespace Json

enum class JsonFileRead { kRead, kUnreadable, kInvalid };
JsonFileRead ReadJsonFile(const CString& path, Json::Value& value, CString& reason, bool collectComments = false);
JsonFileRead ParseJsonText(const std::string& bytes, Json::Value& value, CString& reason,
                           bool collectComments = false);
