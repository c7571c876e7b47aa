#include "platform/common/StringReaders.h"

#include <cstdlib>
#include <string>

namespace string_tools {

std::vector<CString> split_string2(const CString& text, const CString& separator) {
    std::vector<CString> parts;
    const std::string& bytes = text.str();
    const std::string& mark = separator.str();
    if (bytes.empty()) return parts;
    if (mark.empty()) return {text};
    std::string part;
    for (size_t i = 0; i < bytes.size();) {
        if (bytes.compare(i, mark.size(), mark) == 0) {
            parts.emplace_back(part);
            part.clear();
            i += mark.size();
            continue;
        }
        const bool lead = CString::IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size();
        const size_t length = lead ? 2 : 1;
        part.append(bytes, i, length);
        i += length;
    }
    parts.emplace_back(part);
    return parts;
}

}  // namespace string_tools

double CStringToDouble(const CString& text) { return std::atof(text.str().c_str()); }
