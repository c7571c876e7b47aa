#include "host/InputFaults.h"

#include <algorithm>

#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

// The place without the indexes of its items: "a[3].b" gives "a[].b".
std::string KeyOfPlace(const std::string& place) {
    std::string key;
    bool inIndex = false;
    for (const char byte : place) {
        if (byte == '[') {
            inIndex = true;
            key += "[]";
        } else if (byte == ']') {
            inIndex = false;
        } else if (!inIndex) {
            key += byte;
        }
    }
    return key;
}

// "[3]" of "a[3].b", the innermost index, which tells the items of one key apart.
std::string LastIndex(const std::string& place) {
    const std::size_t open = place.rfind('[');
    const std::size_t close = place.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return std::string();
    return place.substr(open, close - open + 1);
}

}  // namespace

void InputFaults::Add(const CString& place, const CString& item, const CString& what) {
    const std::pair<std::string, std::string> key{KeyOfPlace(place.str()), what.str()};
    auto found = std::find_if(m_faults.begin(), m_faults.end(), [&](const auto& fault) { return fault.first == key; });
    if (found == m_faults.end()) {
        m_faults.emplace_back(key, std::vector<Item>());
        found = m_faults.end() - 1;
    }
    found->second.push_back({place.str(), item.str()});
}

bool InputFaults::Tell(const char* fileKind, const CString& file) const {
    for (const auto& [key, items] : m_faults) {
        std::string text;
        if (items.size() == 1) {
            text = items.front().place + " \"" + items.front().value + "\" " + key.second;
        } else {
            text = key.first + " " + key.second + " ×" + std::to_string(items.size()) + ":";
            for (std::size_t at = 0; at < items.size() && at < kToldItems; ++at)
                text += (at ? ", " : " ") + LastIndex(items[at].place) + " \"" + items[at].value + "\"";
            if (items.size() > kToldItems) text += " …";
        }
        vn_print_info(hostlink::kMessageError, "%s\"%s\": %s", fileKind, file.GetString(), text.c_str());
    }
    return m_faults.empty();
}

}  // namespace host
