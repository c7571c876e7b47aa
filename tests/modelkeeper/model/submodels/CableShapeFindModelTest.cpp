// The cable shape-finding model: its span and hanger operations, the span
// lookups, its stored and cached forms with their records of every version,
// and the columnar-pier model.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/model/submodels/CVNM_CableShapeFindModel.h"
#include "modelkeeper/model/submodels/CVNM_ColumnarPierModel.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

const CVNM_CableShapeFindModel::FurtherValues kNoFurther{};

// A model with nodes at the xs (the third value 1, the rest defaults).
void SetNodes(CVNM_CableShapeFindModel& model, const std::vector<double>& xs) {
    model.m_vecNode.clear();
    for (double x : xs) model.m_vecNode.emplace_back(x, 1.0);
}

std::vector<double> NodeXs(const CVNM_CableShapeFindModel& model) {
    std::vector<double> xs;
    for (const CVND_CSFNode& node : model.m_vecNode) xs.push_back(node.m_dX);
    return xs;
}

std::vector<int> SpanNumbers(const CVNM_CableShapeFindModel& model) {
    std::vector<int> spans;
    for (const CVND_CSFHanger& hanger : model.m_vecHanger) spans.push_back(hanger.m_nSpanNo);
    return spans;
}

CVND_CSFHanger Hanger(double x, int span) {
    CVND_CSFHanger hanger;
    hanger.m_dX = x;
    hanger.m_nSpanNo = span;
    return hanger;
}

TEST(CableShapeFindModel, DefaultsAndTheNameInItsBasicChild) {
    CVNM_CableShapeFindModel model;
    EXPECT_EQ(model.m_nSetting2, 6);
    EXPECT_EQ(model.m_nSetting1, 0);
    EXPECT_EQ(model.m_dValue1, 10.0);
    EXPECT_EQ(model.m_dModulus2, 205000.0);
    EXPECT_EQ(model.m_dUnitWeight1, 78.5);
    EXPECT_TRUE(model.m_bSwitch);
    EXPECT_EQ(model.GetN_Spans(), -1);
    model.SetName("主缆找形");
    EXPECT_EQ(model.GetChlid("m_Basic"), &model.m_Basic);
    EXPECT_EQ(model.m_Basic.GetName(), CString("主缆找形"));
    const CVND_CSFNode node;
    EXPECT_TRUE(node.m_bFlag);
    const CVND_CSFHanger hanger;
    EXPECT_FALSE(hanger.m_bFlag);
}

TEST(CableShapeFindModel, SpanNumbersFollowTheDirectionOfTheNodes) {
    struct Case {
        std::vector<double> nodes;
        double x;
        int span;
    };
    const Case cases[] = {
        {{0, 100, 250}, -5, -2},  {{0, 100, 250}, 0, 0},   {{0, 100, 250}, 100, 0}, {{0, 100, 250}, 100.5, 1},
        {{0, 100, 250}, 300, -3}, {{0, 100, 50}, 75, 0},   {{250, 100, 0}, 150, 0}, {{250, 100, 0}, 300, -2},
        {{250, 100, 0}, 50, 1},   {{250, 100, 0}, -1, -3}, {{5, 5, 5}, 5, -1},      {{0, 100, -5}, 50, -1},
        {{}, 50, 0},
    };
    for (const Case& row : cases) {
        CVNM_CableShapeFindModel model;
        SetNodes(model, row.nodes);
        SCOPED_TRACE(testing::PrintToString(row.nodes) + " at " + testing::PrintToString(row.x));
        EXPECT_EQ(model.GetSpanNo(row.x), row.span);
    }
}

TEST(CableShapeFindModel, CheckSpansComparesEveryNodeWithTheFirst) {
    const std::pair<std::vector<double>, int> cases[] = {
        {{}, 0}, {{7}, 0}, {{5, 5}, 0}, {{0, 100, 50}, 1}, {{0, 0, 10}, 1}, {{250, 100, 0}, -1}, {{0, 100, -5}, 0},
    };
    for (const auto& [nodes, direction] : cases) {
        CVNM_CableShapeFindModel model;
        SetNodes(model, nodes);
        EXPECT_EQ(model.CheckSpans(), direction) << testing::PrintToString(nodes);
    }
}

