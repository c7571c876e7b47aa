#include "modelkeeper/component/base/CVND_CompNode.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/shapes/CVnAxis3D.h"

namespace {

constexpr int kCompNodeVersion = 2;
constexpr double kCompNodeSameTolerance = 1e-6;

// Side non-zero the first id, side 0 the second when there are two or more.
unsigned IdOfSide(const std::vector<unsigned>& ids, int side) {
    return side == 0 && ids.size() >= 2 ? ids[1] : ids[0];
}

// The node in the archive's order, which stores the reference to another
// component's node a second time (loading reads it again into the same
// members); each later member with the version that added it. The JSON form
// holds every member; the first keys it held read as 0 or empty when the
// document lacks them, the later ones keep their fields as they are. The
// finite-element id takes no part in the comparison.
const auto& NodeFields() {
    using record_fields::Field;
    using Node = CVND_CompNode;
    constexpr unsigned kArchiveOnly = record_fields::kEveryForm & ~record_fields::kArchive;
    static const auto table = record_fields::Fields(
        Field("m_nID", &Node::m_nID).AbsentReadsNull(), Field("m_x", &Node::m_x).AbsentReadsNull(),
        Field("m_y", &Node::m_y).AbsentReadsNull(), Field("m_z", &Node::m_z).AbsentReadsNull(),
        Field("m_xStart", &Node::m_xStart).AbsentReadsNull(), Field("m_data", &Node::m_data).AbsentReadsNull(),
        Field("m_vecCompElement", &Node::m_vecCompElement).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecCompSection", &Node::m_vecCompSection).AbsentReadsNull().EmptyListAsNull(),
        Field("m_strRefComponent", &Node::m_strRefComponent).AbsentReadsNull(),
        Field("m_nRefCompNode", &Node::m_nRefCompNode).AbsentReadsNull(),
        Field("m_strCableName", &Node::m_strCableName),
        Field("m_strOwnerName", &Node::m_strOwnerName),
        Field("m_strTubeName", &Node::m_strTubeName),
        Field("m_nFemID", &Node::m_nFemID).AbsentReadsNull().Without(record_fields::kCompare),
        Field("m_strRefComponent", &Node::m_strRefComponent).Without(kArchiveOnly),
        Field("m_nRefCompNode", &Node::m_nRefCompNode).Without(kArchiveOnly),
        Field("m_nRefComponentID", &Node::m_nRefComponentID).Since(2),
        Field("m_nRefAux", &Node::m_nRefAux).Since(2));
    return table;
}

}  // namespace

void CVND_CompNode::Copy(const CVND_CompNode& other) {
    if (&other == this) return;
    record_fields::CopyFields(*this, other, NodeFields());
    m_pComponent = other.m_pComponent;
}

// In place: a node is read among the thousands of its component's cache,
// where a copy of each would cost more than the load.
void CVND_CompNode::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kCompNodeVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, NodeFields(), version);
}

void CVND_CompNode::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, NodeFields());
}

void CVND_CompNode::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, NodeFields());
}

bool CVND_CompNode::IsDataSame(const CVND_CompNode& other) const {
    return record_fields::SameFields(*this, other, NodeFields(), record_fields::RecordsAtMost{kCompNodeSameTolerance});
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
