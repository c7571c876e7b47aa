#include "modelkeeper/component/substructure/CVND_Fdn_CapPileFdn.h"

#include <memory>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/general/ComponentConsSegments.h"
#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"

IMPLEMENT_SERIAL(CVND_Fdn_CapPileFdn, CVND_Component, 1)

namespace {

constexpr int kFdnCapPileFdnArchiveVersion = 2;
constexpr int kFdnCapPileFdnCacheVersion = 1;
// The foundation is installed in millimetres, its point given in metres.
constexpr double kMetresToMillimetres = 1000.0;
// Below this share of its length a direction's horizontal part spans no plan.
constexpr double kPlanTolerance = 1e-9;
const char* const kGroupName = "R";

const CQVMathLib2::Vector3d kUp(0, 0, 1);

// The foundation's fields in declaration order, which is the archive's
// after the base's; the calculation flag came with the second version.
const auto& FoundationFields() {
    using record_fields::Field;
    using Foundation = CVND_Fdn_CapPileFdn;
    static const auto table = record_fields::Fields(
        Field("m_nSetting", &Foundation::m_nSetting), Field("m_nFdnType", &Foundation::m_nFdnType),
        Field("m_Location", &Foundation::m_Location), Field("m_Envi", &Foundation::m_Envi),
        Field("m_CapStruct", &Foundation::m_CapStruct), Field("m_PileStruct", &Foundation::m_PileStruct),
        Field("m_Check", &Foundation::m_Check), Field("m_UEx", &Foundation::m_UEx),
        Field("m_RectEx", &Foundation::m_RectEx), Field("m_nCalcFlag", &Foundation::m_nCalcFlag).Since(2));
    return table;
}

VND_MatInfo Material(const CString& name, int type) { return VND_MatInfo(name, static_cast<VND_MatType>(type)); }

}  // namespace

CVND_Fdn_CapPileFdn::CVND_Fdn_CapPileFdn() = default;

CVND_Fdn_CapPileFdn::~CVND_Fdn_CapPileFdn() = default;

void CVND_Fdn_CapPileFdn::Serialize(CArchive& ar) {
    CVND_Component::Serialize(ar);
    const int version = SerializeVersion(ar, kFdnCapPileFdnArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FoundationFields(), version);
}

void CVND_Fdn_CapPileFdn::SerializeCacheData(CArchive& ar) {
    CVND_Component::SerializeCacheData(ar);
    SerializeVersion(ar, kFdnCapPileFdnCacheVersion);
}

void CVND_Fdn_CapPileFdn::Copy(const CVND_Component& other) {
    CVND_Component::Copy(other);
    const auto* foundation = dynamic_cast<const CVND_Fdn_CapPileFdn*>(&other);
    if (!foundation || foundation == this) return;
    record_fields::CopyFields(*this, *foundation, FoundationFields());
}

void CVND_Fdn_CapPileFdn::ToJsonValue(Json::Value& value) const {
    CVND_Component::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, FoundationFields());
}

void CVND_Fdn_CapPileFdn::FromJsonValue(const Json::Value& value) {
    CVND_Component::FromJsonValue(value);
    curve_fields::ReadJsonFields(value, *this, FoundationFields());
}

bool CVND_Fdn_CapPileFdn::IsDataSame(const CVND_Component& other) const {
    const auto* foundation = dynamic_cast<const CVND_Fdn_CapPileFdn*>(&other);
    if (foundation && !record_fields::SameFields(*this, *foundation, FoundationFields(), fdn_fields::Same()))
        return false;
    return CVND_Component::IsDataSame(other);
}

void CVND_Fdn_CapPileFdn::Install(const VnModelPreprocessingOptions& options) {
    if (!m_pModel) return;
    if (!options.m_bReinstallAll && !GetMCompMoFlag()) return;
    ClearCompNodes();
    ClearCompElements();
    ClearCompSections();
    BuildNodeAndElement();
    RefillConsElements(*this);
    BuildNames();
    BuildNodeIndexMap();
    ResetMCompMoFlag();
}

void CVND_Fdn_CapPileFdn::BuildNodeAndElement() {
    auto node = std::make_unique<CVND_CompNode>();
    node->m_nID = 1;
    node->m_x = m_Location.m_ptPoint.x * kMetresToMillimetres;
    node->m_y = m_Location.m_ptPoint.y * kMetresToMillimetres;
    node->m_z = m_Location.m_ptPoint.z * kMetresToMillimetres;
    node->m_xStart = 0;
    node->m_data = m_Location.m_NodeData;
    node->m_strOwnerName = m_strName;
    CVND_CompNode* added = AddCompNode(std::move(node));

    auto element = std::make_unique<CVND_CompElement>();
    element->m_nID = 1;
    element->m_LeftNode = added->m_nID;
    element->m_RightNode = added->m_nID;
    element->m_dLeftPos = added->m_xStart;
    element->m_dRightPos = added->m_xStart;
    element->m_nElementType = 9;  // spring
    element->m_strOriginName = m_strName;
    added->m_vecCompElement.push_back(element->m_nID);
    element->set_left_node(added);
    element->set_right_node(added);
    element->set_check_type(m_strCheckType);
    AddCompElement(std::move(element));
}

