#pragma once
// A job's messages as a quiet run shows them: every message goes into the
// run's log (UTF-8, one line each with its level, once a log file is named;
// those before it are kept and written first), detail and trace messages
// only there, errors and information on to the terminal at once, and the
// warnings and data errors gathered by their wording (MessageGroups) and
// told with their counts when the job ends. Errors go on at once too, but
// of one wording (MessageGroups) only the first kErrorsAtOnce: the rest
// are told with the group, its count and its numbers, when the job ends,
// so that one mistake met at many places does not flood the terminal. A
// sink that is not quiet logs every message and passes every one on as it
// comes.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/hostlink/MessageGroups.h"
#include "platform/hostlink/MessageSink.h"

namespace hostlink {

class QuietRunSink : public MessageSink {
public:
    explicit QuietRunSink(std::shared_ptr<MessageSink> terminal, bool quiet = true)
        : m_terminal(std::move(terminal)), m_quiet(quiet) {}
    ~QuietRunSink() override;

    void Write(int messageType, const CString& text) override;

    // Appends the log to the file (created when missing): the lines so far,
    // then every later one. A log already open is closed first. False when
    // the file cannot be opened; the lines stay kept for another.
    bool OpenLog(const std::filesystem::path& path);
    std::filesystem::path LogPath() const;
    // The gathered warnings and data errors, to the terminal (the log holds
    // each as it came); they are forgotten then.
    void TellGroups();

    static constexpr int kErrorsAtOnce = 3;

    // The log's line of a message: its level's prefix and its UTF-8 text.
    static std::string LogLine(int messageType, const CString& text);

private:
    void Log(const std::string& line);  // under m_mutex

    std::shared_ptr<MessageSink> m_terminal;
    bool m_quiet;
    mutable std::mutex m_mutex;
    MessageGroups m_groups;
    MessageGroups m_errors;
    std::vector<std::string> m_kept;  // the lines before a log was named
    std::FILE* m_log = nullptr;
    std::filesystem::path m_logPath;
};

}  // namespace hostlink