TEST(CableShapeFindModel, AddSpanStartsAnEmptyModelWithOneSpan) {
    CVNM_CableShapeFindModel model;
    const CVNM_CableShapeFindModel::FurtherValues further{1, 2, 3, 4, 5, 6};
    CVND_CSFNode* first = model.AddSpan(10, 2, 3, 4, false, further);
    ASSERT_EQ(model.m_vecNode.size(), 2u);
    EXPECT_EQ(first, &model.m_vecNode.front());
    EXPECT_EQ(model.GetN_Spans(), 1);
    for (const CVND_CSFNode& node : model.m_vecNode) {
        EXPECT_EQ(node.m_dX, 10.0);
        EXPECT_EQ(node.m_dValue4, 4.0);
        EXPECT_FALSE(node.m_bFlag);
        EXPECT_EQ(node.m_dFurther, further);
    }
    CVND_CSFNode* third = model.AddSpan(20, 0, 0, 0, true, kNoFurther);
    EXPECT_EQ(third, &model.m_vecNode.back());
    EXPECT_EQ(NodeXs(model), (std::vector<double>{10, 10, 20}));
    EXPECT_EQ(model.GetStartNode(1), &model.m_vecNode[1]);
    EXPECT_EQ(model.GetEndNode(1), third);
    EXPECT_EQ(model.GetStartNode(2), nullptr);
    EXPECT_EQ(model.GetEndNode(-1), nullptr);
}

TEST(CableShapeFindModel, ResizeSpansAppendsCopiesOrNodesOfZeros) {
    CVNM_CableShapeFindModel model;
    EXPECT_TRUE(model.resizeSpans(3));
    ASSERT_EQ(model.m_vecNode.size(), 4u);
    for (const CVND_CSFNode& node : model.m_vecNode) {
        EXPECT_EQ(node.m_dX, 0.0);
        EXPECT_EQ(node.m_dValue3, 0.0);
        EXPECT_TRUE(node.m_bFlag);
    }
    EXPECT_EQ(model.GetSpanNo(0), -1);
    EXPECT_FALSE(model.resizeSpans(3));
    EXPECT_FALSE(model.resizeSpans(2));

    SetNodes(model, {0, 100});
    EXPECT_TRUE(model.resizeSpans(3));
    EXPECT_EQ(NodeXs(model), (std::vector<double>{0, 100, 100, 100}));
    EXPECT_EQ(model.m_vecNode.back().m_dValue3, 1.0);
}

TEST(CableShapeFindModel, InsertSpanWithValuesPlacesTheNodeAndRenumbersTheHangers) {
    CVNM_CableShapeFindModel model;
    SetNodes(model, {0, 100});
    model.m_vecHanger = {Hanger(150, 9)};
    CVND_CSFNode* inserted = model.InsertSpan(1, 200, 0, 0, 0, true, kNoFurther);
    EXPECT_EQ(inserted, &model.m_vecNode[1]);
    EXPECT_EQ(NodeXs(model), (std::vector<double>{0, 200, 100}));
    // Both other nodes lie after the first: the hanger is in span 0.
    EXPECT_EQ(SpanNumbers(model), std::vector<int>{0});

    SetNodes(model, {0, 100});
    inserted = model.InsertSpan(2, 200, 0, 0, 0, true, kNoFurther);
    EXPECT_EQ(inserted, &model.m_vecNode.back());
    EXPECT_EQ(NodeXs(model), (std::vector<double>{0, 100, 200}));
    EXPECT_EQ(SpanNumbers(model), std::vector<int>{1});

    CVNM_CableShapeFindModel empty;
    EXPECT_EQ(empty.InsertSpan(-1, 5, 0, 0, 0, true, kNoFurther), nullptr);
    EXPECT_EQ(empty.InsertSpan(1, 5, 0, 0, 0, true, kNoFurther), nullptr);
    EXPECT_TRUE(empty.m_vecNode.empty());
    EXPECT_NE(empty.InsertSpan(0, 5, 0, 0, 0, true, kNoFurther), nullptr);
    EXPECT_EQ(NodeXs(empty), std::vector<double>{5});
}

