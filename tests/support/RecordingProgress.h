#pragma once
// Records what reaches the host's progress sink while the object lives, as
// lines "begin TITLE TOTAL", "position N" and "end".
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/hostlink/ProgressSink.h"

class RecordingProgress {
public:
    RecordingProgress() : m_sink(std::make_shared<Sink>()), m_scope(m_sink) {}

    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_sink->mutex);
        return m_sink->lines;
    }

private:
    struct Sink : hostlink::ProgressSink {
        void Begin(const CString& title, int total) override {
            Add("begin " + std::string(title.GetString()) + " " + std::to_string(total));
        }
        void SetPosition(int position) override { Add("position " + std::to_string(position)); }
        void End() override { Add("end"); }
        void Add(const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        }
        mutable std::mutex mutex;
        std::vector<std::string> lines;
    };

    std::shared_ptr<Sink> m_sink;
    hostlink::ProgressSinkScope m_scope;
};
