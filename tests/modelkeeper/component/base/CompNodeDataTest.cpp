// The stored forms of a component's node row: the weights a construction
// stage loads the node with survive the archive and the JSON document, and
// rows stored before they were kept still open.
#include <gtest/gtest.h>

#include "modelkeeper/component/base/VnCompNodeData.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "support/bytes/StoredForms.h"

namespace {

// A row with weights on it and a few other members around them, so that a
// weight read from the wrong place shows.
VnCompNodeData WeightedRow() {
    VnCompNodeData row;
    row.m_strPos = "12.5";
    row.m_sFeatureName = "吊点";
    row.m_dLeftBeta = 0.25;
    row.m_vecPolyPoint = {CDblPoint(1, 2)};
    row.m_ptAddGravity = CDblPoint(500, -20);
    row.m_vecAddGravity = {CDblPoint(1200, -5), CDblPoint(0, 0)};
    row.m_dClampWeight = -30;
    return row;
}

void ExpectWeights(const VnCompNodeData& row, const char* what) {
    EXPECT_EQ(row.m_ptAddGravity, CDblPoint(500, -20)) << what;
    EXPECT_EQ(row.m_vecAddGravity, (std::vector<CDblPoint>{CDblPoint(1200, -5), CDblPoint(0, 0)})) << what;
    EXPECT_EQ(row.m_dClampWeight, -30.0) << what;
}

TEST(CompNodeData, WeightsAreKeptByTheArchiveAndTheDocument) {
    VnCompNodeData row = WeightedRow();
    const VnCompNodeData loaded = stored_forms::ExpectStoredFormsKept(row);
    ExpectWeights(loaded, "archive");
    const VnCompNodeData read = stored_forms::ExpectJsonStable<VnCompNodeData>(stored_forms::JsonOf(row));
    ExpectWeights(read, "document");
    stored_forms::ExpectSameStoredForms(row, loaded);

    // A changed weight is a changed row: its loads differ.
    VnCompNodeData heavier = row;
    heavier.m_dClampWeight = -31;
    EXPECT_FALSE(heavier.IsDataSame(row));
    VnCompNodeData moved = row;
    moved.m_vecAddGravity[0].x = 1300;
    EXPECT_FALSE(moved.IsDataSame(row));

    // A document written before the weights were kept leaves them as they are.
    Json::Value older = stored_forms::JsonOf(row);
    for (const char* key : {"m_ptAddGravity", "m_vecAddGravity", "m_dClampWeight"}) older.removeMember(key);
    VnCompNodeData kept = row;
    kept.FromJsonValue(older);
    ExpectWeights(kept, "older document");
}

TEST(CompNodeData, RowsStoredBeforeTheWeightsOpenWithout) {
    VnCompNodeData row = WeightedRow();
    // The earlier form: version 6 and everything but the trailing weights.
    Bytes bytes = StoreBytes([&](CArchive& ar) { row.Serialize(ar); });
    const Bytes weights = StoreBytes(
        [&](CArchive& ar) { SerializeFields(ar, row.m_ptAddGravity, row.m_vecAddGravity, row.m_dClampWeight); });
    ASSERT_EQ(bytes[0], 7);
    bytes[0] = 6;
    bytes.resize(bytes.size() - weights.size());

    VnCompNodeData read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_sFeatureName, CString("吊点"));
    EXPECT_EQ(read.m_dLeftBeta, 0.25);
    EXPECT_EQ(read.m_vecPolyPoint, std::vector<CDblPoint>{CDblPoint(1, 2)});
    EXPECT_EQ(read.m_ptAddGravity, CDblPoint());
    EXPECT_TRUE(read.m_vecAddGravity.empty());
    EXPECT_EQ(read.m_dClampWeight, 0.0);
}

}  // namespace
