#pragma once
// A support (bearing) of a construction stage, standing on the component
// node that its node set names. So far it holds its name and its node set;
// the fixities, springs, seat and stored forms come with the stages'
// supports.
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "platform/afx/CString.h"

class CVND_CompNode;
class CVNM_SynModel;

class CVND_Support {
public:
    CVND_Support() = default;
    virtual ~CVND_Support() = default;
    CVND_Support(const CVND_Support&) = default;
    CVND_Support& operator=(const CVND_Support&) = default;

    // The component node the support stands on before finite elements are
    // generated: the first node of its node set in the model's component
    // table; null without a model or when the set names none. The set's
    // messages begin with the prefix and "支座[name]".
    CVND_CompNode* GetCompNode_Pre(const CVNM_SynModel* model, const CString& prefix) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    CString m_strName;
    CVND_NodeSet m_NodeSet;
};
