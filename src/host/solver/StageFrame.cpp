#include "host/solver/StageFrame.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/fem/CVND_SynModelGeneral.h"
#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/CVNF_Model.h"
#include "modelkeeper/fem/CVNF_Node.h"
#include "modelkeeper/fem/CVNF_Restrain.h"
#include "modelkeeper/fem/CVNF_Support.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/CVND_SectionalProperties.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"

namespace solver {

namespace {

constexpr double StageFrameMetresPerMillimetre = 1e-3;
constexpr double StageFrameNewtonsPerKilonewton = 1e3;

bool IsStageFrameBeam(int kind) { return kind == CVNF_Element::kBeamKind || kind == CVNF_Element::kBasketKind; }

// The section stiffness of a beam: the mean of its two end instances'
// whole-section properties (mm², mm⁴) with the moduli of the start
// instance's main sub-section.
bool StageFrameBeamStiffness(const CVNF_Element& element, CVNM_SynModel* model, SectionStiffness& out) {
    const CVND_SectionInst* ends[2] = {element.GetSectionInst(1), element.GetSectionInst(0)};
    if (!ends[0] || !ends[1]) {
        vn_print_info(hostlink::kMessageDataError, "单元 %u 没有截面", element.GetFemID());
        return false;
    }
    const CVND_SubSection* main = ends[0]->GetMainSubSection();
    const CVND_Material* material = main ? main->GetMaterial(model) : nullptr;
    if (!material) {
        vn_print_info(hostlink::kMessageDataError, "单元 %u 的主截面没有材料", element.GetFemID());
        return false;
    }
    const double E = material->GetE();
    const double G = material->GetG();
    const double area = StageFrameMetresPerMillimetre * StageFrameMetresPerMillimetre;
    const double inertia = area * area;
    double A = 0.0, J = 0.0, Iy = 0.0, Iz = 0.0;
    for (const CVND_SectionInst* end : ends) {
        const CVND_SectionalProperties& properties = end->sectional_properties();
        A += properties.m_fArea * area / 2.0;
        J += properties.m_fJ * inertia / 2.0;
        Iy += properties.m_fIy * inertia / 2.0;
        Iz += properties.m_fIz * inertia / 2.0;
    }
    out = {E * A, G * J, E * Iy, E * Iz};
    return true;
}

// The element's own axes in the frame's row form; false when it has none.
bool StageFrameAxes(const CVNF_Element& element, std::array<double, 9>& out) {
    CVnAxis3D axis;
    if (element.GetAxis(axis) == 0) return false;
    const CVnPoint3D* rows[3] = {&axis.m_ptAxisX, &axis.m_ptAxisY, &axis.m_ptAxisZ};
    for (int row = 0; row < 3; ++row) {
        out[3 * row + 0] = rows[row]->x;
        out[3 * row + 1] = rows[row]->y;
        out[3 * row + 2] = rows[row]->z;
    }
    return true;
}

bool StageFrameBeam(const CVNF_Element& element, CVNM_SynModel* model, FrameElement& out) {
    out.id = static_cast<int>(element.GetFemID());
    out.leftNode = static_cast<int>(element.GetNodeID(1));
    out.rightNode = static_cast<int>(element.GetNodeID(0));
    out.section = static_cast<int>(element.GetSectionID(1));
    out.component = element.GetComponentName().str();
    if (!StageFrameAxes(element, out.axes)) {
        vn_print_info(hostlink::kMessageDataError, "单元 %u 没有局部坐标系: 节点缺失或长度为零", element.GetFemID());
        return false;
    }
    out.givenAxes = true;
    return StageFrameBeamStiffness(element, model, out.stiffness);
}

void StageFrameSupports(const CVNF_Model& stage, FrameModel& frame) {
    std::map<unsigned, CVNF_Support*> supports;
    stage.GetMapSupport(supports);
    for (const auto& [id, support] : supports) {
        const CVND_Support& given = support->m_Support;
        // An elastic support and the one-way directions become spring
        // elements of the generation; what stays here holds both ways.
        if (given.m_bSpring != 0) continue;
        const int fixed[6] = {given.m_bFx, given.m_bFy, given.m_bFz, given.m_bMx, given.m_bMy, given.m_bMz};
        const int modes[6] = {given.m_nFxDir, given.m_nFyDir, given.m_nFzDir,
                              given.m_nMxDir, given.m_nMyDir, given.m_nMzDir};
        FrameSupport out;
        out.node = static_cast<int>(support->m_nFemNodeID);
        for (int direction = 0; direction < 6; ++direction)
            out.fixed[direction] = fixed[direction] != 0 && modes[direction] == 0;
        frame.supports.push_back(out);
    }
}

void StageFrameRestraints(const CVNF_Model& stage, FrameModel& frame) {
    std::map<unsigned, CVNF_Restrain*> restraints;
    stage.GetMapRestrain(restraints);
    for (const auto& [id, restraint] : restraints) {
        const CVND_Restrain& given = restraint->m_Restrain;
        FrameRestraint out;
        out.master = static_cast<int>(restraint->m_nMasterNodeID);
        out.slave = static_cast<int>(restraint->m_nSlaveNodeID);
        const int coupled[6] = {given.m_bFx, given.m_bFy, given.m_bFz, given.m_bMx, given.m_bMy, given.m_bMz};
        for (int direction = 0; direction < 6; ++direction) out.coupled[direction] = coupled[direction] != 0;
        frame.restraints.push_back(out);
    }
}

// The model's global constraints hold every node of the frame.
void StageFrameGlobalConstraints(const CVNM_SynModel* model, FrameModel& frame) {
    if (!model) return;
    const CVND_SynModelGeneral& general = model->GetSynModelGeneral().GetVND_SynModelGeneral();
    const int fixed[6] = {general.m_bFx, general.m_bFy, general.m_bFz, general.m_bMx, general.m_bMy, general.m_bMz};
    FrameSupport all;
    bool any = false;
    for (int direction = 0; direction < 6; ++direction) any |= (all.fixed[direction] = fixed[direction] != 0);
    if (!any) return;
    for (const FrameNode& node : frame.nodes) {
        all.node = node.id;
        frame.supports.push_back(all);
    }
}

}  // namespace

bool MakeStageFrame(const CVNF_Model& stage, FrameModel& frame) {
    frame = FrameModel();
    CVNM_SynModel* model = stage.GetModel();
    std::map<unsigned, CVNF_Node*> nodes;
    stage.GetMapNode(nodes);
    for (const auto& [id, node] : nodes) {
        if (!node) continue;
        const CDblPoint3 point = node->GetPoint();
        frame.nodes.push_back({static_cast<int>(id), point.x * StageFrameMetresPerMillimetre,
                               point.y * StageFrameMetresPerMillimetre, point.z * StageFrameMetresPerMillimetre});
    }
    std::vector<CVNF_Element*> elements;
    stage.GetMapElementV(elements);
    std::set<int> leftOut;
    for (const CVNF_Element* element : elements) {
        if (!element) continue;
        if (!IsStageFrameBeam(element->GetKind())) {
            if (leftOut.insert(element->GetKind()).second)
                vn_print_info(hostlink::kMessageWarning, "%s: 类型 %d 的单元未参与计算",
                              stage.GetFemModelIndex().GetLoadCasePrefix().GetString(), element->GetKind());
            continue;
        }
        FrameElement beam;
        if (!StageFrameBeam(*element, model, beam)) return false;
        frame.elements.push_back(beam);
    }
    StageFrameSupports(stage, frame);
    StageFrameRestraints(stage, frame);
    StageFrameGlobalConstraints(model, frame);
    return true;
}

LoadCase StageSelfWeight(const CVNF_Model& stage, const CVNF_Model* previous, const FrameModel& frame) {
    LoadCase weight;
    weight.name = "结构重力";
    const std::map<unsigned, unsigned>* before = previous ? &previous->GetStageElements() : nullptr;
    std::map<int, const FrameNode*> nodes;
    for (const FrameNode& node : frame.nodes) nodes[node.id] = &node;
    for (const FrameElement& element : frame.elements) {
        if (before && before->count(static_cast<unsigned>(element.id)) != 0) continue;
        const CVNF_Element* source = stage.GetFemElement(static_cast<unsigned>(element.id));
        const CVND_CompElement* compElement = source ? source->GetCompElement() : nullptr;
        if (!compElement) continue;
        const FrameNode* left = nodes.at(element.leftNode);
        const FrameNode* right = nodes.at(element.rightNode);
        const double length = std::hypot(right->x - left->x, right->y - left->y, right->z - left->z);
        if (!(length > 0.0)) continue;
        const double perLength = compElement->GetWeight() * StageFrameNewtonsPerKilonewton / length;
        weight.uniformLoads.push_back({element.id, {0.0, 0.0, -perLength}});
    }
    return weight;
}

}  // namespace solver
