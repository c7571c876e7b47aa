// The installation of a main cable: nodes at its node rows, one element
// between each two, one circular section of the cable's area for all of
// them, and every element's unstressed length from the initial condition.
#include <cmath>
#include <map>
#include <memory>

#include "modelkeeper/component/cable/CVND_MainCable.h"
#include "modelkeeper/component/cable/CableSection.h"
#include "modelkeeper/component/cable/CableSegmentRequest.h"
#include "modelkeeper/component/general/ComponentConsSegments.h"
#include "modelkeeper/component/base/DefinitionRows.h"
#include "modelkeeper/component/base/NodeChain.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

constexpr int kMainCableInstallNumberDigits = 8;
constexpr int kMainCableElement = 2;
constexpr int kMainCableInstallLoadAgeMode = 2;
constexpr double kMainCableInstallGravity = 9.81;
constexpr double kMainCableInstallMillimetresPerMetre = 1000.0;
constexpr double kMainCableInstallSquareMillimetresPerSquareMetre = 1e6;
constexpr double kNewtonsPerKiloNewton = 1000.0;
// Key-point values given in thousandths: the axis value of a row, and the
// initial values and hanger values of a cable whose values are forces.
constexpr double kKeyPointValueScale = 0.001;
// The cross product of a vertical chord with the vertical.
constexpr double kZeroVector = 1e-30;

VnCompNodeData KeyPointRow(const CVND_SMCNodeInfo& info, double position, int number) {
    VnCompNodeData row;
    row.m_sFeatureName = info.m_strNodeName;
    row.m_bLocCoordSys = info.m_nFlag2;
    if (info.m_nFlag2 != 0) {
        row.m_ptLocOrigin = info.m_ptNode2;
        row.m_vLocAxisX = info.m_Vector1;
        row.m_vLocAxisY = info.m_Vector2;
    } else {
        row.m_ptLocOrigin = info.m_ptNode;
    }
    row.m_nFitMode = 0;
    row.m_dPos = position;
    row.m_strPos = string_tools::num_to_string(position, kMainCableInstallNumberDigits);
    row.m_nRowNo = number;
    row.m_dAuxValue = info.m_dValue2 * kKeyPointValueScale;
    return row;
}

CVnPoint3D PlaneNormal(const CDblPoint3& start, const CDblPoint3& end) {
    const CDblPoint3 chord = (end - start).Unit();
    CVnPoint3D normal = CVnPoint3D(chord.x, chord.y, chord.z) ^ CVnPoint3D(0, 0, 1);
    if (std::fabs(normal.x) <= kZeroVector && std::fabs(normal.y) <= kZeroVector &&
        std::fabs(normal.z) <= kZeroVector)
        return {0, 1, 0};
    normal.Normalize();
    return normal;
}

}  // namespace

// Rows from the mesh settings get their position as text too and go through
// the same cleaning as the user's rows, so that the next installation,
// which finds them among the definition rows, reads them back to the same
// rows. The joints at the ends go to the end rows after ordering, also when
// the user's rows are out of order.
void CVND_MainCable::ReCalcCompNodeData() {
    const double length = GetLength(COMP_LENGTH_CONTROL_LINE);
    if (m_vecCompNodeDataDefine.empty() && m_bNodeInfoMode != 0) AppendNodeInformationRows();
    if (m_vecCompNodeDataDefine.empty()) AppendMeshRows(m_MeshInfo, length, m_vecCompNodeDataDefine);
    // The rows keep their section names as they stand: no table refreshes them.
    CleanDefinitionRows(m_vecCompNodeDataDefine, nullptr);
    m_vecCompNodeData = m_vecCompNodeDataDefine;
}

void CVND_MainCable::AppendNodeInformationRows() {
    m_vecSaddleName.clear();
    for (size_t i = 0; i < m_vecNodeInfo.size(); ++i) {
        const CVND_SMCNodeInfo& info = m_vecNodeInfo[i];
        const double position = m_CtrlLine.m_Curve.GetLengthByPoint(info.m_ptNode);
        m_vecCompNodeDataDefine.push_back(KeyPointRow(info, position, static_cast<int>(i + 1)));
        if (info.m_nFlag1 == 0) continue;
        m_vecSaddleName.push_back(info.m_strNodeName);
        if (info.m_strNodeName.IsEmpty() && m_bAutoShapeFind != 0)
            vn_print_info(hostlink::kMessageError, "鞍座点的特征名为空");
    }
}

