#pragma once
// One view of a result query: a named list of query records shown together
// as a table (kind 1) or as an effect graph (kinds 2 and 4), with its
// display settings.
#include <vector>

#include "modelkeeper/query/display/CPaneShowInfo.h"
#include "modelkeeper/query/CVND_Query.h"

class CVND_QueryPane {
public:
    CVND_QueryPane() = default;
    CVND_QueryPane(const CVND_QueryPane&) = default;
    CVND_QueryPane(CVND_QueryPane&&) = default;
    CVND_QueryPane& operator=(const CVND_QueryPane&) = default;
    CVND_QueryPane& operator=(CVND_QueryPane&&) = default;
    ~CVND_QueryPane() = default;

    // Appends a copy. An effect graph refuses a pass-flag index (kind 4);
    // a table given the envelope of all stress points of a bar stress
    // (306, 307 at index 0) also gets the points' x and y coordinates.
    void AddQuery(const CVND_Query& query);
    // The records' combination names joined with "/", a name that the text
    // already holds left out.
    CString GetCombNameList() const;
    // The distinct base effect indices of the records, ascending.
    std::vector<int> getEffectList() const;
    bool isMultiCombPane() const;
    bool IsCableColumGraph() const;
    bool IsShowEffectGraph() const;
    bool IsShowTable() const { return m_nPaneKind == 1; }

    // Version 1, name, kind, the records (each its version only) and the
    // display settings; a stored record count beyond what a project holds
    // raises the archive's error.
    virtual void Serialize(CArchive& ar);

    CString m_strName;
    int m_nPaneKind = 0;
    std::vector<CVND_Query> m_vecQuery;
    CPaneShowInfo m_ShowInfo;
    CString m_strPaneText;
};

// The pane's key text in the user interface: "name-kind-" and one part per
// record.
CString GenerateUIKey(const CVND_QueryPane& pane);
