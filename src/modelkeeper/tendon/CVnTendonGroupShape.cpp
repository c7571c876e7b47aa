// The 3-D shapes of the tendon instances grouped by stretch batch, with
// the pieces of tendons joined by couplers.
#include <algorithm>

#include "modelkeeper/tendon/CVnTendon.h"

namespace {

using TendonShapeMap = std::map<CString, std::vector<OneTendonShape>>;

void TendonGroupInsert(TendonShapeMap& shapes, const CString& batch, std::vector<OneTendonShape> made) {
    const auto found = shapes.find(batch);
    if (found == shapes.end()) {
        shapes.emplace(batch, std::move(made));
        return;
    }
    for (const OneTendonShape& shape : made) shape.AppendWithUniqueName(found->second);
}

CString TendonGroupCutName(const CString& name) {
    const int at = name.Find("@^");
    return at < 0 ? name : name.Left(at);
}

// One tendon joined by couplers: its pieces in order, each an item.
struct TendonGroupRun {
    std::vector<const CVnTendonItem*> pieces;
};

// The pieces of one item follow one another, the first without a start
// coupler; a piece with a start coupler continues the run before it when
// both carry the same tag.
std::vector<TendonGroupRun> TendonGroupRuns(const std::vector<CVnTendonItem>& pieces) {
    std::vector<TendonGroupRun> runs;
    for (const CVnTendonItem& piece : pieces) {
        const bool continues = !runs.empty() && !piece.m_strStartLJQ.IsEmpty() &&
                               runs.back().pieces.back()->m_strLJQTag == piece.m_strLJQTag;
        if (!continues) runs.emplace_back();
        runs.back().pieces.push_back(&piece);
    }
    return runs;
}

SegTendonShape TendonGroupSegment(const CVnTendonItem& piece, const CVnLayoutItem& layout, int listA) {
    SegTendonShape segment;
    piece.GetOneTendonShape(layout.m_nInstanceID, segment.m_vecPoint, listA);
    segment.m_strName = layout.m_strName;
    segment.m_nTensionEnd = piece.m_nPieceTensionType;
    segment.m_nInstanceID = static_cast<int>(layout.m_nInstanceID);
    segment.m_nSegIndex = piece.m_nPieceIndex;
    piece.GetOneTendonFromCompStartDistance(layout.m_nInstanceID, segment.m_dStartX, segment.m_dEndX);
    return segment;
}

}  // namespace

OneTendonShape CVnTendon::MakeOneShape(const CVnTendonItem& item, const CVnLayoutItem& layout, int tensionType,
                                       int listA) const {
    OneTendonShape shape;
    shape.m_nInstanceID = static_cast<int>(layout.m_nInstanceID);
    shape.m_strName = layout.m_strName;
    if (shape.m_strName.IsEmpty())
        shape.m_strName.Format("%s_%d", item.GetSWName().GetString(), static_cast<int>(layout.m_nInstanceID));
    shape.m_strMatName = item.GetMatName();
    shape.m_nMatID = static_cast<int>(item.GetMatID());
    shape.m_strSWName = item.GetSWName();
    shape.m_nTendonCount = layout.m_nCatenation;
    CString batch;
    std::vector<double> values;
    item.GetStretchBatchName(batch, values);
    if (values.size() >= 2) shape.SetPatchName(batch, values);
    shape.m_nTensionType = tensionType;
    item.GetOneTendonShape(layout.m_nInstanceID, shape.m_vecPoints, listA);
    return shape;
}

void CVnTendon::GetAllTendonGroupShapeWithoutLJQ(const CVnTendonWan* bend, std::vector<CVnTendonItem> items,
                                                 TendonShapeMap& shapes, int listA) const {
    const int tensionType = bend ? bend->GetTensionEnd() : 0;
    for (const CVnTendonItem& item : items) {
        CString batch;
        std::vector<double> values;
        item.GetStretchBatchName(batch, values);
        std::vector<OneTendonShape> made;
        for (const CVnLayoutItem& layout : item.GetLayout()) made.push_back(MakeOneShape(item, layout, tensionType, listA));
        TendonGroupInsert(shapes, batch, std::move(made));
    }
}

