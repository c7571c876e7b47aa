#include "platform/drawkit/DxfLayerName.h"

#include <cstring>
#include <string>

namespace drawkit {

namespace {

constexpr const char* kReserved = "\\/:*?\"<>|=`";

bool IsReserved(char ch) { return ch != '\0' && std::strchr(kReserved, ch) != nullptr; }

}  // namespace

CString CleanLayerName(const CString& name) {
    CString trimmed = name;
    trimmed.Trim();
    const std::string bytes(trimmed.GetString(), static_cast<std::size_t>(trimmed.GetLength()));
    std::string cleaned;
    cleaned.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (CString::IsLeadByte(static_cast<unsigned char>(ch)) && i + 1 < bytes.size()) {
            cleaned += ch;
            cleaned += bytes[++i];
        } else if (!IsReserved(ch)) {
            cleaned += ch;
        }
    }
    return CString(std::move(cleaned));
}

}  // namespace drawkit
