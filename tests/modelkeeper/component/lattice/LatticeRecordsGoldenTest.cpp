// The stored forms of the truss records (cable nodes, checking sections,
// branch pipes, layout items), against the files written by the code before
// their fields were tables: each record's archive and JSON document, what
// the readers make of part documents, and what each comparison tells apart.
#include <gtest/gtest.h>

#include "modelkeeper/component/lattice/CVND_CFTBranchPipeItem.h"
#include "modelkeeper/component/lattice/CVND_CFTLayoutItem.h"
#include "modelkeeper/component/lattice/CVND_CFTRecords.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectJsonGolden;

CVND_CFTCableNode GoldenCableNode() {
    CVND_CFTCableNode node;
    node.m_strNodeName = "吊点3";
    node.m_strBranchPipe = "支管B";
    node.m_nIndex = 4;
    node.m_dRatio = 0.375;
    return node;
}

CVND_CFTCheckingSectionItem GoldenCheckingItem() {
    CVND_CFTCheckingSectionItem item;
    item.m_vecPos = {0, 0.25, 0.5, 1};
    return item;
}

CVND_CFTBranchPipeItem GoldenBranchPipe() {
    CVND_CFTBranchPipeItem pipe;
    pipe.m_strName = "支管B";
    pipe.m_strStartEnd = "上弦";
    pipe.m_strEndEnd = "下弦";
    pipe.m_dRadius = 0.2735;
    pipe.m_dThickness = 0.016;
    pipe.m_nBranchType = 2;
    return pipe;
}

CVND_CFTLayoutItem GoldenLayoutItem() {
    CVND_CFTLayoutItem item;
    item.m_vecPos = {0.5, 12.25, 24};
    item.m_nPosType = 1;
    return item;
}

TEST(LatticeRecordsGolden, TrussItemsAsWrittenBefore) {
    CVND_CFTBranchPipeItem pipe = GoldenBranchPipe();
    ExpectArchiveGolden("componentrecords/cftbranchpipe.archive", pipe);
    ExpectJsonGolden("componentrecords/cftbranchpipe.json", pipe);
    CVND_CFTLayoutItem item = GoldenLayoutItem();
    ExpectArchiveGolden("componentrecords/cftlayoutitem.archive", item);
    ExpectJsonGolden("componentrecords/cftlayoutitem.json", item);
}

// A key the document lacks keeps its field; every field takes part in the
// comparison, the pipe's numbers within 1e-6 (0.016 + 5e-7 is the same,
// 0.016 + 2e-6 is not), the rest exactly.
TEST(LatticeRecordsGolden, TrussItemsReadAndCompareAsBefore) {
    CVND_CFTBranchPipeItem pipe = GoldenBranchPipe();
    Json::Value part;
    part["m_dRadius"] = 0.3;
    pipe.FromJsonValue(part);
    CVND_CFTBranchPipeItem expected = GoldenBranchPipe();
    expected.m_dRadius = 0.3;
    stored_forms::ExpectSameStoredForms(expected, pipe);
    CVND_CFTLayoutItem item = GoldenLayoutItem();
    item.FromJsonValue(Json::Value(Json::objectValue));
    stored_forms::ExpectSameStoredForms(GoldenLayoutItem(), item);

    const std::vector<std::function<void(CVND_CFTBranchPipeItem&)>> changes = {
        [](CVND_CFTBranchPipeItem& p) { p.m_strName = "支管C"; },
        [](CVND_CFTBranchPipeItem& p) { p.m_strStartEnd = "下弦"; },
        [](CVND_CFTBranchPipeItem& p) { p.m_strEndEnd = "上弦"; },
        [](CVND_CFTBranchPipeItem& p) { p.m_dRadius += 2e-6; },
        [](CVND_CFTBranchPipeItem& p) { p.m_dThickness += 2e-6; },
        [](CVND_CFTBranchPipeItem& p) { p.m_nBranchType = 1; }};
    for (std::size_t index = 0; index < changes.size(); ++index) {
        CVND_CFTBranchPipeItem other = GoldenBranchPipe();
        changes[index](other);
        EXPECT_FALSE(other.IsDataSame(GoldenBranchPipe())) << "change " << index;
    }
    CVND_CFTBranchPipeItem near = GoldenBranchPipe();
    near.m_dThickness += 5e-7;
    EXPECT_TRUE(near.IsDataSame(GoldenBranchPipe()));
    CVND_CFTLayoutItem otherType = GoldenLayoutItem();
    otherType.m_nPosType = 0;
    CVND_CFTLayoutItem otherPosition = GoldenLayoutItem();
    otherPosition.m_vecPos[1] += 1e-12;
    EXPECT_FALSE(otherType.IsDataSame(GoldenLayoutItem()));
    EXPECT_FALSE(otherPosition.IsDataSame(GoldenLayoutItem()));
    EXPECT_TRUE(GoldenLayoutItem().IsDataSame(GoldenLayoutItem()));
}