void CVnTendon::GetAllTendonGroupShapeWithLJQ(const CVnTendonWan* bend, std::vector<CVnTendonItem> items,
                                              TendonShapeMap& shapes, int listA) const {
    const int tensionType = bend ? bend->GetTensionEnd() : 0;
    for (const TendonGroupRun& run : TendonGroupRuns(items)) {
        // The run's last piece stands for the joined tendon, its layout
        // names without the piece suffix the splitting gave them.
        CVnTendonItem merged = *run.pieces.back();
        for (CVnLayoutItem& layout : merged.Layout()) layout.m_strName = TendonGroupCutName(layout.m_strName);
        CString batch;
        std::vector<double> values;
        merged.GetStretchBatchName(batch, values);
        std::vector<OneTendonShape> made;
        const std::vector<CVnLayoutItem>& layouts = merged.GetLayout();
        for (std::size_t k = 0; k < layouts.size(); ++k) {
            OneTendonShape shape = MakeOneShape(merged, layouts[k], tensionType, listA);
            shape.m_vecPoints.clear();
            merged.GetOneTendonShape(kAllInstances, shape.m_vecPoints, listA);
            // Each layout keeps the pieces of its own place in every piece.
            for (const CVnTendonItem* piece : run.pieces)
                if (k < piece->GetLayout().size())
                    shape.m_vecSegments.push_back(TendonGroupSegment(*piece, piece->GetLayout()[k], listA));
            made.push_back(std::move(shape));
        }
        TendonGroupInsert(shapes, batch, std::move(made));
    }
}

void CVnTendon::GroupShapesOfTable(const CVnTendonWan* bend, const CVnTendonItemTable& table, TendonShapeMap& shapes,
                                   int listA) const {
    if (bend->GetLJQInfo().empty())
        GetAllTendonGroupShapeWithoutLJQ(bend, table.m_vecItems, shapes, listA);
    else
        GetAllTendonGroupShapeWithLJQ(bend, table.m_vecItems, shapes, listA);
}

void CVnTendon::GetAllTendonGroupShape(TendonShapeMap& shapes, int listA) const {
    shapes.clear();
    for (const auto& [group, table] : m_mapItemTable) {
        const CVnTendonWan* bend = table ? FindWan(group, 0) : nullptr;
        if (bend) GroupShapesOfTable(bend, *table, shapes, listA);
    }
}

void CVnTendon::GetTendonGroupShape(const CString& batch, std::vector<OneTendonShape>& out, int listA) const {
    out.clear();
    for (const auto& [group, table] : m_mapItemTable) {
        if (!table) continue;
        const CVnTendonWan* bend = FindWan(group, 0);
        const bool matches = std::any_of(table->m_vecItems.begin(), table->m_vecItems.end(),
                                         [&](const CVnTendonItem& item) { return item.MatchStretchBatchName(batch); });
        if (!bend || !matches) continue;
        TendonShapeMap shapes;
        GroupShapesOfTable(bend, *table, shapes, listA);
        const auto found = shapes.find(batch);
        if (found != shapes.end()) out.insert(out.end(), found->second.begin(), found->second.end());
    }
}

void CVnTendon::GetTendonGroupShapeByType(const CString& material, std::vector<OneTendonShape>& out,
                                          int listA) const {
    out.clear();
    for (const CVnTendonItem* item : GetTendon()) {
        if (!material.IsEmpty() && material != item->GetMatName()) continue;
        for (const CVnLayoutItem& layout : item->GetLayout()) {
            OneTendonShape shape = MakeOneShape(*item, layout, 0, listA);
            shape.m_vecPatch.clear();
            out.push_back(std::move(shape));
        }
    }
}
