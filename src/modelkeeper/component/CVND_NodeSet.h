#pragma once
// A set of component nodes given by a text expression over components. Only
// the parts the rigid arms carry are held so far; the expression grammar,
// the look-ups of its component and first node, and the stored form come
// with the node and element sets.
#include "platform/afx/CString.h"

class CVND_NodeSet {
public:
    CVND_NodeSet() = default;
    virtual ~CVND_NodeSet() = default;
    CVND_NodeSet(const CVND_NodeSet&) = default;
    CVND_NodeSet& operator=(const CVND_NodeSet&) = default;

    const CString& GetComponentName() const { return m_strComponentName; }

    CString m_strExpression;
    CString m_strComponentName;
};