TEST(LatticeRecordsGolden, TrussRecordsAsWrittenBefore) {
    CVND_CFTCableNode node = GoldenCableNode();
    ExpectArchiveGolden("componentrecords/cftcablenode.archive", node);
    ExpectJsonGolden("componentrecords/cftcablenode.json", node);
    CVND_CFTCheckingSectionItem item = GoldenCheckingItem();
    ExpectArchiveGolden("componentrecords/cftcheckingitem.archive", item);
    ExpectJsonGolden("componentrecords/cftcheckingitem.json", item);
}

// A key the document lacks keeps its field; a value of the wrong type
// refuses the document and leaves the cable node as it was.
TEST(LatticeRecordsGolden, TrussRecordsReadPartDocumentsAsBefore) {
    CVND_CFTCableNode node = GoldenCableNode();
    Json::Value part;
    part["m_nIndex"] = 9;
    node.FromJsonValue(part);
    CVND_CFTCableNode expected = GoldenCableNode();
    expected.m_nIndex = 9;
    stored_forms::ExpectSameStoredForms(expected, node);
    Json::Value wrong;
    wrong["m_strNodeName"] = "吊点9";
    wrong["m_dRatio"] = "半";
    EXPECT_THROW(node.FromJsonValue(wrong), Json::LogicError);
    stored_forms::ExpectSameStoredForms(expected, node);
    CVND_CFTCheckingSectionItem item = GoldenCheckingItem();
    item.FromJsonValue(Json::Value(Json::objectValue));
    stored_forms::ExpectSameStoredForms(GoldenCheckingItem(), item);
}

// The ratio counts as the same within 1e-6 (0.375 + 5e-7 does, 0.375 +
// 2e-6 does not); texts, the index and the positions only exactly.
TEST(LatticeRecordsGolden, TrussRecordsComparisonsAsBefore) {
    const CVND_CFTCableNode node = GoldenCableNode();
    const std::vector<std::function<void(CVND_CFTCableNode&)>> changes = {
        [](CVND_CFTCableNode& n) { n.m_strNodeName = "吊点4"; },
        [](CVND_CFTCableNode& n) { n.m_strBranchPipe = "支管C"; },
        [](CVND_CFTCableNode& n) { n.m_nIndex = 5; },
        [](CVND_CFTCableNode& n) { n.m_dRatio += 2e-6; }};
    for (std::size_t index = 0; index < changes.size(); ++index) {
        CVND_CFTCableNode other = node;
        changes[index](other);
        EXPECT_FALSE(other.IsDataSame(node)) << "change " << index;
    }
    CVND_CFTCableNode near = node;
    near.m_dRatio += 5e-7;
    EXPECT_TRUE(near.IsDataSame(node));
    CVND_CFTCheckingSectionItem item = GoldenCheckingItem();
    item.m_vecPos[2] += 1e-12;
    EXPECT_FALSE(item.IsDataSame(GoldenCheckingItem()));
    EXPECT_TRUE(GoldenCheckingItem().IsDataSame(GoldenCheckingItem()));
}

}  // namespace
