#pragma once
// One group of a query object's output: a title and the texts of its
// members in the order added.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

class CPaneOrganizationInfo {
public:
    CPaneOrganizationInfo() = default;
    CPaneOrganizationInfo(const CString& title, std::vector<CString> members)
        : m_strTitle(title), m_vecMembers(std::move(members)) {}

    // Groups are rebuilt for every display: nothing is stored or loaded.
    void Serialize(CArchive& ar) { (void)ar; }

    CString m_strTitle;
    std::vector<CString> m_vecMembers;
};