std::vector<VND_MatInfo> CVND_Fdn_CapPileFdn::GetUsedMaterials() const {
    const CVND_Fdn_PileStruct& capPiles = m_CapStruct.m_PileStruct;
    switch (m_nFdnType) {
        case 0:
            return {Material(m_CapStruct.m_strMatName, m_CapStruct.m_nMatType),
                    Material(m_CapStruct.m_CapSteel.m_strMatName, m_CapStruct.m_CapSteel.m_nMatType),
                    Material(capPiles.m_strMatName, capPiles.m_nMatType),
                    Material(capPiles.m_PileSteel.m_strMatName1, capPiles.m_PileSteel.m_nMatType1)};
        case 1:
            return {Material(m_PileStruct.m_strMatName, m_PileStruct.m_nMatType),
                    Material(m_PileStruct.m_PileSteel.m_strMatName1, m_PileStruct.m_PileSteel.m_nMatType1)};
        case 2: return {Material(m_UEx.m_Material.m_strName, m_UEx.m_nMatType)};
        case 3: return {Material(m_RectEx.m_Material.m_strName, m_RectEx.m_nMatType)};
        default: return {};
    }
}

void CVND_Fdn_CapPileFdn::GetPlanAxes(CQVMathLib2::Vector3d& direction, CQVMathLib2::Vector3d& second) const {
    direction = m_Location.m_vDirection;
    second = direction.CrossProduct(kUp);
    if (second.Length() <= kPlanTolerance * direction.Length() || direction.Length() == 0) {
        VnHostMessage(hostlink::kMessageWarning, "承台桩基础\"%s\"的方向为零或竖直，按(1,0,0)计算。",
                      m_strName.GetString());
        direction = CQVMathLib2::Vector3d(1, 0, 0);
        second = direction.CrossProduct(kUp);
    }
    direction.Normalize();
    second.Normalize();
}

CDblPoint3 CVND_Fdn_CapPileFdn::GetCapPilePoint(int row, int column) const {
    const FdnPileRows& rows = m_CapStruct.m_vecZZPos;
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return {};
    if (column < 0 || static_cast<size_t>(column) >= rows[row].size()) return {};
    CQVMathLib2::Vector3d direction, second;
    GetPlanAxes(direction, second);
    return PileHead(rows[row][column], direction, second);
}

void CVND_Fdn_CapPileFdn::GetCapPilePoint(std::vector<CDblPoint3>& points) const {
    const FdnPileRows& rows = m_CapStruct.m_vecZZPos;
    if (rows.empty()) return;
    CQVMathLib2::Vector3d direction, second;
    GetPlanAxes(direction, second);
    for (const auto& row : rows) {
        for (const auto& pile : row) points.push_back(PileHead(pile, direction, second));
    }
}

CDblPoint3 CVND_Fdn_CapPileFdn::PileHead(const std::pair<double, double>& pile,
                                         const CQVMathLib2::Vector3d& direction,
                                         const CQVMathLib2::Vector3d& second) const {
    const CQVMathLib2::Vector3d offset =
        direction * pile.first + second * pile.second - kUp * m_CapStruct.m_dThickness;
    return m_Location.m_ptPoint + CDblPoint3(offset.x, offset.y, offset.z);
}

bool CVND_Fdn_CapPileFdn::GetLocalAxis(unsigned nodeId, double distance, CVnAxis3D& axis) const {
    (void)distance;
    const CVND_CompNode* node = GetCompNode(nodeId);
    if (!node) {
        axis = CVnAxis3D();
        axis.SetOrg(0, 0, 0);
        return false;
    }
    CQVMathLib2::Vector3d direction, second;
    GetPlanAxes(direction, second);
    axis.SetXDir(second.x, second.y, second.z);
    axis.SetYDir(direction.x, direction.y, direction.z);
    axis.SetZDir(kUp.x, kUp.y, kUp.z);
    axis.SetOrg(node->m_x, node->m_y, node->m_z);
    return true;
}

void CVND_Fdn_CapPileFdn::GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& pieces) const {
    pieces.clear();
    pieces.emplace_back(kGroupName, 1u, 1u);
}

void CVND_Fdn_CapPileFdn::GetConsElement_Inner(std::vector<ConsElements>& groups) const {
    std::vector<CVND_CompElement*> elements;
    for (const auto& element : m_vecCompElement) elements.push_back(element.get());
    groups.assign(1, ConsElements{CString(kGroupName), 1, std::move(elements)});
}

void CVND_Fdn_CapPileFdn::GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& elements, const CString& name,
                                                    unsigned id) const {
    (void)name;
    (void)id;
    elements.clear();
    for (const auto& element : m_vecCompElement) elements.push_back(element.get());
}