// The mark is cleared only when the installation ran to its end: a stop
// while the sections were instanced leaves the cable incomplete, and the
// next recalculation installs it again.
void CVND_MainCable::Install(const VnModelPreprocessingOptions& options) {
    if (!m_pModel) return;
    if (!options.m_bReinstallAll && !GetMCompMoFlag()) return;
    set_check_type(m_General.m_strCheckType);
    m_CableForce.m_vecForceItem.clear();
    if (m_bNodeInfoMode != 0) TakeNodeInformation();
    ReCalcSegment();
    ReCalcCompNodeData();
    ClearCompNodes();
    ClearCompElements();
    ClearCompSections();
    CheckAreaAndMaterial();
    // Only its message of a zero length matters here.
    GetLength(static_cast<COMP_LENGTH_TYPE>(m_LengthType));
    MakeNodesAndElements();
    InstallSections(options);
    CalcUnstressedLengths();
    RefillNamedConsElements(*this);
    BuildNames();
    BuildNodeIndexMap();
    if (!vn_global_parameters::need_stop_calculate()) ResetMCompMoFlag();
}

void CVND_MainCable::TakeNodeInformation() {
    m_strParam1 = m_strNodeInfoParam;
    m_strParam2 = string_tools::num_to_string(m_dNodeInfoParam * kKeyPointValueScale, kMainCableInstallNumberDigits);
    m_dInitParam = 0.0;
    if (m_bAutoShapeFind == 0) {
        const bool forces = m_nInitValueType != 0;
        m_vecInitValue.clear();
        for (const CVND_SMCNodeInfo& info : m_vecNodeInfo)
            m_vecInitValue.push_back(forces ? info.m_dValue1 / 1000.0 : info.m_dValue1);
        m_vecUnstressedLength = m_vecDerrickInfo;
        if (forces) {
            for (CVND_CableNonStressLengthItem& item : m_vecUnstressedLength) item.m_dDerrickValue /= 1000.0;
        }
    } else if (m_nShapeFindingStatus == -1) {
        // The host's run finds them anew.
        m_vecInitValue.clear();
        m_vecUnstressedLength.clear();
    }
}

void CVND_MainCable::CheckAreaAndMaterial() {
    if (!(m_dArea > 0.0)) {
        if (m_vecArea.empty()) {
            vn_print_info(hostlink::kMessageError, "主缆[%s]的面积不能为0", m_strName.GetString());
        } else {
            m_dArea = m_vecArea.front();
        }
    }
    if (m_Material.m_strName.IsEmpty()) {
        if (m_vecMaterial.empty()) {
            vn_print_info(hostlink::kMessageError, "主缆[%s]的材料不能为空", m_strName.GetString());
        } else {
            m_Material = m_vecMaterial.front();
        }
    }
}

void CVND_MainCable::MakeNodesAndElements() {
    std::vector<std::unique_ptr<CVND_CompNode>> nodes;
    std::vector<std::unique_ptr<CVND_CompElement>> elements;
    MakeNodeChain(*this, kMainCableElement, true, nodes, elements);
    CompNodeBestMatching(std::move(nodes));
    CompElementBestMatching(std::move(elements));
    NodeElementMatchingSegment();
}

// One section per area: every element of the cable shares the instance made
// at the first element's start.
void CVND_MainCable::InstallSections(const VnModelPreprocessingOptions& options) {
    std::map<CString, unsigned> shared;
    unsigned counter = 0;
    for (size_t j = 0; j < m_vecCompElement.size(); ++j) {
        CVND_CompElement* element = m_vecCompElement[j].get();
        if (!element) continue;
        CVND_CompNode* left = nullptr;
        CVND_CompNode* right = nullptr;
        if (!CableElementNodes(*element, static_cast<int>(j + 1), left, right)) continue;
        const CString areaText = string_tools::num_to_string(m_dArea, kMainCableInstallNumberDigits);
        auto found = shared.find(areaText);
        if (found == shared.end()) {
            CVND_Section circle;
            // A missing area is reported; its section stays a point.
            MakeCableSection(circle, "主缆" + areaText, m_dArea, m_Material);
            auto section = InstanceCableSection(*this, circle, options, *element, element->m_dLeftPos, *left);
            section->SetLoadAge(m_General.m_dLoadAge, kMainCableInstallLoadAgeMode);
            section->SetVertSection(m_General.m_bVerticalSect);
            SetSectionInst(++counter, std::move(section));
            found = shared.emplace(areaText, counter).first;
        }
        ShareCableSection(*this, *element, *left, *right, found->second);
    }
    UpdateNodeSectionInst();
}

