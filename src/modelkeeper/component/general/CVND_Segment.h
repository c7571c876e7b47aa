#pragma once
// A named stretch of a component between a start and an end distance, with
// the ids of the component's nodes and elements that lie in it. The
// component owns its segments; the installation fills the id lists.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

class CArchive;
class CVND_CompElement;
class CVND_CompNode;
class CVND_Component;
class VnCompNodeData;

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

    // The two distances as numbers (a formula's text read as a number).
    void GetStartEndX(double& start, double& end) const;
    void SetStartEndX(double start, double end);

    // The owner's nodes and elements whose ids the segment lists, in the
    // owner's order; empty without an owner.
    void GetNodeList(std::vector<CVND_CompNode*>& nodes) const;
    void GetElementList(std::vector<CVND_CompElement*>& elements) const;
    // The elements a joint-name expression selects over the segment's own
    // nodes and elements; the id takes no part.
    void GetElementList_Cons(std::vector<CVND_CompElement*>& elements, const CString& expression, unsigned id) const;
    // The owner's node rows as defined, or as resolved along it, whose
    // distance lies in the segment (global tolerance at both ends); empty
    // without an owner.
    void GetNodeDefine(std::vector<VnCompNodeData>& rows) const;
    void GetNodeDist(std::vector<VnCompNodeData>& rows) const;

    // A stored version above the one written raises the archive's error.
    void Serialize(CArchive& ar);
    // The id follows the listed members, so that a read-back segment is
    // still found by it; a form without it leaves the id as it is.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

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

private:
    void SelectRows(const std::vector<VnCompNodeData>& all, std::vector<VnCompNodeData>& rows) const;
};
