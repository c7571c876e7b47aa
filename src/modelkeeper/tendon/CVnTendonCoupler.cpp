// Cutting the tendons of a vertical bend with couplers into one piece per
// stretch between couplers, with the tensioning end, order and count of
// every piece; a group cut for other couplers is joined back and cut
// again.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr const char* kCouplerPieceSeparator = "@^_";

bool CouplerIsPiece(const CVnTendonItem& item) { return !item.m_strLJQTag.IsEmpty() && item.m_nPieceCount >= 2; }

// The layout name a piece was cut from: the text before its last piece
// suffix.
CString CouplerUncutName(const CString& name) {
    int last = -1;
    for (int at = name.Find(kCouplerPieceSeparator); at >= 0; at = name.Find(kCouplerPieceSeparator, at + 1))
        last = at;
    return last < 0 ? name : name.Left(last);
}

// The tendons before any cut: the first piece of every cut tendon stands
// for it, its names and piece data undone; an uncut item stays as it is.
std::vector<CVnTendonItem> CouplerJoinPieces(const std::vector<CVnTendonItem>& items) {
    std::vector<CVnTendonItem> joined;
    const CVnTendonItem* run = nullptr;
    for (const CVnTendonItem& item : items) {
        if (!CouplerIsPiece(item)) {
            joined.push_back(item);
            run = nullptr;
            continue;
        }
        // A piece with a start coupler continues the tendon before it.
        if (run && !item.m_strStartLJQ.IsEmpty() && item.m_strLJQTag == run->m_strLJQTag) continue;
        run = &item;
        CVnTendonItem whole = item;
        whole.m_strLJQTag.Empty();
        whole.m_strStartLJQ.Empty();
        whole.m_strEndLJQ.Empty();
        whole.m_nPieceTensionType = CVnTendonItem().m_nPieceTensionType;
        whole.m_nPieceIndex = 0;
        whole.m_nPieceCount = 0;
        for (CVnLayoutItem& layout : whole.Layout()) layout.m_strName = CouplerUncutName(layout.m_strName);
        whole.ClearCacheData();
        whole.ClearThroughElements();
        joined.push_back(std::move(whole));
    }
    return joined;
}

struct CouplerWarning {
    CString bend;
    const LJQInfo* first;
    const LJQInfo* second;
};

// The tensioning end of piece k of n + 1 on a bend tensioned at both ends.
int CouplerBothEndsType(const std::vector<LJQInfo>& couplers, std::size_t k, bool& conflicting) {
    conflicting = false;
    const std::size_t n = couplers.size();
    if (k == 0) return couplers.front().m_nDirection != 0 ? 2 : 0;
    if (k == n) return couplers.back().m_nDirection != 0 ? 1 : 2;
    const int a = couplers[k - 1].m_nDirection;
    const int b = couplers[k].m_nDirection;
    if (a == 0 && b == 0) return 0;
    if (a == 0 && b == 1) return 2;
    if (a == 1 && b == 1) return 1;
    conflicting = true;
    return 2;
}

