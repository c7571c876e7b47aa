#include "platform/common/FileNameTools.h"

#include <cstring>
#include <string>

namespace {

bool IsForbiddenFileNameByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || std::strchr("\\/:*?\"<>|", byte) != nullptr;
}

}  // namespace

CString SanitizeFileName(const CString& name) {
    const std::string& text = name.str();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (CString::IsLeadByte(byte) && i + 1 < text.size()) {
            out += text[i];
            out += text[++i];
            continue;
        }
        if (!IsForbiddenFileNameByte(byte)) out += text[i];
    }
    CString clean(out);
    clean.Trim();
    if (clean.SpanIncluding(".") == clean) return "非法模型名";
    return clean;
}
