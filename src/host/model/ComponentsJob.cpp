#include "host/model/ComponentsJob.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "host/Job.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/cable/CVND_ElasticLink.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/component/base/MutiCompSpanInfo.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

const char* KindName(DComponentType kind) {
    switch (kind) {
        case COMPONENT_BASE: return "构件";
        case COMPONENT_CURVE: return "梁构件";
        case COMPONENT_ELASTIC_LINK: return "弹性连接";
        case COMPONENT_BASKET: return "挂篮";
        case COMPONENT_BELLY_BAR: return "腹杆";
        case COMPONENT_CABLE_GROUP: return "索群";
        case COMPONENT_DERRICK: return "斜拉索";
        case COMPONENT_MAIN_CABLE: return "主缆";
        case COMPONENT_SPACE_MAIN_CABLE: return "空间主缆";
        case COMPONENT_CAP_PILE_FDN: return "承台桩基础";
        case COMPONENT_USER_DEFINED: return "自定义构件";
    }
    return "未知类型";
}

CString Summary(const CVNM_Component& entry) {
    const CVND_Component* design = entry.GetComponent();
    CString line;
    if (!design) {
        line.Format("  %u %s [无设计对象]", entry.id(), entry.GetName().GetString());
        return line;
    }
    line.Format("  %u %s [%s] 节点 %d  单元 %d  截面 %d", entry.id(), entry.GetName().GetString(),
                KindName(design->GetComponentType()), static_cast<int>(design->m_vecCompNode.size()),
                static_cast<int>(design->m_vecCompElement.size()), static_cast<int>(design->m_mapCompSection.size()));
    if (const auto* curve = dynamic_cast<const CVND_CurveComponent*>(design))
        line += "  长度 " + string_tools::num_to_string(curve->m_CtrlLine.m_Curve.GetLength(), 6) + " mm";
    return line;
}

// 0 for no element.
unsigned ElementId(const CVND_CompElement* element) { return element ? element->GetID() : 0; }

void PrintDetails(const CVND_Component& design) {
    for (const auto& node : design.m_vecCompNode) {
        CString line;
        line.Format("  节点 %u  位置 %s  单元 %u/%u", node->GetID(), string_tools::num_to_string(node->m_xStart, 6).GetString(),
                    ElementId(node->GetCompElement(0)), ElementId(node->GetCompElement(1)));
        PrintLine(line);
    }
    for (const auto& element : design.m_vecCompElement) {
        CString line;
        line.Format("  单元 %u  节点 %u-%u", element->GetID(), element->m_LeftNode, element->m_RightNode);
        PrintLine(line);
    }
    for (const auto& [id, section] : design.m_mapCompSection) {
        CString line;
        line.Format("  截面 %u%s", id, section ? "" : "  (空)");
        PrintLine(line);
    }
}

// A curve component's definition and computed node rows and its section
// assignments.
void PrintCurveDetails(const CVND_CurveComponent& curve) {
    CString line;
    line.Format("  节点定义 %d  节点数据 %d  截面分配 %d", static_cast<int>(curve.m_vecCompNodeDataDefine.size()),
                static_cast<int>(curve.m_vecCompNodeData.size()), static_cast<int>(curve.m_vecCompSection.size()));
    PrintLine(line);
    for (const CVND_CompSectionItem& item : curve.m_vecCompSection) {
        CString assignment;
        assignment.Format("  截面分配 %s  %s - %s", item.m_SectName.GetString(),
                          item.m_StartPos.m_strExpression.GetString(), item.m_EndPos.m_strExpression.GetString());
        PrintLine(assignment);
    }
}

// A lattice by tube: the positions its lattice section is kept at, the
// chord nodes of every tube, and the elements of every branch-pipe group.
void PrintLatticeDetails(const CVND_CFTComponent& lattice) {
    CString cache;
    cache.Format("  格构截面位置 %d:", static_cast<int>(lattice.m_vecCacheSectionInst.size()));
    for (const auto& [position, instance] : lattice.m_vecCacheSectionInst)
        cache += " " + string_tools::num_to_string(position, 6);
    PrintLine(cache);
    std::vector<CString> pipes;
    for (const CVND_CFTBranchPipeItem& item : lattice.m_vecBranchPipe) pipes.push_back(item.m_strName);
    const auto isPipe = [&](const CString& name) { return std::find(pipes.begin(), pipes.end(), name) != pipes.end(); };
    std::vector<std::pair<CString, CString>> tubes;
    for (const auto& node : lattice.m_vecCompNode) {
        if (isPipe(node->m_strTubeName)) continue;
        auto tube = std::find_if(tubes.begin(), tubes.end(), [&](const auto& entry) { return entry.first == node->m_strTubeName; });
        if (tube == tubes.end()) tube = tubes.insert(tubes.end(), {node->m_strTubeName, CString()});
        CString entry;
        entry.Format(" %s(%u)", node->m_data.m_sFeatureName.GetString(), node->GetID());
        tube->second += entry;
    }
    for (const auto& [name, nodes] : tubes) PrintLine("  钢管 " + name + "  节点" + nodes);
    for (const CVND_CFTBranchPipeItem& item : lattice.m_vecBranchPipe) {
        CString line;
        line.Format("  腹杆 %s  类型 %d  单元", item.m_strName.GetString(), item.m_nBranchType);
        for (const auto& element : lattice.m_vecCompElement) {
            if (!element->m_bBranchPipe || element->m_strTubeName != item.m_strName) continue;
            const CVND_CompNode* left = element->GetLeftCompNode();
            const CVND_CompNode* right = element->GetRightCompNode();
            CString entry;
            entry.Format(" %u(%s-%s)", element->GetID(), left ? left->m_data.m_sFeatureName.GetString() : "",
                         right ? right->m_data.m_sFeatureName.GetString() : "");
            line += entry;
        }
        PrintLine(line);
    }
}