TEST(CableShapeFindModel, InsertSpanCopiesANeighbour) {
    CVNM_CableShapeFindModel model;
    SetNodes(model, {0});
    EXPECT_EQ(model.InsertSpan(0), nullptr);
    const std::pair<int, std::vector<double>> cases[] = {
        {0, {0, 0, 100, 250}}, {1, {0, 100, 100, 250}}, {2, {0, 100, 250, 250}}, {3, {0, 100, 250, 250}}};
    for (const auto& [index, xs] : cases) {
        SetNodes(model, {0, 100, 250});
        model.m_vecHanger = {Hanger(50, 0)};
        ASSERT_NE(model.InsertSpan(index), nullptr) << index;
        EXPECT_EQ(NodeXs(model), xs) << index;
        // A copy at the front adds a span of no length before the hanger.
        EXPECT_EQ(SpanNumbers(model), std::vector<int>{index == 0 ? 1 : 0}) << index;
    }
    EXPECT_EQ(model.InsertSpan(-1), nullptr);
}

TEST(CableShapeFindModel, EraseSpanRemovesItsEndNodeAndRenumbersTheHangers) {
    CVNM_CableShapeFindModel model;
    SetNodes(model, {0, 100, 250});
    model.m_vecHanger = {Hanger(50, 0), Hanger(200, 1)};
    for (int outside : {-1, 2}) EXPECT_FALSE(model.eraseSpan(outside)) << outside;
    EXPECT_TRUE(model.eraseSpan(0));
    EXPECT_EQ(NodeXs(model), (std::vector<double>{0, 250}));
    EXPECT_EQ(SpanNumbers(model), (std::vector<int>{0, 0}));
    EXPECT_FALSE(model.eraseHanger(2));
    EXPECT_TRUE(model.eraseHanger(0));
    EXPECT_EQ(model.m_vecHanger.size(), 1u);
    EXPECT_EQ(model.m_vecHanger[0].m_dX, 200.0);
}

