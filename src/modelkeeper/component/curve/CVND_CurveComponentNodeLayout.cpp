// The node rows of a curve component: the definition rows cleaned and
// ordered, with every block instance cut into the line.
#include <algorithm>
#include <utility>

#include "modelkeeper/component/general/CVND_BlockInst.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/curve/SectionRangeItem.h"
#include "modelkeeper/component/curve/SectionRangeSearch.h"
#include "modelkeeper/component/base/ComponentPartMembers.h"
#include "modelkeeper/component/base/DefinitionRows.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/common/CompareTools.h"

namespace {

// Row numbers of block rows carry the instance's place in the list.
constexpr int kBlockRowNumberStep = 10000;
// The range of an instance that places no row: no distance lies in it, so
// that it claims no node of the line.
constexpr double kEmptyRangeStart = 0.0;
constexpr double kEmptyRangeEnd = -1.0;

void Prefix(CString& text, const CString& prefix) {
    if (!text.IsEmpty()) text = prefix + "." + text;
}

// The block's row j of count as the instance places it at the origin.
VnCompNodeData PlaceBlockRow(const VnCompNodeData& source, size_t j, size_t count, double origin, double refPos,
                             const CVND_BlockInst& instance) {
    VnCompNodeData row = source;
    const bool mirrored = instance.m_bMirror != 0;
    if (mirrored) {
        row.m_dPos = origin - (source.m_dPos - refPos);
        row.m_nConsDirection = 1 - row.m_nConsDirection;
        std::swap(row.m_dSuppordWidth, row.m_dSuppordWidth2);
        std::swap(row.m_strLeftSection, row.m_strRightSection);
        std::swap(row.m_sConsStageName, row.m_sConsStageName2);
    } else {
        row.m_dPos = source.m_dPos - refPos + origin;
    }
    Prefix(row.m_sFeatureName, instance.m_strName);
    Prefix(row.m_sConsStageName, instance.m_strName);
    Prefix(row.m_sConsStageName2, instance.m_strName);
    Prefix(row.m_strOutputFlag, instance.m_strName);
    // The flags tell which side of the node lies inside the block, by the
    // row's place in the block, whatever rows the line cuts off.
    if (j == 0) {
        row.m_bInBlockL = mirrored ? 1 : 0;
        row.m_bInBlockR = mirrored ? 0 : 1;
    } else if (j + 1 == count) {
        row.m_bInBlockL = mirrored ? 0 : 1;
        row.m_bInBlockR = mirrored ? 1 : 0;
    } else {
        row.m_bInBlockL = 1;
        row.m_bInBlockR = 1;
    }
    row.m_dBlockPos = source.m_dPos;
    row.m_bBlockMirror = instance.m_bMirror;
    row.m_nBlockMirrorX = instance.m_nExtraFlag;
    return row;
}

const VnCompNodeData* FirstRowAt(const std::vector<VnCompNodeData>& rows, double position) {
    for (const VnCompNodeData& row : rows) {
        if (IsEqualEps(row.m_dPos, position)) return &row;
    }
    return nullptr;
}

// The block's end rows take over what the line's rows at the block's ends
// say of the sides outside the block.
void TakeOverHostRows(const std::vector<VnCompNodeData>& host, std::vector<VnCompNodeData>& block) {
    if (const VnCompNodeData* at = FirstRowAt(host, block.front().m_dPos)) {
        VnCompNodeData& first = block.front();
        first.m_bInBlockL = at->m_bInBlockL;
        first.m_strLeftSection = at->m_strLeftSection;
        first.m_strLeftSectPos = at->m_strLeftSectPos;
        first.m_dSuppordWidth = at->m_dSuppordWidth;
        first.m_sConsStageName = at->m_sConsStageName;
        first.m_sFeatureName = at->m_sFeatureName;
        first.m_nRowNo = at->m_nRowNo;
    }
    if (const VnCompNodeData* at = FirstRowAt(host, block.back().m_dPos)) {
        VnCompNodeData& last = block.back();
        last.m_bInBlockR = at->m_bInBlockR;
        last.m_strRightSection = at->m_strRightSection;
        last.m_strRightSectPos = at->m_strRightSectPos;
        last.m_dSuppordWidth2 = at->m_dSuppordWidth2;
        last.m_sConsStageName2 = at->m_sConsStageName2;
        last.m_sFeatureName = at->m_sFeatureName;
        last.m_nRowNo = at->m_nRowNo;
    }
}

void RemoveRowsBetween(std::vector<VnCompNodeData>& rows, double start, double end) {
    std::erase_if(rows, [start, end](const VnCompNodeData& row) {
        return IsGreaterEqualEps(row.m_dPos, start) && IsLessEqualEps(row.m_dPos, end);
    });
}

// Cuts the instance's rows into the owner's node rows. A failing instance
// and one whose rows all fall off the line place nothing and get the empty
// range.
void PlaceBlockInstance(CVND_CurveComponent& owner, CVND_BlockInst& instance, size_t index, double length) {
    instance.SetComponent(&owner);
    instance.m_dStartPos = kEmptyRangeStart;
    instance.m_dEndPos = kEmptyRangeEnd;
    double origin = 0;
    double refPos = 0;
    CString source;
    std::vector<VnCompNodeData> blockRows;
    if (!instance.GetOriginNodeList(origin, refPos, source, blockRows)) return;
    std::vector<VnCompNodeData> placed;
    for (size_t j = 0; j < blockRows.size(); ++j) {
        VnCompNodeData row = PlaceBlockRow(blockRows[j], j, blockRows.size(), origin, refPos, instance);
        if (IsLessEps(row.m_dPos, 0) || IsGreaterEps(row.m_dPos, length)) continue;
        // Sections at a block row are the source component's.
        row.m_strSectComponent = source;
        row.m_nRowNo += static_cast<int>(index + 1) * kBlockRowNumberStep;
        placed.push_back(std::move(row));
    }
    SortRowsByDistance(placed);
    if (placed.empty()) return;
    instance.m_dStartPos = placed.front().m_dPos;
    instance.m_dEndPos = placed.back().m_dPos;
    std::vector<VnCompNodeData>& rows = owner.m_vecCompNodeData;
    TakeOverHostRows(rows, placed);
    RemoveRowsBetween(rows, instance.m_dStartPos, instance.m_dEndPos);
    rows.insert(rows.end(), placed.begin(), placed.end());
    SortRowsByDistance(rows);
}

}  // namespace

