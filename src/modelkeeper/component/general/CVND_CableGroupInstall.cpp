// The installation of a cable group: two nodes and one element per cable,
// a circular section of the cable's area and material at both ends, one
// construction segment per cable.
#include <map>
#include <memory>

#include "curveworks/curves/CVND_Curve.h"
#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/cable/CableSection.h"
#include "modelkeeper/component/general/ComponentConsSegments.h"
#include "modelkeeper/component/base/Func_NodeElementSide.h"
#include "modelkeeper/component/base/Func_StringNum.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kCableGroupInstallNumberDigits = 8;
// The anchor method that cuts the cable's line at the anchor's height.
constexpr int kCableGroupInstallCutMethod = 1;
constexpr int kCableElement = 3;
constexpr int kCableGroupInstallTrussElement = 1;

// An anchor end of a cable: the point in the section plane, the method and
// the height above the section's reference height.
struct AnchorEnd {
    double x = 0.0;
    double y = 0.0;
    int method = 0;
    double height = 0.0;
};

AnchorEnd FindAnchor(const CVND_SectionInst& section, const CString& name, const CString& group, const CString& cable,
                     const char* missing) {
    AnchorEnd end;
    if (section.GetAnchorPoint(end.x, end.y, end.method, end.height, name)) return end;
    if (!name.IsEmpty())
        vn_print_info(hostlink::kMessageError, missing, group.GetString(), cable.GetString(), name.GetString());
    return {section.m_Basic.m_X.GetValue(), section.m_Basic.m_Y.GetValue(), 0, 0.0};
}

CDblPoint3 Direction(const CDblPoint3& from, const CDblPoint3& to) { return (to - from).Unit(); }

// Instances of one cable section are shared by every cable of the same
// area and material.
CString SectionKey(double area, const VND_MatInfo& material) {
    CString key;
    key.Format("%s|%d|%s", string_tools::num_to_string(area, kCableGroupInstallNumberDigits).GetString(),
               static_cast<int>(material.m_MatType), material.m_strName.GetString());
    return key;
}

}  // namespace

void CVND_CableGroup::Install(const VnModelPreprocessingOptions& options) {
    if (!m_pModel) return;
    if (!options.m_bReinstallAll && !GetMCompMoFlag()) return;
    ClearCompNodes();
    ClearCompElements();
    ClearCompSections();
    unsigned nextNode = 1;
    unsigned nextElement = 1;
    std::vector<VND_MatInfo> materials;
    for (std::size_t index = 0; index < m_vecCableNumber.size(); ++index)
        InstallRow(m_vecCableNumber[index], static_cast<int>(index), nextNode, nextElement, materials);
    InstallSections(options, materials);
    RefillConsElements(*this);
    BuildNames();
    BuildNodeIndexMap();
    ResetMCompMoFlag();
}

