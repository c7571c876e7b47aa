#pragma once
// A whole result query as the host shows it: its panes and the grouping of
// its output. The panes come with the query objects; a model query holds
// its query object in memory only.
#include <vector>

#include "modelkeeper/query/display/CDatasOrganizationInfo.h"
#include "modelkeeper/query/display/CVND_QueryPane.h"

class CVND_QueryObject {
public:
    // Appends a copy; nothing is checked.
    void AddPane(const CVND_QueryPane& pane) { m_vecPane.push_back(pane); }
    // Version 1, the pane count and each pane; the grouping is not stored.
    // A stored pane count beyond what a project holds raises the archive's
    // error.
    void Serialize(CArchive& ar);

    std::vector<CVND_QueryPane> m_vecPane;
    CDatasOrganizationInfo m_OrgInfo;
};