// Rows made from the mesh settings get their position as text too, and go
// through the same cleaning as the user's rows: the next installation reads
// the text back to the very same positions, and both give the same rows.
void CVND_CurveComponent::ReCalcCompNodeData() {
    const double length = GetLength(static_cast<COMP_LENGTH_TYPE>(m_LengthType));
    if (m_vecCompNodeDataDefine.empty()) AppendMeshRows(m_MeshInfo, length, m_vecCompNodeDataDefine);
    CleanDefinitionRows(m_vecCompNodeDataDefine, m_pModel ? &m_pModel->GetSectionTable() : nullptr, m_vecCompNodeData);
    for (size_t k = 0; k < m_vecBlockInst.size(); ++k) {
        if (CVND_BlockInst* instance = m_vecBlockInst[k].get()) PlaceBlockInstance(*this, *instance, k, length);
    }
    SortRowsByDistance(m_vecCompNodeData);
}

int CVND_CurveComponent::IsSectPosNode(const VnCompNodeData& row, double x) const {
    if (row.IsSectPosNode()) return 1;
    const SectionRangeItem* range = FindRangeHolding(m_vecSectionRange, x);
    if (!range) return 0;
    const bool atEnd = IsEqualEps(x, range->m_dStart) || IsEqualEps(x, range->m_dEnd);
    // One section all along the range: both ends and every intermediate
    // key row name it. A, C, A runs through C and fits between them.
    const bool oneSection =
        range->m_strStartSection == range->m_strEndSection &&
        std::all_of(range->m_vecInnerSections.begin(), range->m_vecInnerSections.end(),
                    [range](const auto& inner) { return inner.second == range->m_strStartSection; });
    return atEnd || oneSection ? 1 : 0;
}