// The pieces of one tendon Q at the bend's couplers, appended in order.
void CouplerCut(const CVnTendonItem& q, const CVnTendonWan& bend, std::vector<CVnTendonItem>& out,
                std::vector<CouplerWarning>& warnings) {
    const std::vector<LJQInfo>& couplers = bend.GetLJQInfo();
    const std::size_t n = couplers.size();
    const int tension = bend.GetTensionEnd();
    std::vector<CVnTendonItem> pieces(n + 1, q);
    int firstBothEnds = -1;
    for (std::size_t k = 0; k <= n; ++k) {
        CVnTendonItem& piece = pieces[k];
        piece.m_strStartLJQ = k == 0 ? CString() : couplers[k - 1].m_strName;
        piece.m_strEndLJQ = k == n ? CString() : couplers[k].m_strName;
        const CString startLabel = k == 0 ? CString("start") : couplers[k - 1].m_strRefLine;
        const CString endLabel = k == n ? CString("end") : couplers[k].m_strRefLine;
        for (CVnLayoutItem& layout : piece.Layout()) {
            CString name;
            name.Format("%s%s_%s-%s", layout.m_strName.GetString(), "@^", startLabel.GetString(), endLabel.GetString());
            layout.m_strName = name;
        }
        bool conflicting = false;
        if (tension == 0 || tension == 1) {
            piece.m_nPieceTensionType = tension;
        } else {
            piece.m_nPieceTensionType = CouplerBothEndsType(couplers, k, conflicting);
            if (conflicting) warnings.push_back({bend.GetName(), &couplers[k - 1], &couplers[k]});
        }
        if (piece.m_nPieceTensionType == 2 && firstBothEnds < 0) firstBothEnds = static_cast<int>(k);
    }
    const int count = static_cast<int>(n + 1);
    for (int j = 0; j < count; ++j) {
        CVnTendonItem& piece = pieces[static_cast<std::size_t>(j)];
        // The piece tensioned at both ends goes first, the others by their
        // distance from it; without one the last piece goes first.
        piece.m_nPieceIndex = firstBothEnds >= 0 ? std::abs(j - firstBothEnds) : count - 1 - j;
        piece.m_nPieceCount = count;
        out.push_back(std::move(piece));
    }
}

// Whether two lists of items are the same pieces of the same tendons.
bool CouplerSamePieces(const std::vector<CVnTendonItem>& a, const std::vector<CVnTendonItem>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const CVnTendonItem& x = a[i];
        const CVnTendonItem& y = b[i];
        if (x.m_strLJQTag != y.m_strLJQTag || x.m_strStartLJQ != y.m_strStartLJQ || x.m_strEndLJQ != y.m_strEndLJQ ||
            x.m_nPieceTensionType != y.m_nPieceTensionType || x.m_nPieceIndex != y.m_nPieceIndex ||
            x.m_nPieceCount != y.m_nPieceCount || x.GetLayout().size() != y.GetLayout().size())
            return false;
        for (std::size_t k = 0; k < x.GetLayout().size(); ++k)
            if (x.GetLayout()[k].m_strName != y.GetLayout()[k].m_strName) return false;
    }
    return true;
}

}  // namespace

void CVnTendon::UpdateLJQSteelIns() {
    for (std::size_t position = 0; position < m_vecSWWan.size(); ++position) {
        const CVnTendonWan* bend = m_vecSWWan[position].get();
        if (!bend) continue;
        std::vector<CVnTendonItem> items;
        FindTendon(bend->GetName(), items);
        if (items.empty()) continue;
        const std::vector<LJQInfo>& couplers = bend->GetLJQInfo();
        // A bend without couplers leaves its group alone unless the group
        // holds pieces of couplers the bend no longer has.
        if (couplers.empty() && std::none_of(items.begin(), items.end(), CouplerIsPiece)) continue;
        std::vector<CVnTendonItem> result;
        std::vector<CouplerWarning> warnings;
        for (CVnTendonItem& q : CouplerJoinPieces(items)) {
            if (couplers.empty()) {
                result.push_back(std::move(q));
                continue;
            }
            q.m_strLJQTag.Format("%s#%d", q.GetSWName().GetString(), static_cast<int>(position));
            CouplerCut(q, *bend, result, warnings);
        }
        if (CouplerSamePieces(items, result)) continue;
        for (const CouplerWarning& warning : warnings)
            vn_print_info(hostlink::kMessageWarning, "钢束 %s 位于(%s,%g)和(%s,%g)的连接器的施工方向有误",
                          warning.bend.GetString(), warning.first->m_strRefLine.GetString(), warning.first->m_dOffset,
                          warning.second->m_strRefLine.GetString(), warning.second->m_dOffset);
        // Every piece is an instance of its own: ids of their own, or the
        // section records of the pieces of one tendon would overwrite one
        // another.
        for (CVnTendonItem& piece : result) piece.ReMallocIDs();
        const CString name = bend->GetName();
        ModifyTendon(name, name, result);
    }
}
