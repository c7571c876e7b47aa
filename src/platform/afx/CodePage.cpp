#include "platform/afx/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace codepage {
namespace {

// Byte length of the UTF-8 sequence that starts with lead (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// One descriptor per direction and thread, opened on first use, so threads
// never share state and a conversion costs no opening: that takes longer
// than converting a path.
class IconvConverter {
public:
    IconvConverter(const char* from, const char* to) : m_from(from), m_to(to) {}
    ~IconvConverter() {
        if (m_handle != kNoConverter) iconv_close(m_handle);
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // Ready in its initial state; kNoConverter when the pair is unknown.
    iconv_t Get() {
        if (m_handle == kNoConverter) m_handle = iconv_open(m_to, m_from);
        if (m_handle != kNoConverter) iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        return m_handle;
    }

private:
    const char* m_from;
    const char* m_to;
    iconv_t m_handle = kNoConverter;
};

thread_local IconvConverter t_gbkToUtf8("GBK", "UTF-8");
thread_local IconvConverter t_utf8ToGbk("UTF-8", "GBK");

bool IsAsciiText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A byte sequence the source cannot hold, or a character the target cannot
// hold, becomes '?' and the conversion goes on after it. Both encodings
// hold ASCII as it is.
std::string Convert(std::string_view input, IconvConverter& converter, bool fromUtf8) {
    if (IsAsciiText(input)) return std::string(input);
    const iconv_t raw = converter.Get();
    if (raw == kNoConverter) return std::string(input);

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

std::string GbkToUtf8(std::string_view gbk) { return Convert(gbk, t_gbkToUtf8, false); }

// A character that GBK cannot hold becomes one '?', not one per UTF-8 byte.
std::string Utf8ToGbk(std::string_view utf8) { return Convert(utf8, t_utf8ToGbk, true); }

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