TEST(CableShapeFindModel, HangersTakeTheSpanOfTheirPosition) {
    CVNM_CableShapeFindModel model;
    SetNodes(model, {0, 100, 250});
    model.AddHanger(150, 2, 3, 4, 5, 6, 8, true, 0);
    model.AddHanger(50, 0, 0, 0, 0, 0, 0, false, 7);
    EXPECT_EQ(SpanNumbers(model), (std::vector<int>{1, 7}));
    const CVND_CSFHanger& first = model.m_vecHanger[0];
    EXPECT_EQ(first.m_dValue6, 6.0);
    EXPECT_EQ(first.m_dValue7, 0.0);
    EXPECT_EQ(first.m_dValue8, 8.0);
    EXPECT_TRUE(first.m_bFlag);

    model.InsertHanger(1, 20, 0, 0, 0, 0, 0, 0, false);
    model.InsertHanger(-1, 300, 0, 0, 0, 0, 0, 0, false);
    model.InsertHanger(9, 260, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(SpanNumbers(model), (std::vector<int>{1, 0, 7, -3, -3}));
    EXPECT_TRUE(model.UpdateHangerLocal());
    EXPECT_EQ(SpanNumbers(model), (std::vector<int>{1, 0, 0, -3, -3}));
    const CVND_CSFHanger hanger(120, 5, 6, 8, &model);
    EXPECT_EQ(hanger.m_nSpanNo, 1);
    EXPECT_EQ(CVND_CSFHanger(120, 5, 6, 8, nullptr).m_nSpanNo, 0);
    CVNM_CableShapeFindModel empty;
    EXPECT_FALSE(empty.UpdateHangerLocal());
}

TEST(CableShapeFindModel, InsertHangerWithoutValuesCopiesThePreviousOne) {
    CVNM_CableShapeFindModel model;
    SetNodes(model, {0, 100});
    CVND_CSFHanger source = Hanger(40, 0);
    source.m_dValue7 = 7;
    source.m_dValue8 = 8;
    source.m_bFlag = true;
    model.m_vecHanger = {source};
    CVND_CSFHanger* copy = model.InsertHanger(1);
    ASSERT_EQ(copy, &model.m_vecHanger[1]);
    EXPECT_EQ(copy->m_dX, 40.0);
    EXPECT_EQ(copy->m_dValue8, 8.0);
    EXPECT_EQ(copy->m_dValue7, 0.0);
    EXPECT_TRUE(copy->m_bFlag);
    CVND_CSFHanger* front = model.InsertHanger(0);
    EXPECT_EQ(front, &model.m_vecHanger[0]);
    EXPECT_EQ(front->m_dX, 0.0);
    EXPECT_NE(model.InsertHanger(-1), nullptr);
    EXPECT_EQ(model.m_vecHanger.size(), 4u);
    EXPECT_EQ(model.InsertHanger(6), nullptr);
    EXPECT_EQ(model.m_vecHanger.size(), 4u);
}

TEST(CableShapeFindModel, ResizeHangersAppendsCopiesOfTheLast) {
    CVNM_CableShapeFindModel model;
    SetNodes(model, {0, 100, 250});
    EXPECT_TRUE(model.resizeHangers(1));
    EXPECT_EQ(model.m_vecHanger[0].m_dX, 0.0);
    CVND_CSFHanger& last = model.m_vecHanger[0];
    last.m_dX = 150;
    last.m_dValue7 = 7;
    last.m_nSpanNo = 0;
    EXPECT_TRUE(model.resizeHangers(3));
    ASSERT_EQ(model.m_vecHanger.size(), 3u);
    EXPECT_EQ(model.m_vecHanger[2].m_dX, 150.0);
    EXPECT_EQ(model.m_vecHanger[2].m_dValue7, 0.0);
    EXPECT_EQ(SpanNumbers(model), (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(model.resizeHangers(3));
}

// A model with every member away from its default.
void FillModel(CVNM_CableShapeFindModel& model) {
    model.SetName("找形");
    model.m_nSetting1 = 3;
    model.m_nSetting2 = 9;
    model.m_dValue1 = 12.5;
    model.m_dModulus1 = 195000;
    model.m_dModulus2 = 200000;
    model.m_dUnitWeight1 = 80;
    model.m_dUnitWeight2 = 81;
    model.m_bSwitch = false;
    model.AddSpan(0, 1, 2, 3, false, {1, 2, 3, 4, 5, 6});
    model.m_vecNode[1].m_dX = 300;
    model.AddHanger(100, 2, 3, 4, 5, 6, 8, true, 0);
    model.m_vecHanger[0].m_dValue7 = 7;
    CVND_CSFShape shape;
    shape.m_dLead = 1;
    shape.m_dStored = {2, 3, 4};
    shape.m_dFurther = {5, 6, 7};
    model.m_vecShape = {shape};
}

Bytes NodeV3(double x) {
    return ByteBuilder().Int32(3).F64s({x, 1, 2, 3}).U8(0).F64s({1, 2, 3, 4, 5, 6});
}

TEST(CableShapeFindModel, StoresVersionFourWithItsRecords) {
    CVNM_CableShapeFindModel model;
    FillModel(model);
    const Bytes expected = ByteBuilder()
                               .ObjectHeader()
                               .Int32(4)
                               .ObjectHeader()
                               .Int32(1)
                               .Text("找形")
                               .F64s({12.5, 195000, 200000})
                               .Int32(3)
                               .F64s({80, 81})
                               .Int32(2)
                               .Append(NodeV3(0))
                               .Append(NodeV3(300))
                               .Int32(1)
                               .Int32(4)
                               .F64s({100, 2, 3, 4, 5, 6, 7, 8})
                               .U8(1)
                               .Int32(0)
                               .U8(0)
                               .Int32(9);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { model.Serialize(ar); });
    EXPECT_EQ(bytes, expected);

    CVNM_CableShapeFindModel read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetName(), CString("找形"));
    EXPECT_EQ(read.m_nSetting2, 9);
    EXPECT_EQ(read.m_dUnitWeight2, 81.0);
    EXPECT_FALSE(read.m_bSwitch);
    EXPECT_EQ(NodeXs(read), (std::vector<double>{0, 300}));
    EXPECT_EQ(read.m_vecNode[1].m_dFurther[5], 6.0);
    ASSERT_EQ(read.m_vecHanger.size(), 1u);
    EXPECT_EQ(read.m_vecHanger[0].m_dValue7, 7.0);
    EXPECT_TRUE(read.m_vecShape.empty());
}

TEST(CableShapeFindModel, OlderVersionsLeaveLaterMembersAtTheirDefaults) {
    for (int version = 1; version <= 3; ++version) {
        SCOPED_TRACE(version);
        ByteBuilder bytes;
        bytes.ObjectHeader().Int32(version).ObjectHeader().Int32(1).Text("旧").F64s({12.5, 1, 2}).Int32(3);
        if (version >= 2) bytes.F64s({80, 81});
        bytes.Int32(0).Int32(0);
        if (version >= 3) bytes.U8(0);
        CVNM_CableShapeFindModel read;
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
        EXPECT_EQ(read.GetName(), CString("旧"));
        EXPECT_EQ(read.m_nSetting1, 3);
        EXPECT_EQ(read.m_dUnitWeight2, version >= 2 ? 81.0 : 78.5);
        EXPECT_EQ(read.m_bSwitch, version < 3);
        EXPECT_EQ(read.m_nSetting2, 6);
    }
}

TEST(CableShapeFindModel, UnknownVersionsAndDamagedCountsRaiseTheArchiveError) {
    const ByteBuilder head = ByteBuilder().ObjectHeader();
    CVNM_CableShapeFindModel model;
    for (int version : {0, 5, -1}) {
        EXPECT_TRUE(RaisesArchiveError(ByteBuilder(head).Int32(version).Append(ByteBuilder().ObjectHeader()),
                                       [&](CArchive& ar) { model.Serialize(ar); }))
            << version;
    }
    const Bytes damagedCount = ByteBuilder(head).Int32(4).ObjectHeader().Int32(1).Text("x").F64s({1, 2, 3}).Int32(0)
                                   .F64s({1, 2}).Int32(1000001);
    EXPECT_TRUE(RaisesArchiveError(damagedCount, [&](CArchive& ar) { model.Serialize(ar); }));
    CVND_CSFNode node;
    CVND_CSFHanger hanger;
    CVND_CSFShape shape;
    for (int version : {0, 4}) EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(version).F64s({1, 2, 3, 4}),
                                                              [&](CArchive& ar) { node.Serialize(ar); }));
    for (int version : {0, 5}) EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(version).F64s({1, 2, 3, 4}),
                                                              [&](CArchive& ar) { hanger.Serialize(ar); }));
    for (int version : {0, 2}) EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(version).F64s({1, 2, 3}),
                                                              [&](CArchive& ar) { shape.Serialize(ar); }));
}

