#include "modelkeeper/component/base/CVND_CompElement.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kCompElementVersion = 4;

}  // namespace

void CVND_CompElement::Copy(const CVND_CompElement& other) {
    if (&other == this) return;
    m_nID = other.m_nID;
    m_LeftNode = other.m_LeftNode;
    m_RightNode = other.m_RightNode;
    m_dLeftPos = other.m_dLeftPos;
    m_dRightPos = other.m_dRightPos;
    m_LeftSection = other.m_LeftSection;
    m_RightSection = other.m_RightSection;
    m_sFeatureName = other.m_sFeatureName;
    m_sConsStageName = other.m_sConsStageName;
    m_nElementType = other.m_nElementType;
    m_strCableGroup = other.m_strCableGroup;
    m_strCableNumber = other.m_strCableNumber;
    m_dCableArea = other.m_dCableArea;
    m_dNonStrsL = other.m_dNonStrsL;
    m_strOriginName = other.m_strOriginName;
    m_bBranchPipe = other.m_bBranchPipe;
    m_strTubeName = other.m_strTubeName;
    m_nBranchType = other.m_nBranchType;
    m_nFemID = other.m_nFemID;
    m_dSectionBeta = other.m_dSectionBeta;
    m_strCheckType = other.m_strCheckType;
    m_strSegmentName = other.m_strSegmentName;
    m_pComponent = other.m_pComponent;
}

void CVND_CompElement::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kCompElementVersion);
    SerializeFields(ar, m_nID, m_LeftNode, m_RightNode, m_dLeftPos, m_dRightPos, m_LeftSection, m_RightSection);
    SerializeFields(ar, m_sFeatureName, m_sConsStageName, m_nFemID, m_nElementType);
    SerializeFields(ar, m_strCableGroup, m_strCableNumber, m_dCableArea, m_dNonStrsL);
    SerializeFields(ar, m_strOriginName, m_bBranchPipe, m_strTubeName, m_nBranchType);
    if (version >= 2) SerializeFields(ar, m_dSectionBeta);
    if (version >= 3) SerializeFields(ar, m_strCheckType);
    if (version >= 4) SerializeFields(ar, m_strSegmentName);
}

void CVND_CompElement::ToJsonValue(Json::Value& value) const {
    value["m_nID"] = m_nID;
    value["m_LeftNode"] = m_LeftNode;
    value["m_RightNode"] = m_RightNode;
    value["m_dLeftPos"] = m_dLeftPos;
    value["m_dRightPos"] = m_dRightPos;
    value["m_LeftSection"] = m_LeftSection;
    value["m_RightSection"] = m_RightSection;
    value["m_sFeatureName"] = m_sFeatureName.GetString();
    value["m_sConsStageName"] = m_sConsStageName.GetString();
    value["m_nFemID"] = m_nFemID;
    value["m_nElementType"] = m_nElementType;
    value["m_strCableNumber"] = m_strCableNumber.GetString();
    value["m_dCableArea"] = m_dCableArea;
    value["m_dNonStrsL"] = m_dNonStrsL;
}

void CVND_CompElement::FromJsonValue(const Json::Value& value) {
    m_nID = value["m_nID"].asUInt();
    m_LeftNode = value["m_LeftNode"].asUInt();
    m_RightNode = value["m_RightNode"].asUInt();
    m_dLeftPos = value["m_dLeftPos"].asDouble();
    m_dRightPos = value["m_dRightPos"].asDouble();
    m_LeftSection = value["m_LeftSection"].asUInt();
    m_RightSection = value["m_RightSection"].asUInt();
    m_sFeatureName = JsonText(value.get("m_sFeatureName", ""));
    m_sConsStageName = JsonText(value.get("m_sConsStageName", ""));
    m_nFemID = value["m_nFemID"].asUInt();
    m_nElementType = value["m_nElementType"].asInt();
    m_strCableNumber = JsonText(value.get("m_strCableNumber", ""));
    m_dCableArea = value["m_dCableArea"].asDouble();
    m_dNonStrsL = value["m_dNonStrsL"].asDouble();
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
