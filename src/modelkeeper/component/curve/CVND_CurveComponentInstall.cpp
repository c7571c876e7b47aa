// The installation of a curve component: nodes and elements from its node
// rows, their segment and block membership, section instances and
// construction-segment groups.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include "curveworks/curves/CurveWithoutCaches.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/NodeChain.h"
#include "modelkeeper/core/BackgroundRelease.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/MessageBuffer.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

constexpr int kCurveComponentInstallInstalledCurveScale = 100000;
// Nodes and elements belong to a segment or block within this distance.
constexpr double kMatchTolerance = 0.001;
const char* const kTrussElementType = "桁架";
constexpr int kBeamElement = 0;
constexpr int kCurveComponentInstallTrussElement = 1;
// The loading-age modes of an element's start and end sections.
constexpr int kStartLoadAgeMode = 1;
constexpr int kEndLoadAgeMode = 0;
// Nodes and elements are small: a task frees this many.
constexpr std::size_t kOldMembersPerTask = 256;
// Members per task of the reading of their places.
constexpr std::size_t kMatchMembersPerTask = 128;

bool NamesSection(const VnCompNodeData& row) {
    return !row.m_strLeftSection.IsEmpty() || !row.m_strRightSection.IsEmpty();
}

// The id and place of a node (its distance) or of an element (the
// distances of its ends); none for a null member.
struct MemberPlace {
    bool present = false;
    unsigned id = 0;
    double start = 0.0;
    double end = 0.0;
};

// The places of a component's nodes and elements, read on every thread:
// the segments and blocks then scan these instead of fetching each member
// from the core that made it.
struct MemberPlaces {
    std::vector<MemberPlace> nodes;
    std::vector<MemberPlace> elements;

    explicit MemberPlaces(const CVND_Component& component)
        : nodes(component.m_vecCompNode.size()), elements(component.m_vecCompElement.size()) {
        const auto& compNodes = component.m_vecCompNode;
        const auto& compElements = component.m_vecCompElement;
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, std::max(nodes.size(), elements.size()),
                                                          kMatchMembersPerTask),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t k = part.begin(); k != part.end(); ++k) {
                                  if (k < nodes.size() && compNodes[k])
                                      nodes[k] = {true, compNodes[k]->m_nID, compNodes[k]->m_xStart,
                                                  compNodes[k]->m_xStart};
                                  if (k < elements.size() && compElements[k])
                                      elements[k] = {true, compElements[k]->m_nID, compElements[k]->m_dLeftPos,
                                                     compElements[k]->m_dRightPos};
                              }
                          });
    }
};

// The ids of the members within start..end, in list order.
void IdsWithin(const std::vector<MemberPlace>& places, double start, double end, std::vector<unsigned>& ids) {
    ids.clear();
    for (const MemberPlace& place : places) {
        if (place.present && IsGreaterEqualEps(place.start, start, kMatchTolerance) &&
            IsLessEqualEps(place.end, end, kMatchTolerance))
            ids.push_back(place.id);
    }
}

// The ids of the nodes and elements within start..end, in list order.
template <typename Owner>
void FillMembers(const MemberPlaces& places, double start, double end, Owner& owner) {
    IdsWithin(places.nodes, start, end, owner.m_NodeList);
    IdsWithin(places.elements, start, end, owner.m_ElemList);
}

// The members the new chain did not take.
template <class Member>
std::vector<std::unique_ptr<Member>> LeftMembers(std::vector<std::unique_ptr<Member>>& members) {
    std::erase(members, nullptr);
    return std::move(members);
}

// The chain of the rows; element k, between rows k and k + 1, takes the
// mean of their betas or the general beta.
void MakeNodesAndElements(CVND_CurveComponent& component, std::vector<std::unique_ptr<CVND_CompNode>>& nodes,
                          std::vector<std::unique_ptr<CVND_CompElement>>& elements, NodeChainKept& kept) {
    const CVND_CurveCompGeneral& general = component.m_General;
    const std::vector<VnCompNodeData>& rows = component.m_vecCompNodeData;
    const int elementType = general.m_strElementType == kTrussElementType ? kCurveComponentInstallTrussElement : kBeamElement;
    // The curve component's points are those of its control line.
    MakeNodeChain(component, elementType, true, nodes, elements, &component.m_CtrlLine.m_Curve, &kept);
    for (std::size_t k = 0; k < elements.size(); ++k) {
        elements[k]->set_section_beta(general.m_nBetaType != 0 ? (rows[k + 1].m_dLeftBeta + rows[k].m_dRightBeta) * 0.5
                                                               : general.m_fBeta);
    }
}

// Regroups the elements by construction segment, giving them the segment's
// name, check type and loading ages.
void BuildConsElementGroups(CVND_Component& component) {
    std::map<CString, CString> checkTypes;
    std::map<CString, std::vector<double>> loadAges;
    for (const CVND_ConsElementsLoadAge& record : component.m_vecConsElementsLoadAge) {
        if (!record.m_vecCheckType.empty() && !record.m_vecCheckType.front().IsEmpty())
            checkTypes[record.m_strName] = record.m_vecCheckType.front();
        loadAges[record.m_strName] = record.m_vecLoadAge;
    }
    component.m_vecConsElements.clear();
    std::vector<ConsElements> segments;
    component.GetConsElement_Inner(segments);
    for (const ConsElements& segment : segments) {
        CVND_ConsElements group;
        group.m_strName = segment.m_strName;
        group.m_nID = segment.m_nID;
        const auto typed = checkTypes.find(segment.m_strName);
        const CString checkType = typed == checkTypes.end() ? component.m_strCheckType : typed->second;
        const auto aged = loadAges.find(segment.m_strName);
        for (CVND_CompElement* element : segment.m_vecElement) {
            if (!element) continue;
            element->set_segment_name(segment.m_strName);
            element->set_check_type(checkType);
            if (aged != loadAges.end()) {
                if (CVND_SectionInst* start = element->GetSectionInst(1))
                    start->ApplyUserLoadAge(aged->second, kStartLoadAgeMode);
                if (CVND_SectionInst* end = element->GetSectionInst(0))
                    end->ApplyUserLoadAge(aged->second, kEndLoadAgeMode);
            }
            group.m_vecElementID.push_back(element->m_nID);
        }
        component.m_vecConsElements.push_back(group);
    }
}

}  // namespace