// An elastic link's six spring stiffnesses, its two lengths and its
// polyline.
void PrintElasticLinkDetails(const CVND_ElasticLink& link) {
    auto number = [](double value) { return string_tools::num_to_string(value, 6); };
    CString springs;
    springs.Format("  弹簧刚度 kDx %s  kDy %s  kDz %s  kRx %s  kRy %s  kRz %s", number(link.m_kDx).GetString(),
                   number(link.m_kDy).GetString(), number(link.m_kDz).GetString(), number(link.m_kRx).GetString(),
                   number(link.m_kRy).GetString(), number(link.m_kRz).GetString());
    PrintLine(springs);
    CString lengths;
    lengths.Format("  L1 %s  L2 %s  折线点 %d  折线长度 %s mm", number(link.m_L1).GetString(),
                   number(link.m_L2).GetString(), static_cast<int>(link.m_3dcurve.m_vecPoint3D.size()),
                   number(link.m_3dcurve.GetLength(0)).GetString());
    PrintLine(lengths);
}

// A node set writes its part with its kind ("part|kind") before the node
// list; an element set's second piece is a bare segment name.
bool IsNodeSetExpression(const CString& expression) {
    const std::vector<CString> pieces = string_tools::split_string(expression, "@");
    return pieces.size() >= 3 && pieces[1].Find('|') >= 0;
}

// The nodes or elements the expression names, one line each; false when it
// names none (the sets report why).
bool PrintSelection(const CVNM_ComponentTable& table, const CString& expression) {
    const CString prefix = "选择\"" + expression + "\"";
    if (IsNodeSetExpression(expression)) {
        CVND_NodeSet set;
        set.m_strExpression = expression;
        std::vector<CVND_CompNode*> nodes;
        set.GetNodeList(nodes, &table, prefix);
        for (const CVND_CompNode* node : nodes) {
            CString line;
            line.Format("  节点 %u  位置 %s", node->GetID(), string_tools::num_to_string(node->m_xStart, 6).GetString());
            PrintLine(line);
        }
        return !nodes.empty();
    }
    CVND_ConstructSet set;
    set.m_strExpression = expression;
    std::vector<CVND_CompElement*> elements;
    set.GetElementList(elements, &table, prefix);
    for (const CVND_CompElement* element : elements) {
        CString line;
        line.Format("  单元 %u  节点 %u-%u", element->GetID(), element->m_LeftNode, element->m_RightNode);
        PrintLine(line);
    }
    return !elements.empty();
}

// --lines: a curve component's named reference lines in elevation, then in
// plan: the ends and feature lines, the side lines, and the lines through
// its sections' steel reference points (which stand for the side lines when
// every section carries all five of its own).
void PrintReferLines(const char* form, const std::map<CString, ReferVecPoint>& lines) {
    for (const auto& [name, line] : lines) {
        CString text;
        text.Format("  %s %s  类型 %d ", form, name.GetString(), line.m_nType);
        for (const CDblPoint& point : line.m_vecPoint)
            text += " (" + string_tools::num_to_string(point.x, 3) + ", " + string_tools::num_to_string(point.y, 3) + ")";
        PrintLine(text);
    }
}

bool PrintCurveReferLines(const CVND_Component* design, const CString& name) {
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(design);
    if (!curve) {
        vn_print_info(hostlink::kMessageError, "构件\"%s\"不是梁构件，没有参考线", name.GetString());
        return false;
    }
    std::map<CString, ReferVecPoint> lines;
    for (int mode : {1, 0}) {
        curve->GetTendonReferLine_LM(lines, mode);
        PrintReferLines("立面", lines);
    }
    curve->GetTendonReferLine(lines, 1);
    PrintReferLines("立面", lines);
    for (int mode : {1, 0}) {
        curve->GetTendonReferLine_PM(lines, mode);
        PrintReferLines("平面", lines);
    }
    curve->GetTendonReferLine(lines, 0);
    PrintReferLines("平面", lines);
    return true;
}

