#include "analysis/StageFrame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/fem/design/CVND_SynModelGeneral.h"
#include "modelkeeper/fem/elements/CVNF_CableElement.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/elements/CVNF_LinkElements.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/fem/model/CVNF_Restrain.h"
#include "modelkeeper/fem/elements/CVNF_SpringElement.h"
#include "modelkeeper/fem/design/CVND_NonlinearSupport.h"
#include "modelkeeper/fem/model/CVNF_Support.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/material/VND_MatInfo.h"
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

// Trusses, main cables and the cable kinds carry axial force only.
bool IsStageFrameBar(int kind) {
    return kind == CVNF_Element::kTrussKind || kind == CVNF_Element::kMainCableKind || kind == 3 || kind == 4 ||
           kind == 12;
}

// The modes of a support spring of one direction: 0 and 1 a fixity that
// acts one way, from 2 on an elastic direction (2 both ways).
constexpr int StageFrameFirstSpringMode = 2;
// Stiffness entered in kN/m and kN·m/rad.
constexpr double StageFrameNewtonsPerKilonewtonStiffness = 1e3;

// What the frame leaves out or linearises, reported once per model.
struct StageFrameNotes {
    std::set<int> leftOut;
    bool linearised = false;
};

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

double StageFrameAlpha(const CVNF_Element& element, CVNM_SynModel* model) {
    const CVND_SectionInst* section = element.GetSectionInst(1);
    const CVND_SubSection* main = section ? section->GetMainSubSection() : nullptr;
    const CVND_Material* material = main ? main->GetMaterial(model) : nullptr;
    return material ? material->GetThermal() : 0.0;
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
        // Named by its component and nodes: the cause is the component's
        // node positions (two at one place, or a node left out), not the
        // element the solver happened to meet first.
        vn_print_info(hostlink::kMessageDataError,
                      "构件\"%s\"的单元 %u (节点 %d 到 %d) 没有局部坐标系: 节点缺失或两节点位置相同 (长度为零), "
                      "请检查构件\"%s\"的节点位置后重新计算 (recalc)",
                      element.GetComponentName().GetString(), element.GetFemID(), out.leftNode, out.rightNode,
                      element.GetComponentName().GetString());
        return false;
    }
    out.givenAxes = true;
    out.alpha = StageFrameAlpha(element, model);
    return StageFrameBeamStiffness(element, model, out.stiffness);
}

// A bar's cable area (mm²) and material: its own, else, as for a main
// cable, the component element's area and the section's main material.
bool StageFrameBar(const CVNF_Element& element, CVNM_SynModel* model, FrameElement& out) {
    out.id = static_cast<int>(element.GetFemID());
    out.leftNode = static_cast<int>(element.GetNodeID(1));
    out.rightNode = static_cast<int>(element.GetNodeID(0));
    out.section = static_cast<int>(element.GetSectionID(1));
    out.component = element.GetComponentName().str();
    out.axialOnly = true;
    double area = 0.0;
    VND_MatInfo info;
    bool ownMaterial = false;
    if (const auto* cable = dynamic_cast<const CVNF_CableElement*>(&element)) {
        area = cable->m_dCableArea;
        ownMaterial = cable->GetMatInfo(info) != 0;
    } else if (const auto* truss = dynamic_cast<const CVNF_TrussElement*>(&element)) {
        area = truss->m_dCableArea;
        ownMaterial = truss->GetMatInfo(info) != 0;
    } else if (const auto* main = dynamic_cast<const CVNF_MainCableElement*>(&element)) {
        area = main->GetCableArea();
    }
    const CVND_Material* material = nullptr;
    if (ownMaterial && model) material = model->GetMaterial().GetMaterial(info, CString());
    if (!material) {
        const CVND_SectionInst* section = element.GetSectionInst(1);
        const CVND_SubSection* part = section ? section->GetMainSubSection() : nullptr;
        material = part ? part->GetMaterial(model) : nullptr;
    }
    if (!(area > 0.0) || !material) {
        vn_print_info(hostlink::kMessageDataError, "单元 %u 没有索面积或材料", element.GetFemID());
        return false;
    }
    out.stiffness.EA = material->GetE() * area * StageFrameMetresPerMillimetre * StageFrameMetresPerMillimetre;
    out.alpha = material->GetThermal();
    return true;
}

double StageFrameDiagonal(const CVND_Support& support, int direction) {
    const double terms[6] = {support.m_X.m_X, support.m_Y.m_Y, support.m_Z.m_Z,
                             support.m_SX.m_SX, support.m_SY.m_SY, support.m_SZ.m_SZ};
    return terms[direction] * StageFrameNewtonsPerKilonewtonStiffness;
}

void StageFrameGroundSpring(int node, const Six& stiffness, FrameModel& frame) {
    if (std::all_of(stiffness.begin(), stiffness.end(), [](double k) { return k == 0.0; })) return;
    frame.springs.push_back({node, 0, stiffness});
    frame.supports.push_back({node, {}});
}

// A support's spring: the six diagonal terms of a whole elastic support,
// or one direction: fixed for a one-way fixity, else its diagonal term.
void StageFrameSupportSpring(const CVNF_SpringElement& spring, FrameModel& frame, StageFrameNotes& notes) {
    const int node = static_cast<int>(spring.GetNodeID(1));
    Six stiffness{};
    if (spring.m_nMode1 == 1) {
        for (int direction = 0; direction < 6; ++direction)
            stiffness[direction] = StageFrameDiagonal(spring.m_Support, direction);
        StageFrameGroundSpring(node, stiffness, frame);
        return;
    }
    const int direction = spring.m_nMode2;
    if (direction < 0 || direction >= 6) return;
    // One-way action is taken both ways in a linear solve.
    if (spring.m_nMode3 != StageFrameFirstSpringMode) notes.linearised = true;
    if (spring.m_nMode3 < StageFrameFirstSpringMode) {
        FrameSupport fixed;
        fixed.node = node;
        fixed.fixed[direction] = true;
        frame.supports.push_back(fixed);
        return;
    }
    stiffness[direction] = StageFrameDiagonal(spring.m_Support, direction);
    StageFrameGroundSpring(node, stiffness, frame);
}