void CVND_CableGroup::InstallRow(CVND_CableNumber& row, int index, unsigned& nextNode, unsigned& nextElement,
                                 std::vector<VND_MatInfo>& materials) {
    if (row.m_nSegmentID == 0 || row.m_nSegmentID == 0xFFFFFFFFu) row.m_nSegmentID = static_cast<unsigned>(index + 1);
    const char* const group = row.m_strGroupName.GetString();
    const char* const number = row.m_strNumber.GetString();
    const std::vector<CString> names = Func_StringNum(row.m_strNumber);
    const CVNM_ComponentTable* table = &m_pModel->GetComponentTable();
    CString prefix;
    prefix.Format("索群\"%s\"索号\"%s\"", group, number);
    const auto collect = [&](const std::vector<CVND_NodeSet>& sets, const char* side) {
        std::vector<CVND_CompNode*> nodes;
        for (const CVND_NodeSet& set : sets) {
            std::vector<CVND_CompNode*> found;
            set.GetNodeList(found, table, prefix + side);
            nodes.insert(nodes.end(), found.begin(), found.end());
        }
        return nodes;
    };
    // A row without cables is skipped like any other row that cannot be
    // built: the rows after it still get their cables.
    if (names.empty()) {
        vn_print_info(hostlink::kMessageError, "索群\"%s\"索号\"%s\"的个数等于0。", group, number);
        return;
    }
    const std::vector<CVND_CompNode*> left = collect(row.m_LeftNode, "的左梁节点");
    const std::vector<CVND_CompNode*> right = collect(row.m_RightNode, "的右梁节点");
    if (left.empty()) {
        vn_print_info(hostlink::kMessageError, "索群\"%s\"索号\"%s\"的左梁节点的个数为空。", group, number);
        return;
    }
    if (right.empty()) {
        vn_print_info(hostlink::kMessageError, "索群\"%s\"索号\"%s\"的右梁节点的个数为空。", group, number);
        return;
    }
    if (left.size() != right.size()) {
        vn_print_info(hostlink::kMessageError, "索群\"%s\"索号\"%s\"的左梁节点(%d个)与右梁节点(%d个)的个数不一致。", group,
                      number, static_cast<int>(left.size()), static_cast<int>(right.size()));
        return;
    }
    if (names.size() != left.size()) {
        vn_print_info(hostlink::kMessageError, "索群\"%s\"索号\"%s\"定义的个数(%d个)与左、右梁节点(%d个)的个数不一致。",
                      group, number, static_cast<int>(names.size()), static_cast<int>(left.size()));
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (left[i] && right[i])
            InstallCable(row, static_cast<int>(i + 1), names[i], *left[i], *right[i], nextNode, nextElement, materials);
    }
}

void CVND_CableGroup::InstallCable(const CVND_CableNumber& row, int number, const CString& name, CVND_CompNode& left,
                                   CVND_CompNode& right, unsigned& nextNode, unsigned& nextElement,
                                   std::vector<VND_MatInfo>& materials) {
    const double area = row.GetArea(number);
    if (IsLessEqualEps(area, 0.0)) {
        vn_print_info(hostlink::kMessageError, "索群\"%s\"索号\"%s\"的索面积\"%s\"应大于0。", row.m_strGroupName.GetString(),
                      name.GetString(), string_tools::num_to_string(area, kCableGroupInstallNumberDigits).GetString());
        return;
    }
    int leftSide = 1;
    int rightSide = 1;
    Func_NodeElementSide(leftSide, &left);
    Func_NodeElementSide(rightSide, &right);
    const CVND_CompElement* leftElement = left.GetCompElement(leftSide);
    const CVND_CompElement* rightElement = right.GetCompElement(rightSide);
    const CVND_SectionInst* leftSection = left.GetSectionInst(leftSide);
    const CVND_SectionInst* rightSection = right.GetSectionInst(rightSide);
    if (!leftElement || !rightElement || !leftSection || !rightSection) return;

    const AnchorEnd a = FindAnchor(*leftSection, row.m_strLeftAnchorFlag, row.m_strGroupName, name,
                                   "索群\"%s\"索号\"%s\"的左锚固点\"%s\"找不到。");
    const AnchorEnd b = FindAnchor(*rightSection, row.m_strRightAnchorFlag, row.m_strGroupName, name,
                                   "索群\"%s\"索号\"%s\"的右锚固点\"%s\"找不到。");
    // A section point at a node is taken to space by the element beside
    // the node, at that element's end at the node.
    const auto global = [](const CVND_CompElement& element, const AnchorEnd& end, const CVND_CompNode& node) {
        return element.GetGlobalPoint(CDblPoint(end.x, end.y), Func_NodeElementEnd(node, element));
    };
    const CDblPoint3 leftPoint = left.GetPoint();
    const CDblPoint3 rightPoint = right.GetPoint();
    CDblPoint3 start;
    CDblPoint3 end;
    if (a.method == kCableGroupInstallCutMethod && b.method == kCableGroupInstallCutMethod) {
        const CDblPoint3 d = Direction(leftPoint, rightPoint);
        start = leftPoint - d * a.height;
        end = rightPoint + d * b.height;
    } else if (a.method == kCableGroupInstallCutMethod) {
        end = global(*rightElement, b, right);
        start = leftPoint - Direction(leftPoint, end) * a.height;
    } else if (b.method == kCableGroupInstallCutMethod) {
        start = global(*leftElement, a, left);
        end = rightPoint + Direction(start, rightPoint) * b.height;
    } else {
        start = global(*leftElement, a, left);
        end = global(*rightElement, b, right);
    }
    CVND_Curve axis;
    axis.m_strCurveType = "points";
    axis.SetPoint({CVND_KeyPoint(start.x, start.y, start.z), CVND_KeyPoint(end.x, end.y, end.z)});
    const double length = axis.GetLength();

    const auto makeNode = [&](const CDblPoint3& point, double station, const CVND_CompNode& beam) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = nextNode++;
        node->m_x = point.x;
        node->m_y = point.y;
        node->m_z = point.z;
        node->m_xStart = station;
        node->m_data = beam.m_data;
        node->m_strRefComponent = beam.GetComponentName();
        node->m_nRefCompNode = beam.GetID();
        node->m_strCableName = name;
        return AddCompNode(std::move(node));
    };
    CVND_CompNode* first = makeNode(start, 0.0, left);
    CVND_CompNode* second = makeNode(end, length, right);
    auto element = std::make_unique<CVND_CompElement>(nextElement++, first->GetID(), second->GetID());
    element->m_dLeftPos = 0.0;
    element->m_dRightPos = length;
    element->m_nElementType = row.m_bCableElement != 0 ? kCableElement : kCableGroupInstallTrussElement;
    element->m_strCableGroup = row.m_strGroupName;
    element->m_strCableNumber = name;
    element->SetCableArea(area);
    element->m_dNonStrsL = length;
    element->set_left_node(first);
    element->set_right_node(second);
    first->m_vecCompElement.push_back(element->GetID());
    second->m_vecCompElement.push_back(element->GetID());
    AddCompElement(std::move(element));
    materials.push_back(row.m_Materail);
}