void CVND_CurveComponent::Install(const VnModelPreprocessingOptions& options) {
    // An installation with nothing to do writes nothing: reinforcement and
    // tendons installed on several threads at once ask their components for
    // members, and every such asking installs the component first.
    if (!m_pModel) return;
    if (!options.m_bReinstallAll && !GetMCompMoFlag()) return;
    RestMainAxisFlag();
    set_check_type(m_General.m_strCheckType);
    m_General.FillValue(m_pModel, m_strName);
    ReCalcSegment();
    ReCalcCompNodeData();
    {
        std::lock_guard lock(m_mtxInstalledCurve);
        m_CenterLine = CurveWithoutCaches(m_CtrlLine.m_Curve);
        // From a character: GCC 12 takes a literal assigned here for an
        // overlapping copy (a false -Wrestrict).
        m_CenterLine.m_strCurveDir = CString('L');
        m_CenterLine.SetScale(kCurveComponentInstallInstalledCurveScale);
        m_CenterLine.m_dLength = CVND_Curve::kLengthNotComputed;
        ResetInstalledCurveCheck();
    }
    // Only its message of a zero length matters here.
    GetLength(static_cast<COMP_LENGTH_TYPE>(m_LengthType));

    // The new nodes and elements are built into the last installation's,
    // which nothing refers to once they are out of the lists and the
    // indexes into them are gone; those the new chain leaves are freed on
    // other threads while the sections are instanced.
    NodeChainKept kept{std::exchange(m_vecCompNode, {}), std::exchange(m_vecCompElement, {})};
    ClearCompNodes();
    std::vector<std::unique_ptr<CVND_CompNode>> nodes;
    std::vector<std::unique_ptr<CVND_CompElement>> elements;
    MakeNodesAndElements(*this, nodes, elements, kept);
    CompNodeBestMatching(std::move(nodes));
    CompElementBestMatching(std::move(elements));
    BackgroundRelease oldMembers;
    oldMembers.Release(LeftMembers(kept.nodes), kOldMembersPerTask);
    oldMembers.Release(LeftMembers(kept.elements), kOldMembersPerTask);
    NodeElementMatchingSegment();
    NodeElementMatchingBlock();
    if (IsSectionInstallNeeded()) {
        Install_Section(options);
        UpdateNodeSectionInst();
    }
    // The caches read only the nodes, their sections' outlines and the
    // control line, which the steps beside them leave as they are: they are
    // built on another thread meanwhile, their messages held and printed
    // after the steps' own, where one thread prints them.
    hostlink::MessageBuffer cacheMessages;
    const double precision = compare_tools::m_precision;
    tbb::task_group caches;
    caches.run([&] {
        const compare_tools::precision_guard tolerance(precision);
        const hostlink::MessageBufferScope held(cacheMessages);
        UpdateCacheData();
    });
    BuildConsElementGroups(*this);
    BuildNames();
    BuildNodeIndexMap();
    Check();
    caches.wait();
    cacheMessages.Emit();
    // A stop while the sections were instanced leaves them incomplete: the
    // mark stays, so that the next recalculation installs the component
    // again.
    if (!vn_global_parameters::need_stop_calculate()) ResetMCompMoFlag();
}

bool CVND_CurveComponent::IsSectionInstallNeeded() const {
    if (vn_global_parameters::is_calculating()) return true;
    return m_pModel && !m_pModel->GetSectionTable().empty() &&
           std::any_of(m_vecCompNodeData.begin(), m_vecCompNodeData.end(), NamesSection);
}

void CVND_CurveComponent::NodeElementMatchingSegment() {
    if (m_vecSegment.empty()) return;
    const MemberPlaces places(*this);
    for (const auto& segment : m_vecSegment) {
        if (!segment) continue;
        segment->SetComponent(this);
        FillMembers(places, segment->m_dStartX.GetValue(), segment->m_dEndX.GetValue(), *segment);
    }
}

void CVND_CurveComponent::NodeElementMatchingBlock() {
    if (m_vecBlockInst.empty()) return;
    const MemberPlaces places(*this);
    for (const auto& block : m_vecBlockInst) {
        if (!block) continue;
        block->SetComponent(this);
        FillMembers(places, block->m_dStartPos, block->m_dEndPos, *block);
    }
}

CVND_CompNode* CVND_CurveComponent::FindNearestNode(double x) const {
    CVND_CompNode* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const auto& node : m_vecCompNode) {
        if (!node || node->m_vecCompSection.empty()) continue;
        const double distance = std::fabs(node->m_xStart - x);
        if (IsEqualEps(distance, 0.0)) return node.get();
        if (!nearest || IsLessEps(distance, nearestDistance)) {
            nearest = node.get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