// A node connection or a nonlinear support as a linear spring between its
// nodes (against the ground when it has one node).
void StageFrameLinkSpring(const CVNF_Element& element, FrameModel& frame, StageFrameNotes& notes) {
    Six stiffness{};
    if (const auto* link = dynamic_cast<const CVNF_NodeConnectionElement*>(&element)) {
        const CVND_NodeConnection& design = link->m_Link.m_Design;
        stiffness = {design.m_kDx, design.m_kDy, design.m_kDz, design.m_kRx, design.m_kRy, design.m_kRz};
    } else if (const auto* support = dynamic_cast<const CVNF_NonlinearSupportElement*>(&element)) {
        for (const CVND_NonlinearSpringLaw& law : support->m_Link.m_Design.m_Laws) {
            if (law.m_Dir >= 0 && law.m_Dir < 6) stiffness[law.m_Dir] = law.m_K_Ks;
        }
        notes.linearised = true;
    }
    for (double& k : stiffness) k *= StageFrameNewtonsPerKilonewtonStiffness;
    const int left = static_cast<int>(element.GetNodeID(1));
    const int right = static_cast<int>(element.GetNodeID(0));
    if (right == 0 || right == left) {
        StageFrameGroundSpring(left, stiffness, frame);
    } else {
        frame.springs.push_back({left, right, stiffness});
    }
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
    StageFrameNotes notes;
    const CString prefix = stage.GetFemModelIndex().GetLoadCasePrefix();
    for (const CVNF_Element* element : elements) {
        if (!element) continue;
        const int kind = element->GetKind();
        if (IsStageFrameBeam(kind) || IsStageFrameBar(kind)) {
            FrameElement member;
            if (!(IsStageFrameBeam(kind) ? StageFrameBeam(*element, model, member) : StageFrameBar(*element, model, member)))
                return false;
            frame.elements.push_back(member);
        } else if (const auto* spring = dynamic_cast<const CVNF_SpringElement*>(element)) {
            StageFrameSupportSpring(*spring, frame, notes);
        } else if (kind == CVNF_Element::kNodeConnectionKind || kind == CVNF_Element::kNonlinearSupportKind) {
            StageFrameLinkSpring(*element, frame, notes);
        } else if (notes.leftOut.insert(kind).second) {
            vn_print_info(hostlink::kMessageWarning, "%s: 类型 %d 的单元未参与计算", prefix.GetString(), kind);
        }
    }
    if (notes.linearised)
        vn_print_info(hostlink::kMessageWarning, "%s: 单向支座与非线性支座按线性双向计算", prefix.GetString());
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
        const auto leftNode = nodes.find(element.leftNode);
        const auto rightNode = nodes.find(element.rightNode);
        // An element without its nodes is refused by the solve.
        if (leftNode == nodes.end() || rightNode == nodes.end()) continue;
        const FrameNode* left = leftNode->second;
        const FrameNode* right = rightNode->second;
        const double length = std::hypot(right->x - left->x, right->y - left->y, right->z - left->z);
        if (!(length > 0.0)) continue;
        const double perLength = compElement->GetWeight() * StageFrameNewtonsPerKilonewton / length;
        weight.uniformLoads.push_back({element.id, {0.0, 0.0, -perLength}});
    }
    return weight;
}

StageReleaseNames StageFrameReleaseNames(const CVNF_Model& stage) {
    // Each node's support names once, in the order met: an elastic support
    // is generated as one spring element per direction.
    std::map<int, std::vector<std::string>> byNode;
    const auto add = [&byNode](unsigned node, const CString& name) {
        if (name.IsEmpty()) return;
        std::vector<std::string>& names = byNode[static_cast<int>(node)];
        if (std::find(names.begin(), names.end(), name.str()) == names.end()) names.push_back(name.str());
    };
    std::map<unsigned, CVNF_Support*> supports;
    stage.GetMapSupport(supports);
    for (const auto& [id, support] : supports) {
        if (support) add(support->m_nFemNodeID, support->m_Support.GetName());
    }
    std::vector<CVNF_Element*> elements;
    stage.GetMapElementV(elements);
    for (const CVNF_Element* element : elements) {
        if (const auto* spring = dynamic_cast<const CVNF_SpringElement*>(element))
            add(spring->GetNodeID(1), spring->m_Support.GetName());
    }
    StageReleaseNames names;
    for (const auto& [node, given] : byNode) {
        std::string& joined = names.supports[node];
        for (const std::string& name : given) joined += (joined.empty() ? "" : "/") + name;
    }
    std::map<unsigned, CVNF_Restrain*> restraints;
    stage.GetMapRestrain(restraints);
    for (const auto& [id, restraint] : restraints) {
        if (!restraint || restraint->m_Restrain.m_name.IsEmpty()) continue;
        names.restraints[{static_cast<int>(restraint->m_nMasterNodeID), static_cast<int>(restraint->m_nSlaveNodeID)}] =
            restraint->m_Restrain.m_name.str();
    }
    return names;
}

}  // namespace solver
