#include "resulthub/records/containers/SplitKeyLists.h"

#include <set>

void SplitKeyLists(const std::vector<CString>& left, const std::vector<CString>& right, std::vector<CString>& onlyLeft,
                   std::vector<CString>& onlyRight, std::vector<CString>& common) {
    const std::set<CString> leftNames(left.begin(), left.end());
    const std::set<CString> rightNames(right.begin(), right.end());
    onlyLeft.clear();
    onlyRight.clear();
    common.clear();
    for (const CString& name : left) {
        (rightNames.count(name) != 0 ? common : onlyLeft).push_back(name);
    }
    for (const CString& name : right) {
        if (leftNames.count(name) == 0) onlyRight.push_back(name);
    }
}
