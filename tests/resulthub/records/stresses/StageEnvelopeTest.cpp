// The stage envelope: which stage and point keep each extreme, the bar and
// tendon queries, the stored form and the report text.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/SteelBarElasticStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::VnPointEnvelopStress;
using VnData::VnSubSectEnvelopStress;

enum PointKind { kTop, kBottom, kBar, kInner };

struct PointRow {
    const char* name;
    PointKind kind;
    int position;  // bar position, for bars
};

// Points 1.. of sub-section 1 in the order given.
CVnStressPointSection Section(std::initializer_list<PointRow> rows) {
    CVnStressPointSection section;
    section.SetPartCount(1);
    int id = 0;
    for (const PointRow& row : rows) {
        Vn::VnStressPoint point(++id, row.name, 1);
        point.m_nOption = row.kind == kTop ? 1 : 0;
        if (row.kind == kBar) {
            point.m_MatInfo.m_MatType = VND_MAT_BAR;
            point.EnableSteel(true);
            point.m_pSteelData->m_nBarFlag = static_cast<unsigned char>(row.position);
        } else {
            point.m_MatInfo.m_MatType = VND_MAT_CONCRETE;
            if (row.kind != kInner) point.EnableMain();
        }
        section.RegisterPoint(point);
        section.m_vecPoint.push_back(point);
    }
    return section;
}

// A single-case record of σx alone.
std::unique_ptr<VnData::VnPointElasticSingleStress> Single(double sigma) {
    auto record = std::make_unique<VnData::VnPointElasticSingleStress>();
    record->m_mapValue[1] = sigma;
    return record;
}

// The single-case point array of one end: σx by point id.
VnResultArray<VnData::VnPointElasticSingleStress> Points(int count, const std::map<int, double>& sigma) {
    VnResultArray<VnData::VnPointElasticSingleStress> points;
    points.Init(count);
    for (const auto& [id, value] : sigma) points.SetAt(id, Single(value).release());
    return points;
}

TEST(StageEnvelope, TheFirstStageKeepsATieAndAStrictlyBetterValueReplacesIt) {
    const CVnStressPointSection section = Section({{"T", kTop, 0}, {"B", kBottom, 0}});
    VnSubSectEnvelopStress sub;
    sub.Add(2, Single(5.0).get(), 1, &section);
    sub.Add(3, Single(5.0).get(), 1, &section);
    EXPECT_EQ(sub.m_mapMaxSigmaX.at(1), VnPointEnvelopStress(2, 5.0));
    EXPECT_EQ(sub.m_mapMinSigmaX.at(1), VnPointEnvelopStress(2, 5.0));
    EXPECT_EQ(sub.m_CharacterPoint[VnSubSectEnvelopStress::kTopMax], std::make_pair(1, VnPointEnvelopStress(2, 5.0)));
    sub.Add(4, Single(5.0000001).get(), 1, &section);
    EXPECT_EQ(sub.m_mapMaxSigmaX.at(1).m_nStage, 4) << "larger by any amount replaces";
    sub.Add(5, Single(-2.0).get(), 1, &section);
    EXPECT_EQ(sub.m_mapMinSigmaX.at(1), VnPointEnvelopStress(5, -2.0));

    // The bottom point ties the whole maximum: the top point keeps it.
    sub.Add(6, Single(5.0000001).get(), 2, &section);
    EXPECT_EQ(sub.m_CharacterPoint[VnSubSectEnvelopStress::kWholeMax].first, 1);
    EXPECT_EQ(sub.m_CharacterPoint[VnSubSectEnvelopStress::kBottomMax], std::make_pair(2, VnPointEnvelopStress(6, 5.0000001)));
    EXPECT_EQ(sub.m_CharacterPoint[VnSubSectEnvelopStress::kWholeMin], std::make_pair(1, VnPointEnvelopStress(5, -2.0)));
    // A null record adds nothing, a point id without stress point only its entries.
    sub.Add(7, nullptr, 1, &section);
    sub.Add(7, Single(99.0).get(), 3, &section);
    EXPECT_EQ(sub.m_mapMaxSigmaX.at(3), VnPointEnvelopStress(7, 99.0));
    EXPECT_EQ(sub.m_CharacterPoint[VnSubSectEnvelopStress::kWholeMax].first, 1);
}