TEST(CableShapeFindModel, NodesOfEveryVersionRead) {
    struct Case {
        Bytes bytes;
        double value2, value3, value4;
        bool flag;
        double lastFurther;
    };
    const Case cases[] = {
        {ByteBuilder().Int32(1).F64s({10, 3}), 0, 3, 0, true, 0},
        {ByteBuilder().Int32(2).F64s({10, 2, 3, 4}), 2, 3, 4, true, 0},
        {ByteBuilder().Int32(3).F64s({10, 2, 3, 4}).U8(2).F64s({1, 2, 3, 4, 5, 6}), 2, 3, 4, true, 6},
        {ByteBuilder().Int32(3).F64s({10, 2, 3, 4}).U8(0).F64s({1, 2, 3, 4, 5, 6}), 2, 3, 4, false, 6},
    };
    for (const Case& row : cases) {
        CVND_CSFNode node;
        node.m_dValue2 = 99;
        node.m_dFurther[5] = 99;
        EXPECT_EQ(LoadBytes(row.bytes, [&](CArchive& ar) { node.Serialize(ar); }), 0u);
        EXPECT_EQ(node.m_dX, 10.0);
        EXPECT_EQ(node.m_dValue2, row.value2);
        EXPECT_EQ(node.m_dValue3, row.value3);
        EXPECT_EQ(node.m_dValue4, row.value4);
        EXPECT_EQ(node.m_bFlag, row.flag);
        EXPECT_EQ(node.m_dFurther[5], row.lastFurther);
    }
}

