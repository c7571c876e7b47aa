// The reference and feature lines of a curve component: its outline in
// elevation and plan sampled from the bounding rectangles of its nodes'
// sections, the named lines that reinforcement and tendons lay out along,
// and the lines in the plane of one section.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "curveworks/curves/CVND_3DPoint.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/curve/NodeOutlines.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CLine2.h"
#include "platform/shapes/CVnPoint2DEx.h"
#include "platform/shapes/CVnRect2D.h"

namespace {

// The side GetSectionInst takes for the section ending at a node (left)
// and the one starting there (right).
constexpr int kLeftHand = 1;
constexpr int kRightHand = 0;

using Lines = std::map<CString, ReferVecPoint>;
using NodeList = std::vector<std::unique_ptr<CVND_CompNode>>;
// What a node's section rectangle gives a line: one value across, or the
// two ends of a line across the component.
using RectValue = double (*)(const CVnRect2D&);
using RectSpan = std::pair<double, double> (*)(const CVnRect2D&);

double MidY(const CVnRect2D& rect) { return rect.GetMidPoint().y; }
double LeftX(const CVnRect2D& rect) { return rect.GetMinX(); }
double RightX(const CVnRect2D& rect) { return rect.GetMaxX(); }
double MidX(const CVnRect2D& rect) { return rect.GetMidPoint().x; }
std::pair<double, double> Height(const CVnRect2D& rect) { return {rect.GetMinY(), rect.GetMaxY()}; }
std::pair<double, double> Width(const CVnRect2D& rect) { return {rect.GetMinX(), rect.GetMaxX()}; }

bool SectionRect(const CVND_CompNode* node, int side, CVnRect2D& rect) {
    const CVND_SectionInst* section = node ? node->GetSectionInst(side) : nullptr;
    return section && section->GetRect2D(rect);
}

// One point per node whose left-hand section has a rectangle.
void SampleNodes(const NodeList& nodes, RectValue value, std::vector<CDblPoint>& points) {
    points.clear();
    for (const auto& node : nodes) {
        CVnRect2D rect;
        if (SectionRect(node.get(), kLeftHand, rect)) points.emplace_back(node->GetRealXStart(), value(rect));
    }
}

// The two points across the component at the node; empty without the node
// or its rectangle.
void NodeSpan(const CVND_CompNode* node, RectSpan span, std::vector<CDblPoint>& points) {
    points.clear();
    CVnRect2D rect;
    if (!SectionRect(node, kLeftHand, rect)) return;
    const auto [from, to] = span(rect);
    points.emplace_back(node->GetRealXStart(), from);
    points.emplace_back(node->GetRealXStart(), to);
}

const CVND_CompNode* FirstNode(const NodeList& nodes) { return nodes.empty() ? nullptr : nodes.front().get(); }
const CVND_CompNode* LastNode(const NodeList& nodes) { return nodes.empty() ? nullptr : nodes.back().get(); }

bool IsFeatureConsidered(const CVND_CompNode& node, int mode) {
    if (mode == 0) return node.IsZZ() || node.IsKZ() || node.IsSGF() || node.IsValidFeatureName();
    if (mode == 1) return node.IsZZ();
    return true;
}

// The supports, mid-span nodes, joints and named nodes as lines across the
// component; place counts every node from 1.
void FeatureLines(const NodeList& nodes, int mode, RectSpan span, Lines& lines) {
    lines.clear();
    int place = 0;
    for (const auto& node : nodes) {
        ++place;
        if (!node || !IsFeatureConsidered(*node, mode)) continue;
        std::vector<CDblPoint> points;
        NodeSpan(node.get(), span, points);
        const CString& name = node->m_data.m_sFeatureName;
        if (node->IsZZ()) {
            CString key = name;
            if (key.IsEmpty()) key.Format("支座%d", place);
            ReferVecPoint& line = lines[key];
            line.m_vecPoint = points;
            line.m_nType = 5;
        } else if (node->IsKZ()) {
            ReferVecPoint& line = lines[name];
            line.m_vecPoint = points;
            line.m_nType = 6;
        } else if (!name.IsEmpty()) {
            ReferVecPoint& line = lines[name];
            line.m_vecPoint = points;
            if (node->IsSGF()) {
                line.m_nType = 8;
                line.m_strStage1 = node->m_data.m_sConsStageName;
                line.m_strStage2 = node->m_data.m_sConsStageName2;
            } else {
                line.m_nType = 10;
            }
        }
    }
}

ReferVecPoint MakeLine(std::vector<CDblPoint> points, int kind) {
    ReferVecPoint line;
    line.m_vecPoint = std::move(points);
    line.m_nType = kind;
    return line;
}

// A plain decimal number; a text that is not one gives 0.
double TextValue(const CString& text) { return std::atof(text.GetString()); }

void ReportUnnamedReferPoint(const CVND_CurveComponent& component, int place, const CVND_SectionInst& section) {
    vn_print_info(hostlink::kMessageError, "构件\"%s\"节点[%d]截面\"%s\"中定义的钢束参考点的名称不能为空。",
                  component.GetName().GetString(), place, section.m_Basic.GetName().GetString());
}

// The side lines (mode non-zero) or the top and bottom (mode 0) of the
// section's rectangle in its own plane.
void RectangleLines(const CVND_SectionInst& section, int mode, Lines& lines) {
    CVnRect2D rect;
    if (!section.GetRect2D(rect)) return;
    const double left = rect.GetMinX(), right = rect.GetMaxX(), top = rect.GetMaxY(), bottom = rect.GetMinY();
    // Each line's reference point is its start: a side line keeps its x
    // and an edge its height wherever the lines are laid again.
    const auto line = [](std::vector<CDblPoint> points, int kind) {
        ReferVecPoint made = MakeLine(std::move(points), kind);
        made.m_ptRefer = made.m_vecPoint.front();
        return made;
    };
    if (mode != 0) {
        const double mid = rect.GetMidPoint().x;
        lines["PHT"] = line({{left, bottom}, {left, top}}, 0);
        lines["PHB"] = line({{right, bottom}, {right, top}}, 1);
        lines["PCL"] = line({{mid, bottom}, {mid, top}}, 6);
    } else {
        lines["LHT"] = line({{left, top}, {right, top}}, 2);
        lines["LHB"] = line({{left, bottom}, {right, bottom}}, 3);
    }
}

// The horizontal line through each horizontal reference point (mode
// non-zero), or the vertical one through each vertical point (mode 0),
// across the section.
void ReferPointLines(const CVND_CurveComponent& component, int place, const CVND_SectionInst& section, int mode,
                     Lines& lines) {
    for (const CVND_SectionSteelReferPoint& point : section.m_vecSteelReferPoint) {
        if (point.m_Name.IsEmpty()) {
            ReportUnnamedReferPoint(component, place, section);
            continue;
        }
        const double x = point.m_X.GetValue(), y = point.m_Y.GetValue();
        CLine2 across;
        bool found = false;
        if (mode != 0 && point.IsHorizontal())
            found = section.GetHorIntersectLine(across, y);
        else if (mode == 0 && point.IsVertical())
            found = section.GetVerIntersectLine(across, x);
        if (!found) continue;
        ReferVecPoint line = MakeLine({across.m_pt1, across.m_pt2}, 12);
        line.m_dValue = TextValue(point.m_strAngle);
        line.m_ptRefer = CDblPoint(x, y);
        lines[point.m_Name] = std::move(line);
    }
}

// Every non-empty outline loop of every sub-section, closed when it has
// three points or more, under "section_sub_loop": the sub-section by name
// or as "_子截面_k", the loop by name or by number (empty loops count).
void OutlineLines(const CVND_SectionInst& section, Lines& lines, std::map<CString, CString>* aliases) {
    const CString& sectionName = section.m_Basic.GetName();
    int subNumber = 0;
    for (const auto& subSection : section.m_vecSubSection) {
        ++subNumber;
        if (!subSection) continue;
        CString prefix = sectionName;
        if (subSection->m_strName.IsEmpty()) {
            CString number;
            number.Format("_子截面_%d", subNumber);
            prefix += number;
        } else {
            prefix += "_" + subSection->m_strName;
        }
        prefix += "_";
        const bool steel = subSection->m_MatInfo.m_MatType == VND_MAT_STEEL;
        for (int loop = 0; loop < subSection->GetEdgeCount(); ++loop) {
            std::vector<CVnPoint2DEx> outline;
            bool solid = true;
            CString loopName;
            if (!subSection->GetEdgeLineData(loop, outline, solid, &loopName) || outline.empty()) continue;
            CString numbered;
            numbered.Format("%s%d", prefix.GetString(), loop + 1);
            const CString key = loopName.IsEmpty() ? numbered : prefix + loopName;
            if (!loopName.IsEmpty() && aliases) (*aliases)[numbered] = key;
            std::vector<CDblPoint> points;
            for (const CVnPoint2DEx& point : outline) points.emplace_back(point.x, point.y);
            if (points.size() >= 3) points.push_back(points.front());
            ReferVecPoint line = MakeLine(std::move(points), 4);
            line.m_bSteel = steel;
            lines[key] = std::move(line);
        }
    }
}

using LineQuery = void (CVND_CurveComponent::*)(std::vector<CDblPoint>&) const;
using FeatureQuery = void (CVND_CurveComponent::*)(Lines&, int) const;

struct SideLine {
    const char* name;
    LineQuery line;
    int kind;
};

// The shared steps of the elevation and plan forms: mode non-zero gives
// "L", "R" and the feature lines (a feature named "L" or "R" does not
// replace them); mode 0 the side lines, none when the first section has all
// five built-in lines of its own.
void NamedLines(const CVND_CurveComponent& component, int mode, LineQuery start, LineQuery end,
                FeatureQuery features, const std::vector<SideLine>& sides, bool wholeBuiltin, Lines& lines) {
    std::vector<CDblPoint> points;
    if (mode != 0) {
        (component.*start)(points);
        lines["L"] = MakeLine(points, 0);
        (component.*end)(points);
        lines["R"] = MakeLine(points, 1);
        Lines featureLines;
        (component.*features)(featureLines, 0);
        lines.insert(featureLines.begin(), featureLines.end());
        return;
    }
    if (wholeBuiltin) return;
    for (const SideLine& side : sides) {
        (component.*side.line)(points);
        lines[side.name] = MakeLine(points, side.kind);
    }
}

// A component asked for its lines before it was laid out lays itself out
// once; false, reported, when it still has no nodes.
bool HasNodesForReferLines(const CVND_CurveComponent& component) {
    if (component.m_vecCompNode.empty()) {
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        const_cast<CVND_CurveComponent&>(component).Install(options);
    }
    if (!component.m_vecCompNode.empty()) return true;
    vn_print_info(hostlink::kMessageError, "未对梁进行结构离散,无法求钢束参考线");
    return false;
}

}  // namespace