TEST(StageEnvelope, FindsTheEdgesAndNamedPointsOfAPart) {
    const CVnStressPointSection section = Section({{"B1", kBottom, 0}, {"B2", kBottom, 0}});
    VnData::VnStageEnvelopStress block;
    VnData::VnSectEnvelopStress& left = block.m_mapComb["K"].m_mapElement[4].m_Left;
    left.Add(1, Points(2, {{1, 3.0}, {2, 8.0}}), &section, true, {});

    struct Row {
        const char* name;
        bool max;
        bool found;
        const char* named;  // the name after the query
        VnPointEnvelopStress value;
    };
    const Row rows[] = {
        {"TOP", true, false, "TOP", {}},  // no main point on the top edge
        {"BOT", true, true, "B2", {1, 8.0}},
        {"BOT", false, true, "B1", {1, 3.0}},
        {"ALL", true, true, "B2", {1, 8.0}},
        {"", false, true, "B1", {1, 3.0}},
        {"B1", true, true, "B1", {1, 3.0}},
        {"b1", true, false, "b1", {}},  // names compare exactly
        {"X", false, false, "X", {}},
    };
    for (const Row& row : rows) {
        CString name = row.name;
        VnPointEnvelopStress out;
        EXPECT_EQ(block.Find(&section, 4, "K", true, row.max, 1, name, out), row.found) << row.name;
        EXPECT_EQ(name, row.named) << row.name;
        EXPECT_EQ(out, row.value) << row.name;
    }
    CString name = "ALL";
    VnPointEnvelopStress out;
    EXPECT_FALSE(block.Find(&section, 4, "K", false, true, 1, name, out)) << "the right end holds nothing";
    EXPECT_FALSE(block.Find(&section, 4, "L", true, true, 1, name, out)) << "no such combination";
    EXPECT_FALSE(block.Find(&section, 5, "K", true, true, 1, name, out)) << "no such element";
    EXPECT_FALSE(block.Find(&section, 4, "K", true, true, 2, name, out)) << "no such part";
}

TEST(StageEnvelope, BarPositionsKeepTheirLowestStressAndPositionNineTheLowestOfAll) {
    const CVnStressPointSection section = Section({{"G1", kBar, 1}, {"G2", kBar, 2}, {"G3", kBar, 3}});
    VnData::VnStageEnvelopStress block;
    VnData::VnSectEnvelopStress& right = block.m_mapComb[""].m_mapElement[2].m_Right;
    right.Add(1, Points(3, {{1, -30.0}, {2, -20.0}, {3, -10.0}}), &section, false, {});
    right.Add(2, Points(3, {{2, -45.0}, {3, -5.0}}), &section, false, {});

    VnData::SteelBarElasticStress out;
    ASSERT_TRUE(block.FindSteelStress(2, "", false, 1, Vn::STEEL_POSITION_ANY, out));
    EXPECT_EQ(out.m_dStress, -45.0);
    EXPECT_EQ(out.m_nStage, 2);
    EXPECT_EQ(out.m_ePosition, static_cast<Vn::STEEL_POSITION>(2));
    ASSERT_TRUE(block.FindSteelStress(2, "", false, 1, static_cast<Vn::STEEL_POSITION>(3), out));
    EXPECT_EQ(out.m_dStress, -10.0);
    EXPECT_EQ(out.m_nStage, 1);
    EXPECT_EQ(out.m_ePosition, static_cast<Vn::STEEL_POSITION>(3));
    VnData::SteelBarElasticStress untouched;
    EXPECT_FALSE(block.FindSteelStress(2, "", false, 1, static_cast<Vn::STEEL_POSITION>(4), untouched));
    EXPECT_FALSE(block.FindSteelStress(2, "", true, 1, Vn::STEEL_POSITION_ANY, untouched));
    EXPECT_EQ(untouched.m_nStage, -1);
    // Bars govern no edge.
    EXPECT_EQ(right.m_mapSubSect.at(1).m_CharacterPoint[VnSubSectEnvelopStress::kWholeMin].first, 0);
}

