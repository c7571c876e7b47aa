#pragma once
// A whole JSON file (UTF-8) read into a value, for the data files of the
// outside libraries' stand-ins.
#include "platform/afx/CString.h"

namespace Json {
class Value;
}  // namespace Json

namespace file_tools {

// False with the fault (GBK text) when the file cannot be read or is no JSON
// object; root is then left as it was.
bool read_json_object_file(const CString& file, Json::Value& root, CString& fault);

}  // namespace file_tools
