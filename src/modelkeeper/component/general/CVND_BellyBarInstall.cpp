// The installation of a belly bar: for every bar number a straight chain of
// nodes and elements between the two chord nodes, its section instances
// and its construction segments.
#include <algorithm>
#include <cstdlib>

#include "curveworks/curves/CVND_Curve.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/component/base/CVNM_CompTemplateTable.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/base/IsIdentifierName.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr double kBellyBarInstallMillimetresPerMetre = 1000.0;
// The element kind of a template whose bars become truss elements.
const char* const kTrussKind = "桁架";

// The number at the start of the text (blanks skipped); 0 when none.
double LeadingNumber(const CString& text) { return std::strtod(text.GetString(), nullptr); }

CString RowFeatureName(const CVND_BellyBarNumber& bar, const VnCompNodeData& row, std::size_t index) {
    CString suffix = row.m_sFeatureName;
    if (suffix.IsEmpty()) suffix.Format("%d", static_cast<int>(index + 1));
    return bar.m_strNumber + "." + suffix;
}

}  // namespace

void CVND_BellyBar::ReCalcCompNodeData() {
    const CVNM_SectionTable* sections = m_pModel ? &m_pModel->GetSectionTable() : nullptr;
    for (CVND_BellyBarNumber& bar : m_vecBarNumber) {
        for (VnCompNodeData& row : bar.m_vecNodeData) {
            if (sections) {
                sections->UpdateSectionName(static_cast<unsigned>(row.m_nLeftSectionID), row.m_strLeftSection);
                sections->UpdateSectionName(static_cast<unsigned>(row.m_nRightSectionID), row.m_strRightSection);
            }
            if (row.m_strLeftSection.IsEmpty()) row.m_strLeftSection = row.m_strRightSection;
            if (row.m_strRightSection.IsEmpty()) row.m_strRightSection = row.m_strLeftSection;
            row.m_dPos = kBellyBarInstallMillimetresPerMetre * LeadingNumber(row.m_strPos);
        }
    }
}

void CVND_BellyBar::Install(const VnModelPreprocessingOptions& options) {
    if (!m_pModel) return;
    if (!options.m_bReinstallAll && !GetMCompMoFlag()) return;
    set_check_type(m_strCheckType);
    ReCalcCompNodeData();
    ClearCompNodes();
    ClearCompElements();
    ClearCompSections();
    m_vecConsElements.clear();
    // A stop here leaves the mark set, so that the next recalculation
    // reports the missing bars again.
    if (m_vecBarNumber.empty()) {
        vn_print_info(hostlink::kMessageError, "腹杆\"%s\"杆号的个数为空。", m_strName.GetString());
        return;
    }
    const CVNM_CompTemplate* found =
        m_strTemplate.IsEmpty() ? nullptr : m_pModel->m_CompTemplateTable.GetCompTemplate(m_strTemplate, m_strName);
    const bool trussElements = found && found->m_strElementKind == kTrussKind;
    unsigned nextNode = 1;
    unsigned nextElement = 1;
    unsigned counter = 0;
    std::map<CString, int> segmentIds;
    for (std::size_t index = 0; index < m_vecBarNumber.size(); ++index)
        InstallBar(options, m_vecBarNumber[index], static_cast<int>(index), trussElements, nextNode, nextElement,
                   counter, segmentIds);
    BuildNames();
    BuildNodeIndexMap();
    ResetMCompMoFlag();
}

