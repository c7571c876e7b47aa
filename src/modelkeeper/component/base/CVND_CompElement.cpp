#include "modelkeeper/component/base/CVND_CompElement.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"

namespace {

constexpr int kCompElementVersion = 4;

// The element in the archive's order, each later member with the version
// that added it (an older element leaves it as it is). The JSON form holds
// every member; the first keys it held read as 0 or empty when the
// document lacks them, the later ones keep their fields as they are.
const auto& ElementFields() {
    using record_fields::Field;
    using Element = CVND_CompElement;
    static const auto table = record_fields::Fields(
        Field("m_nID", &Element::m_nID).AbsentReadsNull(), Field("m_LeftNode", &Element::m_LeftNode).AbsentReadsNull(),
        Field("m_RightNode", &Element::m_RightNode).AbsentReadsNull(),
        Field("m_dLeftPos", &Element::m_dLeftPos).AbsentReadsNull(),
        Field("m_dRightPos", &Element::m_dRightPos).AbsentReadsNull(),
        Field("m_LeftSection", &Element::m_LeftSection).AbsentReadsNull(),
        Field("m_RightSection", &Element::m_RightSection).AbsentReadsNull(),
        Field("m_sFeatureName", &Element::m_sFeatureName).AbsentReadsNull(),
        Field("m_sConsStageName", &Element::m_sConsStageName).AbsentReadsNull(),
        Field("m_nFemID", &Element::m_nFemID).AbsentReadsNull(),
        Field("m_nElementType", &Element::m_nElementType).AbsentReadsNull(),
        Field("m_strCableGroup", &Element::m_strCableGroup),
        Field("m_strCableNumber", &Element::m_strCableNumber).AbsentReadsNull(),
        Field("m_dCableArea", &Element::m_dCableArea).AbsentReadsNull(),
        Field("m_dNonStrsL", &Element::m_dNonStrsL).AbsentReadsNull(),
        Field("m_strOriginName", &Element::m_strOriginName),
        Field("m_bBranchPipe", &Element::m_bBranchPipe),
        Field("m_strTubeName", &Element::m_strTubeName),
        Field("m_nBranchType", &Element::m_nBranchType),
        Field("m_dSectionBeta", &Element::m_dSectionBeta).Since(2),
        Field("m_strCheckType", &Element::m_strCheckType).Since(3),
        Field("m_strSegmentName", &Element::m_strSegmentName).Since(4));
    return table;
}

}  // namespace

void CVND_CompElement::Copy(const CVND_CompElement& other) {
    if (&other == this) return;
    record_fields::CopyFields(*this, other, ElementFields());
    m_pComponent = other.m_pComponent;
}

// In place: an element is read among the thousands of its component's
// cache, where a copy of each would cost more than the load.
void CVND_CompElement::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kCompElementVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, ElementFields(), version);
}

void CVND_CompElement::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ElementFields());
}

void CVND_CompElement::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ElementFields());
}

CString CVND_CompElement::GetComponentName() const { return m_pComponent ? m_pComponent->m_strName : CString(); }

bool CVND_CompElement::IsAComponent(DComponentType kind) const {
    return m_pComponent && m_pComponent->GetComponentType() == kind;
}

CVND_CompNode* CVND_CompElement::GetLeftCompNode() const {
    if (m_pLeftNode) return m_pLeftNode;
    return m_pComponent ? m_pComponent->GetCompNode(m_LeftNode) : nullptr;
}

CVND_CompNode* CVND_CompElement::GetRightCompNode() const {
    if (m_pRightNode) return m_pRightNode;
    return m_pComponent ? m_pComponent->GetCompNode(m_RightNode) : nullptr;
}

CVND_SectionInst* CVND_CompElement::GetSectionInst(int side) const {
    CVND_SectionInst* linked = side != 0 ? m_pLeftSection : m_pRightSection;
    if (linked) return linked;
    if (!m_pComponent) return nullptr;
    return m_pComponent->GetSectionInst(side != 0 ? m_LeftSection : m_RightSection);
}

void CVND_CompElement::set_left_section(CVND_SectionInst* section) {
    m_pLeftSection = section;
    if (section) m_LeftSection = static_cast<unsigned>(section->id());
}

void CVND_CompElement::set_right_section(CVND_SectionInst* section) {
    m_pRightSection = section;
    if (section) m_RightSection = static_cast<unsigned>(section->id());
}