void CVND_CableGroup::InstallSections(const VnModelPreprocessingOptions& options,
                                      const std::vector<VND_MatInfo>& materials) {
    unsigned counter = 0;
    std::map<CString, unsigned> shared;
    for (std::size_t j = 0; j < m_vecCompElement.size(); ++j) {
        CVND_CompElement& element = *m_vecCompElement[j];
        CVND_CompNode* left = element.GetLeftCompNode();
        CVND_CompNode* right = element.GetRightCompNode();
        const int number = static_cast<int>(j + 1);
        if (!left) {
            vn_print_info(hostlink::kMessageError, "单元[%d]的左节点不存在。", number);
            continue;
        }
        if (!right) {
            vn_print_info(hostlink::kMessageError, "单元[%d]的右节点不存在。", number);
            continue;
        }
        const double area = element.GetCableArea();
        const VND_MatInfo& material = materials[j];
        const CString key = SectionKey(area, material);
        const auto found = shared.find(key);
        if (found != shared.end()) {
            ShareCableSection(*this, element, *left, *right, found->second);
            continue;
        }
        CVND_Section circle;
        MakeCableSection(circle, CString(), area, material);
        const auto instance = [&](double position, const CVND_CompNode& node) {
            SetSectionInst(++counter, InstanceCableSection(*this, circle, options, element, position, node));
            return counter;
        };
        const unsigned leftId = instance(element.m_dLeftPos, *left);
        const unsigned rightId = instance(element.m_dRightPos, *right);
        element.set_left_section(GetSectionInst(leftId));
        element.set_right_section(GetSectionInst(rightId));
        left->m_vecCompSection.push_back(leftId);
        right->m_vecCompSection.push_back(rightId);
        shared[key] = rightId;
    }
}
