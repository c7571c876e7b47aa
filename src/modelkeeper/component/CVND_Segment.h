#pragma once
// A named stretch of a component between a start and an end distance, with
// the ids of the component's nodes and elements that lie in it. The
// component owns its segments; the installation fills the id lists.
#include <vector>

#include "modelkeeper/section/SectionCoorValue.h"
#include "platform/afx/CString.h"

class CVND_Component;

class CVND_Segment {
public:
    CVND_Segment() = default;
    CVND_Segment(const CVND_Segment&) = default;
    CVND_Segment& operator=(const CVND_Segment&) = default;
    virtual ~CVND_Segment() = default;

    // Every member, the owner and the id included; nothing from itself.
    void Copy(const CVND_Segment& other);
    // Name and direction exactly, the two distances as section values, both
    // id lists entry by entry; the owner and the id take no part.
    bool IsDataSame(const CVND_Segment& other) const;

    CVND_Component* GetComponent() const { return m_pComponent; }
    void SetComponent(CVND_Component* component) { m_pComponent = component; }

    CString m_strName;
    // Stored, copied and compared; not interpreted.
    CString m_strDir;
    // A number, or a formula in the component length "L".
    SectionCoorValue m_dStartX{0.0};
    SectionCoorValue m_dEndX{0.0};
    std::vector<unsigned> m_NodeList;
    std::vector<unsigned> m_ElemList;
    CVND_Component* m_pComponent = nullptr;
    unsigned m_nID = 0;
};
