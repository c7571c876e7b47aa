#pragma once
// Whether a message the sink recorded holds the text (GBK, as reported).
#include <string>

#include "support/CapturingSink.h"

inline bool ReportedText(const CapturingSink& sink, const char* part) {
    for (const hostlink::RecordedMessage& message : sink.Messages()) {
        if (message.text.str().find(CString(part).str()) != std::string::npos) return true;
    }
    return false;
}
