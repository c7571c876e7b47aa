// The section instances of a belly bar's elements: straight from the
// template a row names where the section is defined, fitted between the
// instances of the defining positions elsewhere.
#include <algorithm>

#include "modelkeeper/component/curve/AddUsedSection.h"
#include "modelkeeper/component/curve/NodeSectionRequest.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/curve/SectionInstInterpolation.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kBellyBarSectionModeInterpolate = 1;
constexpr int kBellyBarSectionModeThroughAll = 2;
constexpr int kBellyBarSectionNumberDigits = 8;
constexpr int kSideRight = 0;
constexpr int kSideLeft = 1;

}  // namespace

void CVND_BellyBar::ResetElementSection(const std::vector<VnCompNodeData>& rows) {
    m_vecSectionRange.clear();
    if (m_pModel) m_vecSectionRange = BuildSectionRanges(rows);
}

int CVND_BellyBar::IsSectPosNode(const VnCompNodeData& row, double x) const {
    if (row.IsSectPosNode()) return 1;
    for (const SectionRangeItem& range : m_vecSectionRange) {
        if (!range.Holds(x)) continue;
        return IsEqualEps(x, range.m_dStart) || IsEqualEps(x, range.m_dEnd) ||
                       range.m_strStartSection == range.m_strEndSection
                   ? 1
                   : 0;
    }
    return 0;
}

CVND_Section* CVND_BellyBar::FindNodePosSection(const std::vector<VnCompNodeData>& rows, double x, int side,
                                                CString& piece) const {
    CString name;
    const bool held = FindRangeSection(m_vecSectionRange, x, side, name, piece);
    if (!held) {
        auto left = std::find_if(rows.begin(), rows.end(), [](const VnCompNodeData& r) { return !r.m_strLeftSection.IsEmpty(); });
        auto right = std::find_if(rows.begin(), rows.end(), [](const VnCompNodeData& r) { return !r.m_strRightSection.IsEmpty(); });
        if (left != rows.end()) {
            name = left->m_strLeftSection;
            piece = left->m_strLeftSectPos;
        } else if (right != rows.end()) {
            name = right->m_strRightSection;
            piece = right->m_strRightSectPos;
        }
    }
    if (!m_pModel) return nullptr;
    const CVNM_Section* entry = m_pModel->GetSectionTable().GetSection(name);
    return entry ? entry->GetSectionData() : nullptr;
}

CVND_SectionInst* CVND_BellyBar::StoreSectionInst(std::unique_ptr<CVND_SectionInst> section, unsigned& counter) {
    ++counter;
    SetSectionInst(counter, std::move(section));
    return GetSectionInst(counter);
}

CVND_SectionInst* CVND_BellyBar::NewSectionInst(const VnModelPreprocessingOptions& options, CVND_Section& section,
                                                const sectinstance& request, unsigned& counter) {
    auto instance = std::make_unique<CVND_SectionInst>();
    instance->SetModel(m_pModel);
    instance->SetComponent(this);
    section.Transfer(instance.get());
    instance->Instance(options, request);
    return StoreSectionInst(std::move(instance), counter);
}