TEST(StageEnvelope, CrackedValuesGoToMainPointsAndToBarsOnly) {
    const CVnStressPointSection section = Section({{"T", kTop, 0}, {"G", kBar, 1}, {"I", kInner, 0}});
    VnSubSectEnvelopStress sub;
    sub.AddCrack(3, 2.5, 1, &section);
    sub.AddCrack(3, -7.0, 2, &section);
    sub.AddCrack(3, -9.0, 3, &section);  // neither main point nor bar
    sub.AddCrack(3, -9.0, 0, &section);  // no stress point
    sub.AddCrack(3, -9.0, 4, &section);
    EXPECT_EQ(sub.m_mapMaxSigmaX, (std::map<int, VnPointEnvelopStress>{{1, {3, 2.5}}}));
    EXPECT_EQ(sub.m_mapMinSigmaX, (std::map<int, VnPointEnvelopStress>{{1, {3, 2.5}}}));
    EXPECT_EQ(sub.m_CharacterPoint[VnSubSectEnvelopStress::kTopMin], std::make_pair(1, VnPointEnvelopStress(3, 2.5)));
    EXPECT_EQ(sub.m_mapSteel, (std::map<int, VnPointEnvelopStress>{{1, {3, -7.0}}}));
}

TEST(StageEnvelope, TheTendonStressIsTheLowestMinimumByMoreThanOneHundredth) {
    struct End {
        unsigned element;
        bool left;
        int stage;
        double minimum;
    };
    struct Row {
        const char* title;
        std::vector<End> ends;
        int stage, element;
        double value;
    };
    const Row rows[] = {
        {"0.02 lower at a later element replaces", {{2, false, 1, -80.0}, {5, true, 4, -80.02}}, 4, -5, -80.02},
        {"0.005 lower does not", {{3, true, 1, -100.0}, {7, false, 2, -100.005}}, 1, -3, -100.0},
        {"both ends of one element tie: the left one", {{3, true, 1, -100.0}, {3, false, 2, -100.0}}, 1, -3, -100.0},
        {"no end holds it", {}, 0, 0, 0.0},
    };
    for (const Row& row : rows) {
        VnData::VnStructEnvelopStress structure;
        for (const End& end : row.ends) {
            VnData::VnElementEnvelopStress& element = structure.m_mapElement[end.element];
            (end.left ? element.m_Left : element.m_Right).m_mapMinTendon[11] = {end.stage, end.minimum};
        }
        int stage = 9;
        int element = 9;
        double value = 9.0;
        EXPECT_TRUE(structure.GetTendonStressMax(11, stage, element, value)) << row.title;
        EXPECT_EQ(stage, row.stage) << row.title;
        EXPECT_EQ(element, row.element) << row.title;
        EXPECT_EQ(value, row.value) << row.title;
    }
    // The single-case form takes each end's value as its tendon maximum and minimum.
    const CVnStressPointSection section = Section({{"T", kTop, 0}});
    VnData::VnSectEnvelopStress end;
    end.Add(1, Points(1, {}), &section, true, {{11, {-50.0, -60.0}}});
    end.Add(2, Points(1, {}), &section, true, {{11, {-40.0, -70.0}}});
    EXPECT_EQ(*end.GetTendonStress(11, true), VnPointEnvelopStress(2, -40.0));
    EXPECT_EQ(*end.GetTendonStress(11, false), VnPointEnvelopStress(1, -50.0));
    EXPECT_EQ(end.GetTendonStress(12, false), nullptr);
}

TEST(StageEnvelope, StoresEveryLevelReadsItBackAndKeepsWhatARereadLacks) {
    VnData::VnStageEnvelopStress block;
    VnData::VnSubSectEnvelopStress& sub = block.m_mapComb["K"].m_mapElement[4].m_Left.m_mapSubSect[1];
    sub.m_mapMaxSigmaX[2] = {3, 1.5};
    sub.m_CharacterPoint[VnSubSectEnvelopStress::kBottomMin] = {2, {3, -1.5}};
    sub.m_mapSteel[1] = {2, -9.0};
    block.m_mapComb["K"].m_mapElement[4].m_Right.m_mapMinTendon[7] = {1, -80.0};

    ByteBuilder expected;
    expected.U64(1).BlockText("K").U64(1).U32(4);
    expected.U64(1).Int32(1);                       // left end: one sub-section
    expected.U64(1).Int32(2).Int32(3).F64(1.5);     // maxima
    expected.U64(0);                                // minima
    for (int edge = 0; edge < 6; ++edge) {
        if (edge == VnSubSectEnvelopStress::kBottomMin) expected.Int32(2).Int32(3).F64(-1.5);
        else expected.Int32(0).Int32(-1).F64(0.0);
    }
    expected.U64(1).Int32(1).Int32(2).F64(-9.0);    // bars
    expected.U64(0).U64(0);                         // left tendons
    expected.U64(0).U64(0).U64(1).Int32(7).Int32(1).F64(-80.0);  // right end
    const Bytes bytes = BlockOf(block);
    EXPECT_EQ(bytes, Bytes(expected));

    VnData::VnStageEnvelopStress read;
    read.m_mapComb["Z"].m_mapElement[1];
    CVnBlockFile file = BlockFileOf(bytes);
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(read.m_mapComb.at("K"), block.m_mapComb.at("K"));
    EXPECT_EQ(read.m_mapComb.count("Z"), 1u) << "a second read keeps what it does not read";

    VnData::VnStageEnvelopStress cut;
    CVnBlockFile truncated = Truncated(bytes);
    cut.Read(&truncated);
    EXPECT_TRUE(truncated.IsFailed());
}