bool CVND_BellyBar::InstallBar(const VnModelPreprocessingOptions& options, CVND_BellyBarNumber& bar, int index,
                               bool trussElements, unsigned& nextNode, unsigned& nextElement, unsigned& counter,
                               std::map<CString, int>& segmentIds) {
    if (bar.m_nNumberID == 0 || bar.m_nNumberID == -1) bar.m_nNumberID = index + 1;
    if (!bar.m_strSegmentName.IsEmpty()) {
        const auto [shared, added] = segmentIds.emplace(bar.m_strSegmentName, bar.m_nNumberID);
        if (!added) bar.m_nNumberID = shared->second;
    }
    std::vector<CString> segmentNames = bar.m_vecSegmentName;
    segmentNames.resize(bar.m_vecNodeData.size());

    const CVNM_ComponentTable* table = &m_pModel->GetComponentTable();
    const CString name = m_strName;
    const CString number = bar.m_strNumber;
    CString prefix;
    prefix.Format("腹杆\"%s\"杆号\"%s\"", name.GetString(), number.GetString());
    std::vector<CVND_CompNode*> left;
    std::vector<CVND_CompNode*> right;
    bar.m_LeftNodeSet.GetNodeList(left, table, prefix + "的左端");
    bar.m_RightNodeSet.GetNodeList(right, table, prefix + "的右端");
    const CString leftText = bar.m_LeftNodeSet.GetUserExpression();
    const CString rightText = bar.m_RightNodeSet.GetUserExpression();
    if (left.empty()) {
        vn_print_info(hostlink::kMessageError, "%s的左端\"%s\"的个数为空。", prefix.GetString(), leftText.GetString());
        return false;
    }
    if (right.empty()) {
        vn_print_info(hostlink::kMessageError, "%s的右端\"%s\"的个数为空。", prefix.GetString(), rightText.GetString());
        return false;
    }
    if (left.size() != right.size()) {
        vn_print_info(hostlink::kMessageError, "%s的左端\"%s\"(%d个)与右端\"%s\"(%d个)的个数不一致。", prefix.GetString(),
                      leftText.GetString(), static_cast<int>(left.size()), rightText.GetString(),
                      static_cast<int>(right.size()));
        return false;
    }
    if (bar.m_vecNodeData.size() < 2) {
        vn_print_info(hostlink::kMessageError, "%s的节点的个数不能小于2。", prefix.GetString());
        return false;
    }
    // One bar joins one pair of chord nodes: further nodes of the sets would
    // otherwise be dropped without a word.
    if (left.size() > 1)
        vn_print_info(hostlink::kMessageWarning, "%s的左端\"%s\"与右端\"%s\"各有%d个节点，只连接第一个节点。",
                      prefix.GetString(), leftText.GetString(), rightText.GetString(), static_cast<int>(left.size()));
    const CVND_CompNode* chordA = left.front();
    const CVND_CompNode* chordB = right.front();
    if (!chordA || !chordB) return false;

    CVND_Curve axis;
    axis.m_strCurveType = "points";
    axis.SetPoint({CVND_KeyPoint(chordA->m_x, chordA->m_y, chordA->m_z),
                   CVND_KeyPoint(chordB->m_x, chordB->m_y, chordB->m_z)});
    const double length = axis.GetLength();
    if (IsLessEqualEps(length, 0.0)) {
        vn_print_info(hostlink::kMessageError, "%s的所选的两节点之间的长度为0", prefix.GetString());
        return false;
    }

    std::map<CString, double> featurePos;
    std::vector<CVND_CompNode*> nodes;
    const std::size_t rowCount = bar.m_vecNodeData.size();
    for (std::size_t row = 0; row < rowCount; ++row) {
        const VnCompNodeData& data = bar.m_vecNodeData[row];
        double position = data.m_dPos;
        if (row == 0) position += bar.m_dLeftOffset;
        if (row + 1 == rowCount) position -= bar.m_dRightOffset;
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = nextNode++;
        const CDblPoint3 point = axis.GetPointByDistance(position);
        node->m_x = point.x;
        node->m_y = point.y;
        node->m_z = point.z;
        node->m_xStart = position;
        node->m_data = data;
        node->m_data.m_dPos = position;
        node->m_data.m_nRowNo = static_cast<int>(node->m_nID);
        node->m_data.m_sFeatureName = RowFeatureName(bar, data, row);
        node->m_strCableName = number;
        if (row == 0) {
            node->m_strRefComponent = chordA->GetComponentName();
            node->m_nRefCompNode = chordA->GetID();
        }
        if (row + 1 == rowCount) {
            node->m_strRefComponent = chordB->GetComponentName();
            node->m_nRefCompNode = chordB->GetID();
        }
        if (!data.m_strSectVarName.IsEmpty() && IsIdentifierName(data.m_strSectVarName))
            featurePos[data.m_strSectVarName] = position;
        nodes.push_back(AddCompNode(std::move(node)));
    }

    std::vector<CVND_CompElement*> elements;
    for (std::size_t pair = 0; pair + 1 < nodes.size(); ++pair) {
        CVND_CompNode* first = nodes[pair];
        CVND_CompNode* second = nodes[pair + 1];
        auto element = std::make_unique<CVND_CompElement>(nextElement++, first->GetID(), second->GetID());
        element->m_dLeftPos = first->m_xStart;
        element->m_dRightPos = second->m_xStart;
        element->m_nElementType = trussElements ? 1 : 0;
        element->m_strCableGroup = name;
        element->m_strCableNumber = number;
        element->set_section_beta(bar.m_dBeta);
        element->set_left_node(first);
        element->set_right_node(second);
        element->set_check_type(m_strCheckType);
        first->m_vecCompElement.push_back(element->GetID());
        second->m_vecCompElement.push_back(element->GetID());
        elements.push_back(AddCompElement(std::move(element)));
    }

    Install_Section(options, bar.m_vecNodeData, counter, length, featurePos, elements);
    for (std::size_t j = 0; j < elements.size(); ++j) {
        CVND_CompElement* element = elements[j];
        CVND_CompNode* first = nodes[j];
        CVND_CompNode* second = nodes[j + 1];
        if (j == 0) first->set_left_section(element->left_section());
        first->set_right_section(element->left_section());
        second->set_left_section(element->right_section());
        if (j + 1 == elements.size()) second->set_right_section(element->right_section());
    }
    InstallSegments(bar, segmentNames, elements);
    return true;
}

void CVND_BellyBar::InstallSegments(const CVND_BellyBarNumber& bar, const std::vector<CString>& segmentNames,
                                    const std::vector<CVND_CompElement*>& elements) {
    const int id = bar.m_nNumberID;
    for (std::size_t j = 0; j < elements.size(); ++j) {
        CVND_CompElement* element = elements[j];
        const CString& name = segmentNames[j];
        if (name.IsEmpty()) {
            CVND_ConsElements segment;
            segment.m_strName = bar.m_strNumber;
            segment.m_nID = id;
            segment.m_vecElementID = {element->GetID()};
            m_vecConsElements.push_back(segment);
            element->set_segment_name(bar.m_strNumber);
            continue;
        }
        element->set_segment_name(name);
        auto held = std::find_if(m_vecConsElements.begin(), m_vecConsElements.end(),
                                 [&](const CVND_ConsElements& segment) { return segment.m_strName == name; });
        if (held != m_vecConsElements.end()) {
            held->m_vecElementID.push_back(element->GetID());
            continue;
        }
        CVND_ConsElements segment;
        segment.m_strName = name;
        segment.m_nID = name == bar.m_strSegmentName ? id : id * 10000 + static_cast<int>(j + 1);
        segment.m_vecElementID = {element->GetID()};
        m_vecConsElements.push_back(segment);
    }
}
