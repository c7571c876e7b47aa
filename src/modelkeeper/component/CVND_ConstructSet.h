#pragma once
// A set of component elements given by an expression (component, segment and
// elements). The cached parts and their stored form are held so far; the
// expression grammar and its display text come with the node sets'.
#include "platform/afx/CString.h"

class CArchive;
class CVNM_Component;
class CVNM_ComponentTable;

class CVND_ConstructSet {
public:
    CVND_ConstructSet() = default;
    virtual ~CVND_ConstructSet() = default;
    CVND_ConstructSet(const CVND_ConstructSet&) = default;
    CVND_ConstructSet& operator=(const CVND_ConstructSet&) = default;

    // The table entry of the set's component, by id and name; null when
    // the table has none, reported with the caller's text when it is not
    // empty.
    CVNM_Component* GetComponent(const CVNM_ComponentTable* table, const CString& message) const;
    // Version 1, then every member in order; the version read is not used.
    void Serialize(CArchive& ar);
    const CString& GetComponentName() const { return m_strComponentName; }
    // 0 when the set names its component by name only.
    unsigned component_id() const { return m_nComponentID; }

    CString m_strExpression;
    CString m_strDisplay;
    CString m_strComponentName;
    unsigned m_nComponentID = 0;
    CString m_strSegmentName;
    unsigned m_nSegmentID = 0;
    CString m_strElementList;
    int m_bConsName = 0;
};