// Each element's span with its overhang flag and Kd at its two ends, then
// the spans of the component's group; false for a component that is no
// curve component.
bool PrintSpans(const CVND_Component* design, const CString& name) {
    const auto* curve = dynamic_cast<const CVND_CurveComponent*>(design);
    if (!curve) {
        vn_print_info(hostlink::kMessageError, "构件\"%s\"不是梁构件，没有跨径", name.GetString());
        return false;
    }
    const auto number = [](double value) { return string_tools::num_to_string(value, 6); };
    for (const auto& element : curve->m_vecCompElement) {
        bool overhang = false;
        const double span = curve->GetSpan(element.get(), &overhang);
        double kdStart = 0, kdEnd = 0;
        curve->GetSteelTubeKdFactor(element->m_dLeftPos, kdStart);
        curve->GetSteelTubeKdFactor(element->m_dRightPos, kdEnd);
        CString line;
        line.Format("  单元 %u  跨径 %s  悬臂 %s  Kd %s/%s", element->GetID(), number(span).GetString(),
                    overhang ? "是" : "否", number(kdStart).GetString(), number(kdEnd).GetString());
        PrintLine(line);
    }
    MutiCompSpanInfo group;
    curve->GetSpan(group);
    CString spans;
    for (double length : group.m_vecSpanLength) spans += " " + number(length);
    CString line;
    line.Format("  构件组跨径%s  起点 %s  终点 %s", spans.IsEmpty() ? " 无" : spans.GetString(),
                number(group.m_dSpanStart).GetString(), number(group.m_dSpanEnd).GetString());
    PrintLine(line);
    return true;
}

// --steel-lines: the component's lines as reinforcement laid along it sees
// them: each plane's lines with kind, direction and start, then the X
// groups of the elevation and the plan with their members.
bool PrintSteelLines(CVNM_SynModel& model, const CString& name) {
    RefComList list;
    list.SetComponentList(&model, {name});
    list.UpdateFrameRefLines(&model);
    const auto number = [](double value) { return string_tools::num_to_string(value, 3); };
    const std::pair<int, const char*> planes[] = {{kPlaneElevation, "立面"}, {kPlanePlan, "平面"}, {kPlaneSection, "截面"}};
    for (const auto& [plane, form] : planes) {
        for (const auto& [lineName, line] : list.GetRefLineMap(plane)) {
            const CDblPoint start = line.m_Curve.StartPoint();
            CString text;
            text.Format("  %s %s  类型 %d  方向 %d  起点 (%s, %s)", form, lineName.GetString(), line.m_nKind,
                        line.m_nDirection, number(start.x).GetString(), number(start.y).GetString());
            PrintLine(text);
        }
    }
    for (const auto& [plane, form] : planes) {
        if (plane == kPlaneSection) continue;
        std::vector<ReflineGroup> groups;
        list.GetOrderlyRefLineX(groups, plane);
        for (const ReflineGroup& group : groups) {
            CString text;
            text.Format("  %sX组 %s [%s, %s]", form, group.m_strName.GetString(), number(group.m_dStart).GetString(),
                        number(group.m_dEnd).GetString());
            for (const auto& [key, members] : group.m_mapMember) {
                CString at;
                at.Format("  %d:", key);
                for (const CString& member : members) at += " " + member;
                text += at;
            }
            PrintLine(text);
        }
    }
    return true;
}

}  // namespace

bool RunComponentsJob(const std::vector<CString>& arguments) {
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    const CVNM_ComponentTable& table = model->GetComponentTable();
    if (arguments.size() < 3) {
        CString count;
        count.Format("模型: %s  构件: %d", model->GetName().GetString(), table.size());
        PrintLine(count);
        for (int position = 0; position < table.size(); ++position) {
            if (const auto* entry = dynamic_cast<const CVNM_Component*>(table[position])) PrintLine(Summary(*entry));
        }
        return true;
    }
    const bool selecting = arguments.size() == 5 && arguments[3] == "--select";
    const bool listingLines = arguments.size() == 4 && arguments[3] == "--lines";
    const bool spans = arguments.size() == 4 && arguments[3] == "--spans";
    const bool steelLines = arguments.size() == 4 && arguments[3] == "--steel-lines";
    if (arguments.size() > 3 && !selecting && !listingLines && !spans && !steelLines) {
        vn_print_info(hostlink::kMessageError,
                      "用法: components FILE.vnr MODEL [NAME [--select EXPR | --lines | --spans | --steel-lines]]");
        FailUsage();
        return false;
    }
    const CVNM_Component* entry = table.GetComponent(arguments[2], 0);
    if (!entry) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有构件\"%s\"", model->GetName().GetString(),
                      arguments[2].GetString());
        return false;
    }
    PrintLine(Summary(*entry));
    if (selecting) return PrintSelection(table, arguments[4]);
    const CVND_Component* design = entry->GetComponent();
    if (listingLines) return PrintCurveReferLines(design, arguments[2]);
    if (spans) return PrintSpans(design, arguments[2]);
    if (steelLines) return PrintSteelLines(*model, arguments[2]);
    if (!design) return true;
    if (const auto* curve = dynamic_cast<const CVND_CurveComponent*>(design)) PrintCurveDetails(*curve);
    if (const auto* lattice = dynamic_cast<const CVND_CFTComponent*>(design)) PrintLatticeDetails(*lattice);
    if (const auto* link = dynamic_cast<const CVND_ElasticLink*>(design)) PrintElasticLinkDetails(*link);
    PrintDetails(*design);
    return true;
}

}  // namespace host