void CVND_CurveComponent::GetTopLine_LM(std::vector<CDblPoint>& points) const {
    points = TopLineOf(ReadNodeOutlines(m_vecCompNode, NodeReading::CallingThread));
}

void CVND_CurveComponent::GetMidLine_LM(std::vector<CDblPoint>& points) const {
    SampleNodes(m_vecCompNode, MidY, points);
}

void CVND_CurveComponent::GetCenterLine_LM(std::vector<CDblPoint>& points) const {
    points = CentreLineOf(m_vecCompNode, NodeReading::CallingThread);
}

void CVND_CurveComponent::GetBotLine_LM(std::vector<CDblPoint>& points) const {
    points = BottomLineOf(ReadNodeOutlines(m_vecCompNode, NodeReading::CallingThread));
}

void CVND_CurveComponent::GetLeftLine_LM(std::vector<CDblPoint>& points) const {
    NodeSpan(FirstNode(m_vecCompNode), Height, points);
}

void CVND_CurveComponent::GetRightLine_LM(std::vector<CDblPoint>& points) const {
    NodeSpan(LastNode(m_vecCompNode), Height, points);
}

void CVND_CurveComponent::GetStartLine_PM(std::vector<CDblPoint>& points) const {
    NodeSpan(FirstNode(m_vecCompNode), Width, points);
}

