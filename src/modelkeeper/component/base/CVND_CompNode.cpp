#include "modelkeeper/component/base/CVND_CompNode.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/shapes/CVnAxis3D.h"

namespace {

constexpr int kCompNodeVersion = 2;
constexpr double kCompNodeSameTolerance = 1e-6;

// Side non-zero the first id, side 0 the second when there are two or more.
unsigned IdOfSide(const std::vector<unsigned>& ids, int side) {
    return side == 0 && ids.size() >= 2 ? ids[1] : ids[0];
}

}  // namespace

void CVND_CompNode::Copy(const CVND_CompNode& other) {
    if (&other == this) return;
    m_nID = other.m_nID;
    m_x = other.m_x;
    m_y = other.m_y;
    m_z = other.m_z;
    m_xStart = other.m_xStart;
    m_data = other.m_data;
    m_vecCompElement = other.m_vecCompElement;
    m_vecCompSection = other.m_vecCompSection;
    m_strRefComponent = other.m_strRefComponent;
    m_nRefCompNode = other.m_nRefCompNode;
    m_strCableName = other.m_strCableName;
    m_strOwnerName = other.m_strOwnerName;
    m_strTubeName = other.m_strTubeName;
    m_nRefComponentID = other.m_nRefComponentID;
    m_nRefAux = other.m_nRefAux;
    m_nFemID = other.m_nFemID;
    m_pComponent = other.m_pComponent;
}

void CVND_CompNode::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kCompNodeVersion);
    SerializeFields(ar, m_nID, m_x, m_y, m_z, m_xStart, m_data, m_vecCompElement, m_vecCompSection);
    SerializeFields(ar, m_strRefComponent, m_nRefCompNode, m_strCableName, m_strOwnerName, m_strTubeName, m_nFemID);
    // The reference is stored a second time; loading reads it again into
    // the same members.
    SerializeFields(ar, m_strRefComponent, m_nRefCompNode);
    if (version >= 2) SerializeFields(ar, m_nRefComponentID, m_nRefAux);
}

void CVND_CompNode::ToJsonValue(Json::Value& value) const {
    value["m_nID"] = m_nID;
    value["m_x"] = m_x;
    value["m_y"] = m_y;
    value["m_z"] = m_z;
    value["m_xStart"] = m_xStart;
    m_data.ToJsonValue(value["m_data"]);
    value["m_nFemID"] = m_nFemID;
    Vector2Json(value["m_vecCompElement"], m_vecCompElement);
    Vector2Json(value["m_vecCompSection"], m_vecCompSection);
    value["m_strRefComponent"] = m_strRefComponent.GetString();
    value["m_nRefCompNode"] = m_nRefCompNode;
}

void CVND_CompNode::FromJsonValue(const Json::Value& value) {
    m_nID = value["m_nID"].asUInt();
    m_x = value["m_x"].asDouble();
    m_y = value["m_y"].asDouble();
    m_z = value["m_z"].asDouble();
    m_xStart = value["m_xStart"].asDouble();
    m_data.FromJsonValue(value["m_data"]);
    m_nFemID = value["m_nFemID"].asUInt();
    std::vector<unsigned> elements;
    std::vector<unsigned> sections;
    Json2Vector(value["m_vecCompElement"], elements);
    Json2Vector(value["m_vecCompSection"], sections);
    m_vecCompElement = std::move(elements);
    m_vecCompSection = std::move(sections);
    m_strRefComponent = JsonText(value.get("m_strRefComponent", ""));
    m_nRefCompNode = value["m_nRefCompNode"].asUInt();
}

bool CVND_CompNode::IsDataSame(const CVND_CompNode& other) const {
    return m_nID == other.m_nID && IsSameDouble(m_x, other.m_x, kCompNodeSameTolerance) &&
           IsSameDouble(m_y, other.m_y, kCompNodeSameTolerance) && IsSameDouble(m_z, other.m_z, kCompNodeSameTolerance) &&
           IsSameDouble(m_xStart, other.m_xStart, kCompNodeSameTolerance) && m_data.IsDataSame(other.m_data) &&
           m_vecCompElement == other.m_vecCompElement && m_vecCompSection == other.m_vecCompSection &&
           m_strRefComponent == other.m_strRefComponent && m_nRefCompNode == other.m_nRefCompNode &&
           m_strCableName == other.m_strCableName && m_strOwnerName == other.m_strOwnerName &&
           m_strTubeName == other.m_strTubeName && m_nRefComponentID == other.m_nRefComponentID &&
           m_nRefAux == other.m_nRefAux;
}

CString CVND_CompNode::GetComponentName() const { return m_pComponent ? m_pComponent->m_strName : CString(); }

double CVND_CompNode::GetRealXStart() const {
    return m_pComponent ? m_pComponent->GetRealPos(m_xStart, GetPoint()) : m_xStart;
}

CVND_CompElement* CVND_CompNode::GetCompElement(int side) const {
    if (!m_pComponent || m_vecCompElement.empty()) return nullptr;
    return m_pComponent->GetCompElement(IdOfSide(m_vecCompElement, side));
}

CVND_SectionInst* CVND_CompNode::GetSectionInst(int side) const {
    CVND_SectionInst* linked = side != 0 ? m_pLeftSection : m_pRightSection;
    if (linked) return linked;
    if (!m_pComponent || m_vecCompSection.empty()) return nullptr;
    return m_pComponent->GetSectionInst(IdOfSide(m_vecCompSection, side));
}

int CVND_CompNode::IsKZ() const { return m_data.m_sFeatureName == "跨中" ? 1 : 0; }

CVnAxis3D CVND_CompNode::GetAxis3D() const {
    CVnAxis3D axis;
    axis.SetOrg(m_data.m_ptLocOrigin.x, m_data.m_ptLocOrigin.y, m_data.m_ptLocOrigin.z);
    if (!m_data.m_bLocCoordSys) return axis;
    const CQVMathLib2::Vector3d& x = m_data.m_vLocAxisX;
    const CQVMathLib2::Vector3d& y = m_data.m_vLocAxisY;
    CQVMathLib2::Vector3d z = x.Cross(y);
    z.Normalize();
    axis.SetXDir(x.x, x.y, x.z);
    axis.SetYDir(y.x, y.y, y.z);
    axis.SetZDir(z.x, z.y, z.z);
    return axis;
}

bool CVND_CompNode::HasSupport() const {
    const CVNM_SynModel* model = m_pComponent ? m_pComponent->GetModel() : nullptr;
    if (!model) return false;
    const CVNM_ConstructStageTable& stages = model->m_ConsStageTable;
    for (int position = 0; position < stages.size(); ++position) {
        const CVNM_ConstructStage* stage = stages.GetConstructStageAt(position);
        if (!stage) continue;
        for (const CVND_Support& support : stage->GetVNDConstructStage().m_vecSupportConstrian) {
            if (support.GetCompNode_Pre(model, CString()) == this) return true;
        }
    }
    return false;
}
