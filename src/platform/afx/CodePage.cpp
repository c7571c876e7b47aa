#include "platform/afx/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/hostlink/HostLink.h"

namespace codepage {
namespace {

// Length of the valid UTF-8 sequence of a non-ASCII lead at bytes[i]; 0
// when it is none (a stray, overlong, surrogate or cut-off sequence).
size_t ValidUtf8Sequence(std::string_view bytes, size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = 0;
    unsigned minimum = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; minimum = 0x10000; }
    else return 0;
    if (i + length > bytes.size()) return 0;
    unsigned code = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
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
// Where failed is given, the offset in input of each sequence that did not
// decode is added to it; a valid character that the target lacks decodes,
// and becomes '?' without being added.
std::string Convert(std::string_view input, IconvConverter& converter, bool fromUtf8,
                    std::vector<size_t>* failed = nullptr) {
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
        // A character the target lacks is skipped whole; a byte that begins
        // no valid sequence alone, so that the bytes after it (a line feed
        // above all) are still read.
        const size_t character = fromUtf8 ? ValidUtf8Sequence(std::string_view(in, inLeft), 0) : 0;
        if (failed && character == 0) failed->push_back(static_cast<size_t>(in - input.data()));
        size_t skip = 1;
        if (fromUtf8 && errno == EILSEQ) skip = std::max<size_t>(1, character);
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

namespace {

// The valid multi-byte UTF-8 sequences of the bytes and the bytes that
// begin none.
struct Utf8Tally {
    size_t valid = 0;
    size_t invalid = 0;
};

Utf8Tally TallyUtf8(std::string_view bytes) {
    Utf8Tally tally;
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
        } else if (const size_t length = ValidUtf8Sequence(bytes, i)) {
            ++tally.valid;
            i += length;
        } else {
            ++tally.invalid;
            ++i;
        }
    }
    return tally;
}

// GBK text forms a valid multi-byte UTF-8 sequence now and then by chance
// (a fifth as many as it forms invalid ones in a page of Chinese text, a
// few times that in a short piece); UTF-8 text with a stray byte forms
// many more.
constexpr size_t kValidPerInvalidUtf8 = 4;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool MarkedOrMostlyUtf8(std::string_view bytes, const Utf8Tally& tally) {
    return bytes.starts_with(kByteOrderMark) || tally.invalid == 0 ||
           tally.valid >= kValidPerInvalidUtf8 * tally.invalid;
}

// Numbers (from 1) of the lines holding the offsets, ascending and once each.
std::vector<int> LinesOf(std::string_view bytes, const std::vector<size_t>& offsets) {
    std::vector<int> lines;
    size_t scanned = 0;
    int line = 1;
    for (const size_t offset : offsets) {
        line += static_cast<int>(std::count(bytes.begin() + scanned, bytes.begin() + offset, '\n'));
        scanned = offset;
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }
    return lines;
}

// The GBK reading's failures, read into failed.
std::string GbkAsIs(std::string_view bytes, std::vector<size_t>& failed) {
    Convert(bytes, t_gbkToUtf8, false, &failed);
    return std::string(bytes);
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = ValidUtf8Sequence(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool ReadsAsUtf8(std::string_view bytes) {
    const Utf8Tally tally = TallyUtf8(bytes);
    if (MarkedOrMostlyUtf8(bytes, tally)) return true;
    std::vector<size_t> gbkFailures;
    GbkAsIs(bytes, gbkFailures);
    return !gbkFailures.empty() && gbkFailures.size() >= tally.invalid;
}

DecodedText DecodeTextLines(std::string_view bytes) {
    DecodedText decoded;
    const Utf8Tally tally = TallyUtf8(bytes);
    std::vector<size_t> failed;
    decoded.utf8 = MarkedOrMostlyUtf8(bytes, tally);
    if (!decoded.utf8) {
        decoded.text = GbkAsIs(bytes, failed);
        // Neither reading is clean: the one that loses less.
        if (!failed.empty() && failed.size() >= tally.invalid) {
            decoded.utf8 = true;
            failed.clear();
        }
    }
    if (decoded.utf8) {
        if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
        decoded.text = Convert(bytes, t_utf8ToGbk, true, &failed);
    }
    decoded.undecodedLines = LinesOf(bytes, failed);
    return decoded;
}

std::string DecodeText(std::string_view bytes) { return DecodeTextLines(bytes).text; }

std::string DecodeTextReported(std::string_view bytes, const CString& file) {
    DecodedText decoded = DecodeTextLines(bytes);
    for (const int line : decoded.undecodedLines) {
        vn_print_info(hostlink::kMessageWarning, "文件\"%s\"第%d行有不能按%s解码的字节, 已读作\"?\"", file.GetString(),
                      line, decoded.utf8 ? "UTF-8" : "GBK");
    }
    return std::move(decoded.text);
}

std::filesystem::path ToFsPath(const CString& path) {
    CString native(path);
    native.Replace('\\', '/');
    return std::filesystem::path(GbkToUtf8(native.str()));
}

CString FromFsPath(const std::filesystem::path& path) { return CString(Utf8ToGbk(path.generic_string())); }

}  // namespace codepage
