#include "platform/afx/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace codepage {
namespace {

struct IconvCloser {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};

// Converts with one iconv descriptor per call, so threads never share state.
// A byte sequence the source cannot hold, or a character the target cannot
// hold, becomes '?' and the conversion goes on after it.
// Byte length of the UTF-8 sequence that starts with lead (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

std::string Convert(std::string_view input, const char* from, const char* to, bool fromUtf8) {
    iconv_t raw = iconv_open(to, from);
    if (raw == reinterpret_cast<iconv_t>(-1)) return std::string(input);
    std::unique_ptr<void, IconvCloser> handle(raw);

    std::string output;
    output.reserve(input.size() * 3 / 2 + 4);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(raw, &in, &inLeft, &out, &outLeft);
        output.append(buffer, sizeof buffer - outLeft);
        if (result != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a cut-off sequence at the end): skip the character.
        output += '?';
        size_t skip = 1;
        if (fromUtf8 && errno == EILSEQ) skip = std::min(inLeft, Utf8SequenceLength(static_cast<unsigned char>(*in)));
        in += skip;
        inLeft -= skip;
        iconv(raw, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) { return Convert(gbk, "GBK", "UTF-8", false); }

// A character that GBK cannot hold becomes one '?', not one per UTF-8 byte.
std::string Utf8ToGbk(std::string_view utf8) { return Convert(utf8, "UTF-8", "GBK", true); }

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        unsigned minimum = 0;
        if (lead < 0x80) { ++i; continue; }
        if ((lead & 0xE0) == 0xC0) { length = 2; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; minimum = 0x10000; }
        else return false;
        if (i + length > bytes.size()) return false;
        unsigned code = lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return IsValidUtf8(bytes) ? Utf8ToGbk(bytes) : std::string(bytes);
}

std::filesystem::path ToFsPath(const CString& path) {
    CString native(path);
    native.Replace('\\', '/');
    return std::filesystem::path(GbkToUtf8(native.str()));
}

CString FromFsPath(const std::filesystem::path& path) { return CString(Utf8ToGbk(path.generic_string())); }

}  // namespace codepage
