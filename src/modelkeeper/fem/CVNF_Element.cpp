#include "modelkeeper/fem/CVNF_Element.h"

#include <cmath>

#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/fem/CVNF_Node.h"
#include "modelkeeper/fem/CVNF_Section.h"
#include "platform/shapes/CVnAxis3D.h"

bool CVNF_Element::GetPoint(CDblPoint3& out, int end) const {
    const CVNF_Node* node = GetNode(end != 0);
    if (node == nullptr) {
        return false;
    }
    node->GetPoint(out, CString(), 0);
    return true;
}

namespace {

// The element kinds from the node connection to the spring.
constexpr int kFirstLinkKind = 5;
constexpr int kLastLinkKind = 9;
// Below this length (mm) a beam has no direction.
constexpr double kShortestAxis = 0.001;
// Ends this close in plan make a vertical member.
constexpr double kVerticalTolerance = 1e-6;
// The local-axis modes: y horizontal, or y from global Y for a vertical member.
constexpr int kHorizontalMode = 0;
constexpr int kVerticalMode = 2;

CVnPoint3D ToPoint(const CDblPoint3& point) { return {point.x, point.y, point.z}; }

}  // namespace

int CVNF_Element::GetAxis(CVnAxis3D& out) const {
    CDblPoint3 start;
    CDblPoint3 end;
    if (!GetPoint(start, 1) || !GetPoint(end, 0)) return 0;
    if (m_nKind >= kFirstLinkKind && m_nKind <= kLastLinkKind) {
        out = CVnAxis3D();
        out.m_ptOrigin = ToPoint(start);
        return 1;
    }
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double dz = end.z - start.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= kShortestAxis) return 0;
    const bool vertical = std::fabs(dx) <= kVerticalTolerance && std::fabs(dy) <= kVerticalTolerance;
    out = Curvix::GetLocalCoordSystem(ToPoint(start), ToPoint(end), CVND_Curve(), 0.0,
                                      vertical ? kVerticalMode : kHorizontalMode);
    return 1;
}

CVND_Component* CVNF_Element::GetComponent() const {
    return m_pFModel ? m_pFModel->FindDesignComponent(m_strComponentName, m_nComponentID) : nullptr;
}

const CVND_CompElement* CVNF_Element::GetCompElement() const {
    const CVND_Component* component = GetComponent();
    return component ? component->GetCompElement(m_nCompElementID) : nullptr;
}

unsigned CVNF_Element::GetCompNodeId(int start) const {
    const CVND_CompElement* element = GetCompElement();
    if (!element) return 0;
    return start != 0 ? element->m_LeftNode : element->m_RightNode;
}

bool CVNF_Element::GetCheckType(CString& out) const {
    out = m_strCheckType;
    if (out.IsEmpty()) {
        if (const CVND_Component* component = GetComponent()) out = component->check_type();
    }
    return !out.IsEmpty();
}

CVNF_Section* CVNF_Element::GetSection(int side) const {
    if (!m_pFModel) return nullptr;
    // The owning model's own sections, never those of a whole model.
    const auto& sections = m_pFModel->getMapSection();
    const auto found = sections.find(GetSectionID(side));
    return found != sections.end() ? found->second.get() : nullptr;
}

CVND_SectionInst* CVNF_Element::GetSectionInst(int side) const {
    const CVNF_Section* section = GetSection(side);
    return section ? section->GetSectionInst() : nullptr;
}

std::unique_ptr<CVNF_Element> CVNF_Element::CloneOnto(CVNF_Node* startNode, CVNF_Node* endNode) const {
    auto copy = std::make_unique<CVNF_Element>(m_nFemID, startNode, endNode, m_nKind);
    copy->CopyFields(*this);
    return copy;
}

void CVNF_Element::CopyFields(const CVNF_Element& other) {
    m_nFemID = other.m_nFemID;
    m_strComponentName = other.m_strComponentName;
    m_nCompElementID = other.m_nCompElementID;
    m_nStartSectionID = other.m_nStartSectionID;
    m_nEndSectionID = other.m_nEndSectionID;
    m_strCheckType = other.m_strCheckType;
    m_nComponentID = other.m_nComponentID;
    m_strSegmentName = other.m_strSegmentName;
    m_nKind = other.m_nKind;
}