void CVND_BellyBar::Install_Section(const VnModelPreprocessingOptions& options, const std::vector<VnCompNodeData>& rows,
                                    unsigned& counter, double length, const std::map<CString, double>& featurePos,
                                    const std::vector<CVND_CompElement*>& elements) {
    ResetElementSection(rows);
    std::vector<NodeSectionPosItem> anchors;
    std::vector<CVND_Section*> used;
    const char* const name = m_strName.GetString();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        CVND_CompElement* element = elements[i];
        CVND_CompNode* left = element->GetLeftCompNode();
        CVND_CompNode* right = element->GetRightCompNode();
        if (!left || !right) continue;
        const int number = static_cast<int>(i + 1);
        const double x = element->m_dLeftPos;
        if (IsSectPosNode(left->m_data, x)) {
            CString piece;
            CVND_Section* section = FindNodePosSection(rows, x, kSideRight, piece);
            if (!section) {
                vn_print_info(hostlink::kMessageError, "构件\"%s\"单元[%d]的左节点无匹配的截面", name, number);
                continue;
            }
            const CVND_CompElement* previous = i > 0 ? elements[i - 1] : nullptr;
            CString previousPiece;
            if (previous && previous->m_RightSection != 0 &&
                FindNodePosSection(rows, previous->m_dRightPos, kSideLeft, previousPiece) == section) {
                element->m_LeftSection = previous->m_RightSection;
                element->set_left_section(previous->right_section());
            } else {
                AddUsedSection(used, section);
                element->set_left_section(
                    NewSectionInst(options, *section, NodeSectionRequest(length, x, *left, featurePos, piece), counter));
            }
            left->m_vecCompSection.push_back(element->m_LeftSection);
            SectionInstItemAt(anchors, x).m_nRightId = element->m_LeftSection;
        }
        const double y = element->m_dRightPos;
        if (IsSectPosNode(right->m_data, y)) {
            CString piece;
            CVND_Section* section = FindNodePosSection(rows, y, kSideLeft, piece);
            if (!section) {
                vn_print_info(hostlink::kMessageError, "构件\"%s\"单元[%d]的右节点无匹配的截面", name, number);
                continue;
            }
            AddUsedSection(used, section);
            element->set_right_section(
                NewSectionInst(options, *section, NodeSectionRequest(length, y, *right, featurePos, piece), counter));
            right->m_vecCompSection.push_back(element->m_RightSection);
            SectionInstItemAt(anchors, y).m_nLeftId = element->m_RightSection;
        }
    }
    SortSectionInstItems(anchors);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        CVND_CompElement* element = elements[i];
        CVND_CompNode* left = element->GetLeftCompNode();
        CVND_CompNode* right = element->GetRightCompNode();
        if (!left || !right) continue;
        const int number = static_cast<int>(i + 1);
        // The fitted section of one end, unless a section position defines
        // it; false (reported) when no range fits, which skips the rest of
        // the element.
        const auto fitEnd = [&](const CVND_CompNode& node, double pos, const CString& piece, const char* side,
                                CVND_SectionInst*& stored) {
            stored = nullptr;
            if (IsSectPosNode(node.m_data, pos)) return true;
            std::unique_ptr<CVND_SectionInst> fitted =
                GenerateNodeSectionInst(options, anchors, NodeSectionRequest(length, pos, node, featurePos, piece));
            if (!fitted) {
                vn_print_info(hostlink::kMessageError, "构件\"%s\"单元[%d]的%s节点无匹配的截面", name, number, side);
                return false;
            }
            stored = StoreSectionInst(std::move(fitted), counter);
            return true;
        };
        CVND_SectionInst* stored = nullptr;
        if (!fitEnd(*left, element->m_dLeftPos, left->m_data.m_strRightSectPos, "左", stored)) continue;
        if (stored) {
            element->set_left_section(stored);
            left->m_vecCompSection.push_back(element->m_LeftSection);
        }
        if (!fitEnd(*right, element->m_dRightPos, right->m_data.m_strLeftSectPos, "右", stored)) continue;
        if (stored) {
            element->set_right_section(stored);
            right->m_vecCompSection.push_back(element->m_RightSection);
        }
    }
}

std::unique_ptr<CVND_SectionInst> CVND_BellyBar::GenerateNodeSectionInst(const VnModelPreprocessingOptions& options,
                                                                          const std::vector<NodeSectionPosItem>& anchors,
                                                                          const sectinstance& request) const {
    const double x = request.m_dPos;
    auto range = std::find_if(m_vecSectionRange.begin(), m_vecSectionRange.end(), [&](const SectionRangeItem& r) {
        return IsGreaterEps(x, r.m_dStart) && IsLessEps(x, r.m_dEnd);
    });
    if (range == m_vecSectionRange.end()) return nullptr;
    const std::vector<std::pair<double, unsigned>> anchorIds = RangeAnchorIds(*range, anchors);
    std::vector<SectionInstAtPos> pairs;
    for (const auto& [position, id] : anchorIds) {
        if (CVND_SectionInst* section = GetSectionInst(id)) pairs.emplace_back(position, section);
    }
    // A fit without the section of one of the range's rows would rest on
    // the others and give a section the rows do not name: none, each
    // missing row reported.
    if (range->m_nFitMode == kBellyBarSectionModeInterpolate || range->m_nFitMode == kBellyBarSectionModeThroughAll) {
        const auto missing =
            MissingRangeAnchors(*range, anchorIds, [this](unsigned id) { return GetSectionInst(id) != nullptr; });
        for (const auto& [position, section] : missing) {
            const bool inTable = m_pModel && !section.IsEmpty() && m_pModel->GetSectionTable().GetSection(section);
            vn_print_info(hostlink::kMessageError,
                          inTable ? "构件\"%s\"距起点[%s]m处拟合所需的距起点[%s]m处的截面\"%s\"未能生成，不予拟合。"
                                  : "构件\"%s\"距起点[%s]m处拟合所需的距起点[%s]m处的截面\"%s\"在截面表中不存在，不予拟合。",
                          m_strName.GetString(),
                          string_tools::num_to_string(x / 1000, kBellyBarSectionNumberDigits).GetString(),
                          string_tools::num_to_string(position / 1000, kBellyBarSectionNumberDigits).GetString(),
                          section.GetString());
        }
        if (!missing.empty()) return nullptr;
    }
    std::unique_ptr<CVND_SectionInst> fitted;
    if (range->m_nFitMode == kBellyBarSectionModeInterpolate) {
        fitted = InterpolateSectionInst(request.m_strText, x, pairs);
    } else if (range->m_nFitMode == kBellyBarSectionModeThroughAll) {
        fitted = GetSectionInstAtPos(request.m_strText, x, pairs);
    } else {
        vn_print_info(hostlink::kMessageError, "构件\"%s\"的位置\"%s\"处的截面为不拟合，但该位置前后截面名称不同，无法换算。",
                      m_strName.GetString(), string_tools::num_to_string(x, kBellyBarSectionNumberDigits).GetString());
        return nullptr;
    }
    if (fitted && fitted->GetSubSectionCount() > 0) fitted->Instance(options, request);
    return fitted;
}
