#include "platform/hostlink/LineOutput.h"

#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace hostlink {

namespace {

// Never destroyed: threads may still write while the statics are freed.
std::mutex& OutputMutex() {
    static std::mutex& mutex = *new std::mutex;
    return mutex;
}

}  // namespace

std::string ShownControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte < 0x20 && ch != '\n' && ch != '\t') || byte == 0x7F) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0xF];
        } else {
            shown += ch;
        }
    }
    return shown;
}

bool WriteLines(std::FILE* stream, std::string_view bytes) {
    if (!stream) return false;
    const std::lock_guard lock(OutputMutex());
    // Text that went through the stream itself keeps its place before these
    // lines.
    if (std::fflush(stream) != 0) return false;
    const int file = ::fileno(stream);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace hostlink
