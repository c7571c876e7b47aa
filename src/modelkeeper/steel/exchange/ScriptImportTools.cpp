#include "modelkeeper/steel/exchange/ScriptImportTools.h"

#include <cmath>
#include <limits>

#include "platform/common/StringTools.h"

CString GetOrCreatePathGuid(std::map<CString, CString>& treeNodePaths, const CString& path, const CString& group) {
    CString key;
    key.Format("%s\\%s", group.GetString(), path.GetString());
    for (const auto& [guid, node] : treeNodePaths)
        if (node == key) return guid;
    const CString guid = string_tools::generate_guid();
    treeNodePaths[guid] = key;
    return guid;
}

void AddScriptObjectKey(std::map<CString, CString>& objectKeys, const CString& guid, const CString& classTag,
                        const CString& name) {
    CString key;
    key.Format("%s:%s", classTag.GetString(), name.GetString());
    objectKeys.emplace(key, guid);
}

CString MakeUniqueName(std::map<CString, int>& counters, const CString& name) {
    const auto found = counters.find(name);
    if (found == counters.end()) {
        counters.emplace(name, 1);
        return name;
    }
    CString unique;
    unique.Format("%s_%d", name.GetString(), found->second);
    ++found->second;
    return unique;
}

CString RefLineNameToCode(const CString& name) {
    if (name == "右侧线") return "PHB";
    if (name == "左侧线") return "PHT";
    if (name == "中线") return "PCL";
    return name;
}

int ScriptCountToInt(double count) {
    if (!std::isfinite(count)) return 0;
    const double whole = std::trunc(count);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(whole);
}