void CVND_MainCable::CalcUnstressedLengths() {
    for (size_t i = 0; i < m_vecCompElement.size(); ++i) {
        CVND_CompElement* element = m_vecCompElement[i].get();
        if (element && element->GetLeftCompNode() && element->GetRightCompNode()) CalcElementLength(*element, i);
    }
}

void CVND_MainCable::CalcElementLength(CVND_CompElement& element, size_t i) {
    if (IsGreaterEps(m_dInitParam, 0.0)) {
        const CVND_Material* material = FindCableMaterial(element);
        double length = 0.0;
        if (material && FindElementLength(element, *material, m_dInitParam * kNewtonsPerKiloNewton, length))
            element.m_dNonStrsL = length;
        return;
    }
    if (!IsEqualEps(m_dInitParam, 0.0)) {
        vn_print_info(hostlink::kMessageInformation, "主缆\"%s\"的初始条件参数=%s，不能为负。", m_strName.GetString(),
                      string_tools::num_to_string(m_dInitParam, kMainCableInstallNumberDigits).GetString());
        element.m_dNonStrsL = m_dInitParam;
        return;
    }
    const CDblPoint3 start = element.GetLeftCompNode()->GetPoint();
    const CDblPoint3 end = element.GetRightCompNode()->GetPoint();
    if (m_vecInitValue.empty()) {
        element.m_dNonStrsL = (end - start).Length();
    } else {
        element.m_dNonStrsL = i < m_vecInitValue.size() ? m_vecInitValue[i] : m_vecInitValue.back();
    }
    if (m_bNodeInfoMode == 0 || m_nInitValueType == 0 || m_nShapeFindingStatus != -1) return;
    const CVND_Material* material = FindCableMaterial(element);
    if (!material) return;
    const double value = element.m_dNonStrsL;
    if (m_nInitValueType == 2) {
        const double horizontal = value * kNewtonsPerKiloNewton;
        double length = 0.0;
        if (FindElementLength(element, *material, horizontal, length))
            element.m_dNonStrsL = CVNM_SynModel::export_midas_model() ? horizontal : length;
        return;
    }
    // A force shortens the chord by the strain it gives: the unstressed
    // length is the chord over (1 + strain).
    const double area = m_dArea / kMainCableInstallSquareMillimetresPerSquareMetre;
    const double stiffness = area * material->GetE();
    if (!(stiffness > 0.0)) return;
    const double chord = (end - start).Length() / kMainCableInstallMillimetresPerMetre;
    const double strain = value * kNewtonsPerKiloNewton / stiffness;
    element.m_dNonStrsL = kMainCableInstallMillimetresPerMetre * chord / (1.0 + strain);
}

bool CVND_MainCable::FindElementLength(const CVND_CompElement& element, const CVND_Material& material,
                                       double horizontal, double& length) const {
    double metres = 0.0;
    if (!::CalcUnstressedLength(MakeRequest(element, material, horizontal), metres)) {
        vn_print_info(hostlink::kMessageError, "主缆\"%s\"单元[%u]的无应力索长计算失败。", m_strName.GetString(),
                      element.m_nID);
        return false;
    }
    length = metres * kMainCableInstallMillimetresPerMetre;
    return true;
}

const CVND_Material* CVND_MainCable::FindCableMaterial(const CVND_CompElement& element) const {
    const CVND_SectionInst* start = element.GetSectionInst(1);
    const CVND_SectionInst* end = element.GetSectionInst(0);
    if (!start || !end) return nullptr;
    const CVND_SubSection* main = start->GetMainSubSection();
    const CVND_Material* material = main ? main->GetMaterial(m_pModel) : nullptr;
    if (material && material->GetEMatType() != VND_MAT_CABLE)
        vn_print_info(hostlink::kMessageError, "主缆构件\"%s\"的材料类型必须为缆索材料", m_strName.GetString());
    return material;
}

CableSegmentRequest CVND_MainCable::MakeRequest(const CVND_CompElement& element, const CVND_Material& material,
                                                double horizontal) const {
    CableSegmentRequest request;
    request.kind = 0;
    request.E = material.GetE();
    request.weight = -(material.GetMass() * kMainCableInstallGravity * m_dArea / kMainCableInstallSquareMillimetresPerSquareMetre);
    request.area = m_dArea / kMainCableInstallSquareMillimetresPerSquareMetre;
    request.start = element.GetLeftCompNode()->GetPoint() / kMainCableInstallMillimetresPerMetre;
    request.end = element.GetRightCompNode()->GetPoint() / kMainCableInstallMillimetresPerMetre;
    request.H = horizontal;
    request.normal = PlaneNormal(request.start, request.end);
    return request;
}
