// The report text of the live-load blocks and records, and the merges of
// the records kept in them.
#include <gtest/gtest.h>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/records/effects/AxisLoadMomentRes.h"
#include "resulthub/records/liveload/DLiveLoadDistribute.h"
#include "resulthub/records/liveload/LiveLoadResult.h"

namespace {

bool LiveReportHas(const CString& text, const char* piece) { return text.Find(piece) >= 0; }

TEST(LiveLoadRecordsReport, EndsAreLabelledBySideOnTheLeftAndPositionOnTheRight) {
    VnData::DPairs ends;
    EXPECT_TRUE(PrintedText([&] { ends.Print(); }).IsEmpty());
    ends.m_nRightNode = 12;
    CString text = PrintedText([&] { ends.Print(); });
    EXPECT_FALSE(LiveReportHas(text, "左"));
    EXPECT_TRUE(LiveReportHas(text, "<截面 位置=\"右\" NodeID=\"12\">\n"));
    ends.m_nLeftNode = 11;
    text = PrintedText([&] { ends.Print(); });
    EXPECT_LT(text.Find("<截面 Side=\"左\" NodeID=\"11\">\n"), text.Find("位置=\"右\""));
}

TEST(LiveLoadRecordsReport, ConcurrentRecordsNameTheirExtreme) {
    const struct {
        int component, maximum;
        const char* extreme;
    } rows[] = {{4, 1, "MAX_My"}, {0, 0, "MIN_N"}, {7, 1, "MAX_"}, {7, 0, "MIN_"}};
    for (const auto& row : rows) {
        VnData::ConcurrencyLiveLoadShear shear(2, row.component, row.maximum, 3);
        shear.m_dVL = 1.5;
        CString expected;
        expected.Format("\n<并发剪力 原单元=\"2\" 极值=\"%s\" 目标单元=\"3\" VL=\"1.5\" VR=\"0\"/>\n", row.extreme);
        EXPECT_EQ(PrintedText([&] { shear.Print(); }), expected) << row.extreme;
    }
    VnData::ConcurrencyLiveLoadAxialForce axial(2, 0, 3);
    axial.m_dNR = -4;
    EXPECT_EQ(PrintedText([&] { axial.Print(); }),
              "\n<并发轴力 原单元=\"2\" 极值=\"MIN\" 目标单元=\"3\" NL=\"0\" NR=\"-4\"/>\n");
}

TEST(LiveLoadRecordsReport, TheBlockPrintsOnePartPerSelector) {
    VnData::LiveLoadResult result;
    (*result.GetEleForce(true, true, 4))[5].m_dValue[4] = 1250;
    (*result.GetEleSubSectForce(true, true, 4))[5].m_mapForce[0] = {1, 2, 3};
    (*result.GetNodeForce(false, 2))[5].m_nLeftNode = 21;
    result.m_vecConcurrencyShear.emplace_back(5, 4, 1, 6);
    result.m_vecConcurrencyAxialForce.emplace_back(5, 1, 6);
    result.AddLayerShearResult(5, false, true, true, {{1, 2.5}, {3, -1.0}});
    result.GetLayerShearLoad(true, false)[5][1] = 60;

    const CString forces = PrintedText([&] { result.Print(1); });
    EXPECT_TRUE(LiveReportHas(forces, "<截面 Side=\"左\">\n\n<MAX_FX>\n\n<总截面>\n\n</总截面>\n\n<子截面>\n"));
    EXPECT_TRUE(LiveReportHas(forces, "<MAX_MY>\n\n<总截面>\n\n<单元 单元ID号=\"5\">\n\n<x>0.000000</x>"));
    EXPECT_TRUE(LiveReportHas(forces, "<子截面>\n\n<单元 ID=\"5\">\n\n<子截面 ID=\"0\">\n\n<N>1.000000</N>"));
    EXPECT_TRUE(LiveReportHas(forces, "</MIN_MZ>\n\n</截面>\n"));
    EXPECT_FALSE(LiveReportHas(forces, "<MAX_FY>\n\n<总截面>\n\n</总截面>\n\n<子截面>"));  // Qy has no sub-sections
    EXPECT_TRUE(LiveReportHas(PrintedText([&] { result.Print(3); }),
                    "<MIN_FZ>\n\n<单元 ElementID=\"5\">\n\n<截面 Side=\"左\" NodeID=\"21\">"));
    EXPECT_FALSE(LiveReportHas(PrintedText([&] { result.Print(2); }), "ElementID"));
    EXPECT_TRUE(LiveReportHas(PrintedText([&] { result.Print(5); }), "<并发剪力 原单元=\"5\""));
    EXPECT_TRUE(LiveReportHas(PrintedText([&] { result.Print(8); }), "<并发轴力 原单元=\"5\""));
    const CString layers = PrintedText([&] { result.Print(6); });
    EXPECT_TRUE(LiveReportHas(layers, "<节点>\n\n<Min>\n\n<Left>\n\n<Data 单元号=\"5\" 层间剪力=\"   1=2.5   3=-1\"/>\n"));
    EXPECT_TRUE(LiveReportHas(PrintedText([&] { result.Print(7); }),
                    "<Max>\n\n<Left>\n\n</Left>\n\n<Right>\n\n<Data 单元号=\"5\" 层间剪力=\"   1=60\"/>\n"));
    EXPECT_TRUE(PrintedText([&] { result.Print(9); }).IsEmpty());
    EXPECT_TRUE(PrintedText([&] { result.Print(); }).IsEmpty());
}

TEST(LiveLoadRecordsReport, ABodyPrintsTheExtremeOfItsSide) {
    VnData::AxisLoadMoment body;
    body.m_dMmax = 860;
    body.m_dMmin = -120;
    body.m_mapLayout[0][1].m_vecCentralLoad.push_back({4.5, 360});
    body.m_mapLayout[0][2];  // no loads: not printed
    body.m_mapLayout[1][3].m_vecDistributedLoad.push_back({0, 20, 10.5});
    for (const char* name : {"P1_L", "P1_l", "P1"}) {
        body.m_strName = name;
        const CString text = PrintedText([&] { body.Print(); });
        const bool toLeft = CString(name) == "P1_L";
        EXPECT_EQ(LiveReportHas(text, "<Max M=\"860\" >\n"), toLeft) << name;
        EXPECT_EQ(LiveReportHas(text, "<Min M=\"-120\">\n"), !toLeft) << name;
        EXPECT_EQ(LiveReportHas(text, "<LoadLine ID=\"1\" Forward=\"1\" Cof=\"0\" CaseID=\"0\">\n\n<集中荷载>\n\n<Load pos=\"4.5\" value=\"360\"/>"),
                  toLeft)
            << name;
        EXPECT_EQ(LiveReportHas(text, "<分布荷载>\n\n<Load x1=\"0\" x2=\"20\" value=\"10.5\"/>"), !toLeft) << name;
        EXPECT_FALSE(LiveReportHas(text, "LoadLine ID=\"2\"")) << name;
        EXPECT_FALSE(LiveReportHas(text, "支座并发力")) << name;
    }
    body.m_vecSupport.push_back({4, 12, 1, 300, -20});
    EXPECT_TRUE(LiveReportHas(PrintedText([&] { body.Print(); }),
                    "<支座并发力>\n\n<支座 Element=\"12\" Node=\"4\" Side=\"1\" FMax=\"300\" FMin=\"-20\"/>\n</支座并发力>\n"));
}

TEST(LiveLoadRecordsReport, AnEmptyLineStillPrintsItsGroups) {
    VnData::DLiveLoadDistribute distribute;
    distribute.m_mapElement[3].m_mapLoad[2].m_dReductionFactor = 0.67;
    EXPECT_EQ(PrintedText([&] { distribute.Print(); }),
              Printed({"<作用的荷载>", "<单元 ID=\"3\">\n", "<横向线 ID=\"2\">\n", "<result>0.000000</result>\n",
                       "<折减系数>0.670000</折减系数>\n", "<集中荷载>\n", "</集中荷载>", "<均布荷载>\n", "</均布荷载>",
                       "</横向线>\n", "</单元>\n", "</作用的荷载>\n"}));
    EXPECT_FALSE(distribute.Find(3)->m_mapLoad.at(2).IsValid());
    EXPECT_EQ(distribute.Find(4), nullptr);
}

VnData::AxisLoadMoment LiveReportBody(double maximum, double minimum, int layoutCase) {
    VnData::AxisLoadMoment body;
    body.m_dMmax = maximum;
    body.m_dMmin = minimum;
    body.m_mapLayout[0][1].m_nCaseID = layoutCase;
    body.m_mapLayout[0][1].m_vecCentralLoad.push_back({1, 100});
    body.m_mapLayout[1][1].m_nCaseID = layoutCase;
    return body;
}

TEST(LiveLoadRecordsReport, BodiesMergeByEnvelopeOrSuperposition) {
    VnData::AxisLoadMoment mine = LiveReportBody(100, -50, 1);
    mine.m_vecSupport = {{4, 12, 1, 300, -20}, {5, 13, 0, 200, -10}};
    VnData::AxisLoadMoment other = LiveReportBody(150, -40, 2);
    other.m_vecSupport = {{6, 14, 1, 330, -30}, {7, 15, 0, 210, -5}};
    VnData::AxisLoadMoment envelope = mine;
    envelope.Merge(other, false);
    EXPECT_EQ(envelope.m_dMmax, 150);
    EXPECT_EQ(envelope.m_dMmin, -50);
    EXPECT_EQ(envelope.m_mapLayout[0].at(1).m_nCaseID, 2);
    EXPECT_EQ(envelope.m_vecSupport[0], other.m_vecSupport[0]);  // the first support taken whole
    EXPECT_EQ(envelope.m_vecSupport[1], (VnData::SupportConForce{5, 13, 0, 210, -10}));

    VnData::AxisLoadMoment equal = mine;
    equal.Merge(LiveReportBody(100, -50, 3), false);
    EXPECT_EQ(equal, mine);

    // A larger maximum with no supports on the other side leaves the supports.
    VnData::AxisLoadMoment bare = mine;
    bare.Merge(LiveReportBody(150, -50, 2), false);
    EXPECT_EQ(bare.m_vecSupport, mine.m_vecSupport);
    EXPECT_EQ(bare.m_mapLayout[0].at(1).m_nCaseID, 2);

    VnData::AxisLoadMoment sum = mine;
    sum.Merge(other, true);
    EXPECT_EQ(sum.m_dMmax, 250);
    EXPECT_EQ(sum.m_dMmin, -90);
    EXPECT_EQ(sum.m_mapLayout[0].at(1).m_vecCentralLoad.size(), 2u);
    EXPECT_EQ(sum.m_vecSupport, mine.m_vecSupport);

    VnData::AxisLoadMomentRes block;
    VnData::AxisLoadMomentRes others;
    others.m_vecMoment = {other};
    block.Merge(others, true);  // an empty block takes a copy
    EXPECT_EQ(block.m_vecMoment, others.m_vecMoment);
    others.m_vecMoment.push_back(other);
    block.Merge(others, true);  // lengths differ: nothing
    EXPECT_EQ(block.m_vecMoment[0].m_dMmax, 150);
}

TEST(LiveLoadRecordsReport, SubSectionEnvelopeKeepsThisRecordOnATie) {
    VnData::SubSectForce mine{10, -5, 1};
    mine.MinMax({10, 99, 99}, true, 0);
    EXPECT_EQ(mine, (VnData::SubSectForce{10, -5, 1}));
    mine.MinMax({0, -8, 2}, false, 1);
    EXPECT_EQ(mine, (VnData::SubSectForce{0, -8, 2}));
    mine.MinMax({0, 0, 3}, true, 2);
    EXPECT_EQ(mine, (VnData::SubSectForce{0, 0, 3}));
}

}  // namespace