void CVND_CurveComponent::GetEndLine_PM(std::vector<CDblPoint>& points) const {
    NodeSpan(LastNode(m_vecCompNode), Width, points);
}

void CVND_CurveComponent::GetLeftLine_PM(std::vector<CDblPoint>& points) const {
    SampleNodes(m_vecCompNode, RightX, points);
}

void CVND_CurveComponent::GetRightLine_PM(std::vector<CDblPoint>& points) const {
    SampleNodes(m_vecCompNode, LeftX, points);
}

void CVND_CurveComponent::GetMidLine_PM(std::vector<CDblPoint>& points) const {
    SampleNodes(m_vecCompNode, MidX, points);
}

void CVND_CurveComponent::GetFeatureLine_LM(Lines& lines, int mode) const {
    FeatureLines(m_vecCompNode, mode, Height, lines);
}

void CVND_CurveComponent::GetFeatureLine_PM(Lines& lines, int mode) const {
    FeatureLines(m_vecCompNode, mode, Width, lines);
}

void CVND_CurveComponent::GetTendonReferLine(Lines& lines, int mode) const {
    lines.clear();
    int place = 0;
    for (const auto& node : m_vecCompNode) {
        ++place;
        if (!node) continue;
        std::vector<CVND_SectionInst*> sections;
        node->GetSectionInst(sections);
        for (const CVND_SectionInst* section : sections) {
            for (const CVND_SectionSteelReferPoint& point : section->m_vecSteelReferPoint) {
                if (point.m_Name.IsEmpty()) {
                    ReportUnnamedReferPoint(*this, place, *section);
                    continue;
                }
                if (mode != 0 ? !point.IsVertical() : !point.IsHorizontal()) continue;
                const double x = point.m_X.GetValue(), y = point.m_Y.GetValue();
                ReferVecPoint& line = lines[point.m_Name];
                line.m_vecPoint.emplace_back(node->GetRealXStart(), mode != 0 ? y : x);
                line.m_nType = 12;
                line.m_dValue = TextValue(point.m_strAngle);
                line.m_ptRefer = CDblPoint(x, y);
                line.m_nDirection = 1 - node->m_data.m_nConsDirection;
            }
        }
    }
}

