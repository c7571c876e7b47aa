#include "platform/drawkit/DxfLayerName.h"

#include <cstring>
#include <string>

namespace drawkit {

namespace {

// The characters a symbol-table name of the DXF format may not hold; control
// characters, a line break above all, would end the name's line in the
// file and leave the rest of it as a group code.
constexpr const char* kReserved = "\\/:;,*?\"<>|=`";

bool IsReserved(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte < 0x20 || byte == 0x7F || std::strchr(kReserved, ch) != nullptr;
}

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

CString DxfLayerName(const CString& name) {
    const CString cleaned = CleanLayerName(name);
    return cleaned.IsEmpty() ? CString("0") : cleaned;
}

CString DxfTextValue(const CString& text) {
    // No GBK trail byte is below 0x40, so every such byte is a character.
    std::string value(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    for (char& ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F) ch = ' ';
    }
    return CString(std::move(value));
}

}  // namespace drawkit
