#pragma once
// The placement of a model block on a component at an origin given by a
// formula, optionally mirrored; the component that owns it copies the
// block's node rows into its own and records which of its nodes and
// elements belong to the placement.
#include <vector>

#include "platform/afx/CString.h"

class CVND_Component;

class CVND_BlockInst {
public:
    CVND_BlockInst() = default;
    CVND_BlockInst(const CVND_BlockInst&) = default;
    CVND_BlockInst& operator=(const CVND_BlockInst&) = default;
    virtual ~CVND_BlockInst() = default;

    // Every member, the owner included; nothing from itself.
    void Copy(const CVND_BlockInst& other);
    // Texts and integers exactly, the angle and the placed range within
    // 1e-6, both id lists entry by entry; the owner takes no part.
    bool IsDataSame(const CVND_BlockInst& other) const;

    CVND_Component* GetComponent() const { return m_pComponent; }
    void SetComponent(CVND_Component* component) { m_pComponent = component; }

    // Prefixes the names of the placed rows.
    CString m_strName;
    // The origin along the owner in its length "L", metres.
    CString m_strOrigin;
    // Stored, copied and compared; not interpreted.
    double m_dAngle = 0.0;
    CString m_BlockName;
    int m_bMirror = 0;
    int m_nExtraFlag = 0;
    // The first and last distance of the placed rows, set by the owner.
    double m_dStartPos = 0.0;
    double m_dEndPos = 0.0;
    std::vector<unsigned> m_NodeList;
    std::vector<unsigned> m_ElemList;
    CVND_Component* m_pComponent = nullptr;
};
