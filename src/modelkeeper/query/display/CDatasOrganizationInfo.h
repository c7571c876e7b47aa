#pragma once
// How the host arranges the panes of a query object when it shows them: a
// list of graph groups and a list of other groups. Every operation that
// takes a bool picks the list: true the graph groups, false the others.
// Titles are unique within a list, member texts within a group.
#include <vector>

#include "modelkeeper/query/display/CPaneOrganizationInfo.h"

class CDatasOrganizationInfo {
public:
    // Appends the member to the group of that title, unless the group has
    // it already; a title not there yet starts a new group at the end.
    void AddPaneInfo(const CString& title, const CString& member, bool graph);
    // The group's members: true. Without such a group false, and members
    // keeps what it held with repeated texts dropped.
    bool GetGroup(std::vector<CString>& members, const CString& title, bool graph) const;
    std::vector<CString> GetMainTitleVec(bool graph) const;
    void Clear();
    void Clear(bool graph);
    // Within every graph group, brings together the members whose texts
    // share the part from their first "/" on, in the order those parts
    // first appear.
    void SortgraphGroups();
    // True while no graph group has a member.
    bool bOnlyHaveSingleGraph() const;
    // Rebuilt for every display: nothing is stored or loaded.
    void Serialize(CArchive& ar) { (void)ar; }

    std::vector<CPaneOrganizationInfo> m_vecGraphGroups;
    std::vector<CPaneOrganizationInfo> m_vecOtherGroups;

private:
    std::vector<CPaneOrganizationInfo>& Groups(bool graph) { return graph ? m_vecGraphGroups : m_vecOtherGroups; }
    const std::vector<CPaneOrganizationInfo>& Groups(bool graph) const {
        return graph ? m_vecGraphGroups : m_vecOtherGroups;
    }
};