TEST(CableShapeFindModel, HangersOfEveryVersionRead) {
    struct Case {
        Bytes bytes;
        std::vector<double> values;  // the first to the eighth
        bool flag;
    };
    const Case cases[] = {
        {ByteBuilder().Int32(1).F64s({10, 99, 5, 6, 8}).Int32(2), {10, 0, 0, 0, 5, 6, 0, 8}, false},
        {ByteBuilder().Int32(2).F64s({10, 2, 3, 4, 99, 5, 6, 8}).U8(1).Int32(2), {10, 2, 3, 4, 5, 6, 0, 8}, true},
        {ByteBuilder().Int32(3).F64s({10, 2, 3, 4, 5, 6, 8}).U8(1).Int32(2), {10, 2, 3, 4, 5, 6, 0, 8}, true},
        {ByteBuilder().Int32(4).F64s({10, 2, 3, 4, 5, 6, 7, 8}).U8(1).Int32(2), {10, 2, 3, 4, 5, 6, 7, 8}, true},
    };
    for (const Case& row : cases) {
        CVND_CSFHanger hanger;
        hanger.m_dValue2 = 99;
        hanger.m_dValue7 = 99;
        hanger.m_bFlag = true;
        EXPECT_EQ(LoadBytes(row.bytes, [&](CArchive& ar) { hanger.Serialize(ar); }), 0u);
        const std::vector<double> values{hanger.m_dX,     hanger.m_dValue2, hanger.m_dValue3, hanger.m_dValue4,
                                         hanger.m_dValue5, hanger.m_dValue6, hanger.m_dValue7, hanger.m_dValue8};
        EXPECT_EQ(values, row.values);
        EXPECT_EQ(hanger.m_bFlag, row.flag);
        EXPECT_EQ(hanger.m_nSpanNo, 2);
    }
}

TEST(CableShapeFindModel, CachesItsShapePoints) {
    CVNM_CableShapeFindModel model;
    FillModel(model);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { model.SerializeCacheData(ar); });
    EXPECT_EQ(bytes, ByteBuilder().Int32(1).Int32(1).Int32(1).Int32(1).F64s({2, 3, 4}).bytes());
    CVNM_CableShapeFindModel read;
    Bytes otherVersion = bytes;
    otherVersion.replace(4, 4, ByteBuilder().Int32(8).bytes());
    // A later version cannot be read on: the archive's error.
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(otherVersion, [&](CArchive& ar) { read.SerializeCacheData(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.SerializeCacheData(ar); }), 0u);
    ASSERT_EQ(read.m_vecShape.size(), 1u);
    EXPECT_EQ(read.m_vecShape[0].m_dStored, (std::array<double, 3>{2, 3, 4}));
    EXPECT_EQ(read.m_vecShape[0].m_dLead, 0.0);
}

TEST(CableShapeFindModel, CopiesAllButTheShapePointsOnlyFromItsOwnKind) {
    CVNM_CableShapeFindModel model;
    FillModel(model);
    model.set_id(4);
    CVNM_CableShapeFindModel copy;
    copy.Copy(model);
    EXPECT_EQ(copy.id(), 4u);
    EXPECT_EQ(copy.GetName(), CString("找形"));
    EXPECT_EQ(copy.m_nSetting1, 3);
    EXPECT_EQ(copy.m_nSetting2, 9);
    EXPECT_EQ(copy.m_dUnitWeight1, 80.0);
    EXPECT_FALSE(copy.m_bSwitch);
    EXPECT_EQ(NodeXs(copy), (std::vector<double>{0, 300}));
    EXPECT_EQ(copy.m_vecHanger.size(), 1u);
    EXPECT_TRUE(copy.m_vecShape.empty());

    CVNM_ColumnarPierModel pier;
    pier.SetName("墩");
    pier.set_id(7);
    copy.Copy(pier);
    EXPECT_EQ(copy.id(), 7u);
    EXPECT_EQ(copy.GetName(), CString("找形"));
}

TEST(ColumnarPierModel, StoresItsNameAndCopiesIt) {
    CVNM_ColumnarPierModel pier;
    pier.SetName("独柱墩");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { pier.Serialize(ar); });
    EXPECT_EQ(bytes, ByteBuilder().ObjectHeader().Int32(1).ObjectHeader().Int32(1).Text("独柱墩").bytes());
    Bytes otherVersion = bytes;
    otherVersion.replace(ByteBuilder().ObjectHeader().bytes().size(), 4, ByteBuilder().Int32(3).bytes());
    CVNM_ColumnarPierModel read;
    EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(otherVersion, [&](CArchive& ar) { read.Serialize(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetName(), CString("独柱墩"));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { pier.SerializeCacheData(ar); }), ByteBuilder().Int32(1).Int32(1).bytes());

    CVNM_ColumnarPierModel copy;
    copy.Copy(pier);
    EXPECT_EQ(copy.GetName(), CString("独柱墩"));
    std::unique_ptr<CVNMObject> clone(pier.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), CString("独柱墩"));
}

}  // namespace
