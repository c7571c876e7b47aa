#include "modelkeeper/core/VnJsonKeys.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "platform/common/NearestName.h"
#include "platform/hostlink/HostLink.h"

namespace {

std::string MemberPath(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// The members of every element of an array merged, the first element's
// value of a key kept: what any element of the array is known to hold.
Json::Value MergedElements(const Json::Value& array) {
    Json::Value merged(Json::objectValue);
    for (const Json::Value& element : array) {
        if (!element.isObject()) continue;
        for (const std::string& key : element.getMemberNames()) {
            if (!merged.isMember(key)) merged[key] = element[key];
        }
    }
    return merged;
}

bool FurtherNamesChildren(const std::set<std::string>& furtherPaths, const std::string& path) {
    const std::string prefix = path + ".";
    const std::string elementPrefix = path + "[].";
    return std::any_of(furtherPaths.begin(), furtherPaths.end(), [&](const std::string& further) {
        return further.rfind(prefix, 0) == 0 || further.rfind(elementPrefix, 0) == 0;
    });
}

// The keys known at the object whose key path is path: known's members and
// the further paths' names there.
std::vector<std::string> KnownKeys(const Json::Value& known, const std::set<std::string>& furtherPaths,
                                   const std::string& path) {
    std::vector<std::string> keys;
    if (known.isObject()) keys = known.getMemberNames();
    const std::string prefix = path.empty() ? std::string() : path + ".";
    for (const std::string& further : furtherPaths) {
        if (further.rfind(prefix, 0) != 0) continue;
        const std::string rest = further.substr(prefix.size());
        if (rest.find_first_of(".[") == std::string::npos) keys.push_back(rest);
    }
    return keys;
}

struct Walk {
    const std::set<std::string>& furtherPaths;
    JsonUnknownKey& unknown;

    // path: the key path of given; place: its place.
    bool Object(const Json::Value& given, const Json::Value& known, const std::string& path, const std::string& place) {
        const std::vector<std::string> keys = KnownKeys(known, furtherPaths, path);
        for (const std::string& key : given.getMemberNames()) {
            const std::string memberPath = MemberPath(path, key);
            const bool written = known.isObject() && known.isMember(key);
            if (!written && std::find(keys.begin(), keys.end(), key) == keys.end()) {
                unknown = {key, place, NearestJsonKey(key, keys)};
                return true;
            }
            const Json::Value& knownMember = written ? known[key] : Json::Value::nullSingleton();
            if (Value(given[key], knownMember, memberPath, MemberPath(place, key))) return true;
        }
        return false;
    }

    bool Value(const Json::Value& given, const Json::Value& known, const std::string& path, const std::string& place) {
        const bool further = FurtherNamesChildren(furtherPaths, path);
        if (given.isObject() && (known.isObject() || further)) return Object(given, known, path, place);
        if (!given.isArray() || !(known.isArray() || further)) return false;
        // Elements the reader dropped, or made into none, were not taken
        // apart: nothing to hold them against.
        if (known.isArray() && known.empty() && !further) return false;
        const bool paired = known.isArray() && known.size() == given.size();
        const Json::Value merged = known.isArray() && !paired ? MergedElements(known) : Json::Value();
        for (Json::ArrayIndex index = 0; index < given.size(); ++index) {
            const Json::Value& knownElement = paired ? known[index] : merged;
            if (Value(given[index], knownElement, path + "[]", place + "[" + std::to_string(index) + "]")) return true;
        }
        return false;
    }
};

void CollectPaths(const Json::Value& value, const std::string& path, std::set<std::string>& paths) {
    if (value.isObject()) {
        for (const std::string& key : value.getMemberNames()) {
            const std::string memberPath = MemberPath(path, key);
            paths.insert(memberPath);
            CollectPaths(value[key], memberPath, paths);
        }
    } else if (value.isArray()) {
        for (const Json::Value& element : value) CollectPaths(element, path + "[]", paths);
    }
}

}  // namespace

bool FindUnknownJsonKey(const Json::Value& given, const Json::Value& known, const std::set<std::string>& furtherPaths,
                        JsonUnknownKey& unknown) {
    Walk walk{furtherPaths, unknown};
    return walk.Value(given, known, std::string(), std::string());
}

std::set<std::string> JsonKeyPaths(const Json::Value& value) {
    std::set<std::string> paths;
    CollectPaths(value, std::string(), paths);
    return paths;
}

std::string NearestJsonKey(const std::string& key, const std::vector<std::string>& candidates) {
    return string_tools::nearest_name(key, candidates);
}

CString UnknownJsonKeyText(const JsonUnknownKey& unknown) {
    CString text;
    text.Format("未知的键\"%s\"", unknown.key.c_str());
    if (!unknown.place.empty()) text += CString(" (在") + unknown.place.c_str() + "中)";
    if (!unknown.nearest.empty()) text += CString(", 最接近的已知键为\"") + unknown.nearest.c_str() + "\"";
    return text;
}

bool CheckJsonInputKeys(const Json::Value& given, const Json::Value& known, const std::set<std::string>& furtherPaths,
                        const char* what, const CString& path) {
    JsonUnknownKey unknown;
    if (!FindUnknownJsonKey(given, known, furtherPaths, unknown)) return true;
    VnHostMessage(hostlink::kMessageError, "%s\"%s\"中有%s", what, path.GetString(),
                  UnknownJsonKeyText(unknown).GetString());
    return false;
}
