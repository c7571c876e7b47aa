#include "modelkeeper/query/display/CDatasOrganizationInfo.h"

#include <algorithm>

#include "modelkeeper/core/VnCompare.h"

namespace {

// The part of a member's text from its first "/" on; the whole text
// without one.
CString CDatasOrganizationInfoMemberKey(const CString& member) {
    const int slash = member.Find('/');
    return slash < 0 ? member : member.Mid(slash);
}

void CDatasOrganizationInfoRegroup(CPaneOrganizationInfo& group) {
    std::vector<CString> keys;
    CString taken;
    for (const CString& member : group.m_vecMembers) {
        const CString key = CDatasOrganizationInfoMemberKey(member);
        if (taken.Find(key.GetString()) >= 0) continue;
        keys.push_back(key);
        taken += key + ",";
    }
    const std::vector<CString> members = std::move(group.m_vecMembers);
    group.m_vecMembers.clear();
    for (const CString& key : keys) {
        for (const CString& member : members) {
            if (member.Find(key.GetString()) >= 0) group.m_vecMembers.push_back(member);
        }
    }
}

}  // namespace

void CDatasOrganizationInfo::AddPaneInfo(const CString& title, const CString& member, bool graph) {
    std::vector<CPaneOrganizationInfo>& groups = Groups(graph);
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&title](const CPaneOrganizationInfo& entry) { return entry.m_strTitle == title; });
    if (group == groups.end()) {
        groups.emplace_back(title, std::vector<CString>{member});
        return;
    }
    std::vector<CString>& members = group->m_vecMembers;
    if (std::find(members.begin(), members.end(), member) == members.end()) members.push_back(member);
}

bool CDatasOrganizationInfo::GetGroup(std::vector<CString>& members, const CString& title, bool graph) const {
    for (const CPaneOrganizationInfo& group : Groups(graph)) {
        if (group.m_strTitle != title) continue;
        members = group.m_vecMembers;
        return true;
    }
    RemoveDuplicatesKeepOrder(members);
    return false;
}

std::vector<CString> CDatasOrganizationInfo::GetMainTitleVec(bool graph) const {
    std::vector<CString> titles;
    for (const CPaneOrganizationInfo& group : Groups(graph)) titles.push_back(group.m_strTitle);
    return titles;
}

void CDatasOrganizationInfo::Clear() {
    m_vecGraphGroups.clear();
    m_vecOtherGroups.clear();
}

void CDatasOrganizationInfo::Clear(bool graph) { Groups(graph).clear(); }

void CDatasOrganizationInfo::SortgraphGroups() {
    for (CPaneOrganizationInfo& group : m_vecGraphGroups) CDatasOrganizationInfoRegroup(group);
}

bool CDatasOrganizationInfo::bOnlyHaveSingleGraph() const {
    return std::all_of(m_vecGraphGroups.begin(), m_vecGraphGroups.end(),
                       [](const CPaneOrganizationInfo& group) { return group.m_vecMembers.empty(); });
}
