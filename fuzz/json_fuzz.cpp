// Reads arbitrary bytes as every JSON file of the system is read: parsed
// into a tree, then taken by a section template and by a project object of
// the class the bytes name, as the template, component and project readers
// take it. Whatever the bytes (nesting past the parser's limit among them),
// reading ends with a tree or a reason, and taking the tree ends with the
// object or a library exception, never with a crash; a tree that was read
// writes again to text that reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <json/json.h>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/MessageSink.h"

namespace {

// The readers' messages would only slow the run down.
class JsonFuzzSilentSink : public hostlink::MessageSink {
public:
    void Write(int, const CString&) override {}
};

template <class Take>
void TakeTree(Take take) {
    try {
        take();
    } catch (const std::exception&) {
    } catch (CException* exception) {
        exception->Delete();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const hostlink::MessageSinkScope silence(std::make_shared<JsonFuzzSilentSink>());
    // A run of opening brackets in front makes deep trees common: the
    // first byte gives how many.
    std::string bytes;
    if (size > 0) {
        bytes.assign(static_cast<std::size_t>(data[0]) * 8, '[');
        ++data;
        --size;
    }
    bytes.append(reinterpret_cast<const char*>(data), size);

    Json::Value value;
    CString reason;
    if (ParseJsonText(bytes, value, reason) != JsonFileRead::kRead) {
        if (reason.IsEmpty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = JsonGbkToUtf8(value).toStyledString();
    Json::Value again;
    if (ParseJsonText(written, again, reason) != JsonFileRead::kRead) std::abort();

    if (!value.isObject()) return 0;
    TakeTree([&] {
        CVND_Section section;
        section.FromJsonValue(value);
    });
    TakeTree([&] {
        std::unique_ptr<CVNMObject> object(CreateJsonObject<CVNMObject>(value["classname"]));
        if (object) object->FromJsonValue(value);
    });
    return 0;
}