void CVND_CurveComponent::GetTendonReferLine_LM(Lines& lines, int mode) const {
    lines.clear();
    if (!HasNodesForReferLines(*this)) return;
    static const std::vector<SideLine> sides = {{"LHT", &CVND_CurveComponent::GetTopLine_LM, 2},
                                                {"LHB", &CVND_CurveComponent::GetBotLine_LM, 3}};
    NamedLines(*this, mode, &CVND_CurveComponent::GetLeftLine_LM, &CVND_CurveComponent::GetRightLine_LM,
               &CVND_CurveComponent::GetFeatureLine_LM, sides, mode == 0 && IsWholeBuiltinSteelReferPoint(), lines);
}

void CVND_CurveComponent::GetTendonReferLine_PM(Lines& lines, int mode) const {
    lines.clear();
    if (!HasNodesForReferLines(*this)) return;
    static const std::vector<SideLine> sides = {{"PHB", &CVND_CurveComponent::GetLeftLine_PM, 2},
                                                {"PHT", &CVND_CurveComponent::GetRightLine_PM, 3},
                                                {"PCL", &CVND_CurveComponent::GetMidLine_PM, 6}};
    NamedLines(*this, mode, &CVND_CurveComponent::GetStartLine_PM, &CVND_CurveComponent::GetEndLine_PM,
               &CVND_CurveComponent::GetFeatureLine_PM, sides, mode == 0 && IsWholeBuiltinSteelReferPoint(), lines);
}

void CVND_CurveComponent::GetTendonReferLine_DM(double position, Lines& lines, int mode,
                                                std::map<CString, CString>* aliases) const {
    lines.clear();
    if (aliases) aliases->clear();
    const CVND_CompNode* nearest = FindNearestNode(position);
    if (!nearest) return;
    const CVND_SectionInst* section = nearest->GetSectionInst(kLeftHand);
    if (!section) section = nearest->GetSectionInst(kRightHand);
    if (!section) {
        vn_print_info(hostlink::kMessageError, "找不到最近的节点");
        return;
    }
    const auto found = std::find_if(m_vecCompNode.begin(), m_vecCompNode.end(),
                                    [nearest](const auto& node) { return node.get() == nearest; });
    const int place = static_cast<int>(found - m_vecCompNode.begin()) + 1;
    if (!section->IsWholeBuiltinSteelReferPoint()) RectangleLines(*section, mode, lines);
    ReferPointLines(*this, place, *section, mode, lines);
    OutlineLines(*section, lines, aliases);
}

double CVND_CurveComponent::GetBotLinePosLineAngle(double position) const {
    const std::vector<CDblPoint>& points = m_BotLineCache.m_vecPoints;
    if (points.size() < 2) return 0.0;
    std::size_t low = 0, high = points.size() - 1;
    for (;;) {
        const std::size_t middle = (low + high) / 2;
        if (middle >= high) return 0.0;
        if (IsLessEps(position, points[middle].x)) {
            high = middle;
        } else if (!IsGreaterEps(position, points[middle + 1].x)) {
            return CLine2(points[middle], points[middle + 1]).Angle();
        } else {
            low = middle + 1;
        }
    }
}

void CVND_CurveComponent::GetVerLine(const std::vector<double>& positions,
                                     std::vector<std::pair<CDblPoint3, CDblPoint3>>& lines) const {
    lines.clear();
    if (positions.empty()) return;
    std::vector<CDblPoint> points;
    CQVCurve top, bottom;
    GetTopLine_LM(points);
    SetCurvePoints(top, points, true);
    GetBotLine_LM(points);
    SetCurvePoints(bottom, points, true);
    for (double x : positions) {
        CVND_3DPoint point;
        GetPoint(point, x);
        std::vector<double> bottomYs, topYs;
        if (bottom.EvaluateY(x, bottomYs) < 1 || top.EvaluateY(x, topYs) < 1) continue;
        lines.emplace_back(CDblPoint3(point.x, point.y, point.z + bottomYs.front()),
                           CDblPoint3(point.x, point.y, point.z + topYs.front()));
    }
}

void CVND_CurveComponent::GetFeatureName(std::vector<CString>& names) const {
    names.clear();
    for (const VnCompNodeData& row : m_vecCompNodeData) {
        const CString& name = row.m_sFeatureName;
        if (!name.IsEmpty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
}
