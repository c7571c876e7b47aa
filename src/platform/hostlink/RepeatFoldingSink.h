#pragma once
// A sink in front of another that shows a message repeated at once (one
// check failing the same way at every element end) once, with how many
// times it came: the first is shown as it comes, the repeats are counted,
// and when another message comes or the sink is flushed a line of the same
// type gives the count ("(上条消息共出现 82 次)").
#include <memory>
#include <mutex>

#include "platform/afx/CString.h"
#include "platform/hostlink/MessageSink.h"

namespace hostlink {

class RepeatFoldingSink : public MessageSink {
public:
    explicit RepeatFoldingSink(std::shared_ptr<MessageSink> next) : m_next(std::move(next)) {}
    ~RepeatFoldingSink() override { Flush(); }

    void Write(int messageType, const CString& text) override;
    // Writes the count of the last message when it repeated.
    void Flush();

private:
    void WriteCount();  // under m_mutex

    std::shared_ptr<MessageSink> m_next;
    std::mutex m_mutex;
    bool m_any = false;
    int m_type = 0;
    CString m_text;
    int m_count = 0;
};

}  // namespace hostlink
