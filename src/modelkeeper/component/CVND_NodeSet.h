#pragma once
// A set of component nodes given by an expression. Only the cached parts
// are held here, the component (by name and id) and its node ids in order;
// the expression grammar and the stored forms come with the node sets.
#include <vector>

#include "platform/afx/CString.h"

class CVND_CompNode;
class CVNM_Component;
class CVNM_ComponentTable;

class CVND_NodeSet {
public:
    // The table entry of the set's component; null, reported with the
    // caller's text when it is not empty, when the table has none.
    CVNM_Component* GetComponent(const CVNM_ComponentTable* table, const CString& message) const;
    // The component node of the set's first node id; null, reported likewise,
    // when the component or the node is missing.
    CVND_CompNode* GetFirstNode(const CVNM_ComponentTable* table, const CString& message) const;

    const CString& GetComponentName() const { return m_strComponentName; }

    CString m_strExpression;
    CString m_strComponentName;
    unsigned m_nComponentID = 0;
    std::vector<unsigned> m_vecNodeID;
};