TEST(StageEnvelope, TheReportBreaksEdgeTagsBeforeTheBracketAndTheAccumulatedEntryIsBareAndLast) {
    VnData::VnStageEnvelopStress block;
    VnData::VnSubSectEnvelopStress& sub = block.m_mapComb[""].m_mapElement[4].m_Left.m_mapSubSect[1];
    sub.m_mapMaxSigmaX[2] = {3, 1.5};
    sub.m_CharacterPoint[VnSubSectEnvelopStress::kTopMax] = {2, {3, 1.5}};
    sub.m_mapSteel[1] = {2, -9.0};
    block.m_mapComb[""].m_mapElement[4].m_Right.m_mapMinTendon[7] = {1, -80.0};
    block.m_mapComb["K"].m_mapElement[9];  // after the accumulated entry: not printed
    EXPECT_EQ(PrintedText([&] { block.Print(); }),
              Printed({"<Element ID=\"4\">", "<左截面>\n", "<应力>\n", "<SubSect ID=\"1\">", "<具体点>\n",
                       "<MaxSigmaX>\n", "<Point 应力点=\"2\" 阶段号=\"3\" 应力值=\"1.50000E+00\"/>\n", "</MaxSigmaX>\n",
                       "<MinSigmaX>\n", "</MinSigmaX>\n", "</具体点>\n", "<特征点>\n", "<主材>\n", "<顶缘\n>",
                       "<最大应力 应力点=\"2\" 阶段号=\"3\" 应力值=\"1.50000E+00\"/>",
                       "<最小应力 应力点=\"0\" 阶段号=\"-1\" 应力值=\"0.00000E+00\"/>", "</顶缘\n>", "<底缘\n>",
                       "<最大应力 应力点=\"0\" 阶段号=\"-1\" 应力值=\"0.00000E+00\"/>",
                       "<最小应力 应力点=\"0\" 阶段号=\"-1\" 应力值=\"0.00000E+00\"/>", "</底缘\n>", "<全截面\n>",
                       "<最大应力 应力点=\"0\" 阶段号=\"-1\" 应力值=\"0.00000E+00\"/>",
                       "<最小应力 应力点=\"0\" 阶段号=\"-1\" 应力值=\"0.00000E+00\"/>", "</全截面\n>", "</主材>\n",
                       "<钢筋>\n", "<SteelPoint pos=\"1\" val=\"-9\" stage=\"2\"/>\n", "</钢筋>\n", "</特征点>\n",
                       "</SubSect>\n", "</应力>\n", "<钢束应力>\n", "<MAX>\n", "</MAX>\n", "<MIN>\n", "</MIN>\n",
                       "</钢束应力>\n", "</左截面>\n", "<右截面>\n", "<应力>\n", "</应力>\n", "<钢束应力>\n",
                       "<MAX>\n", "</MAX>\n", "<MIN>\n", "<Tendon ID=\"7\">", "<StageID>1</StageID>\n",
                       "<Value>-8.000000E+01</Value>\n", "</Tendon>\n", "</MIN>\n", "</钢束应力>\n", "</右截面>\n",
                       "</Element>\n"}));

    VnData::VnStageEnvelopStress named;
    named.m_mapComb["K"];
    EXPECT_EQ(PrintedText([&] { named.Print(); }), Printed({"<Comb Name=\"K\">", "</Comb>\n"}));
}

}  // namespace
