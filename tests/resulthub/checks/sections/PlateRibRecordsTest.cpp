// The plate and rib records of folded-plate check sections: rib kinds,
// their copies and stored forms, and master plates taken from the model.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/TraceCapture.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"
#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/checks/sections/CVnFoldedPlateCheckSection.h"
#include "resulthub/checks/sections/VnMasterPlate.h"
#include "resulthub/checks/sections/VnRib.h"
#include "resulthub/checks/sections/VnSteelMate.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/bytes/GoldenFiles.h"
#include "support/CapturingSink.h"

namespace {

std::unique_ptr<Vn::VnRib> PlateRibRecordsRib(char shape, const char* name, unsigned type, int transverse) {
    std::unique_ptr<Vn::VnRib> rib = Vn::VnRib::CreatRibObject(shape);
    rib->m_strName = name;
    rib->m_nTypeID = type;
    rib->m_bTransverse = transverse;
    return rib;
}

// A stored rib read back into a fresh rib of its shape.
std::unique_ptr<Vn::VnRib> PlateRibRecordsRoundTrip(const Vn::VnRib& rib) {
    CVnBlockFile file;
    rib.Write(&file);
    CVnBlockFile stored(file.GetPayload());
    std::unique_ptr<Vn::VnRib> back = Vn::VnRib::CreatRibObject(rib.GetShapeType());
    EXPECT_TRUE(back->Read(&stored));
    EXPECT_EQ(stored.GetRemaining(), 0u);
    return back;
}

TEST(PlateRibRecords, ShapeCodesMakeTheirKindsAndNothingElse) {
    const struct {
        char shape;
        double thickness;  // of a rib with ts 12 and ts0 10
    } rows[] = {{'1', 12}, {'L', 11}, {'T', 11}, {'U', 12}};
    for (const auto& row : rows) {
        std::unique_ptr<Vn::VnRib> rib = Vn::VnRib::CreatRibObject(row.shape);
        ASSERT_NE(rib, nullptr) << row.shape;
        EXPECT_EQ(rib->GetShapeType(), row.shape);
        EXPECT_EQ(rib->m_nMatID, 1u);
        EXPECT_EQ(rib->m_bTransverse, 1);
        if (auto* plate = dynamic_cast<Vn::VnPlateRib*>(rib.get())) plate->m_ts = 12;
        if (auto* l = dynamic_cast<Vn::VnLShapeRib*>(rib.get())) l->m_ts = 12, l->m_ts0 = 10;
        if (auto* t = dynamic_cast<Vn::VnTShapeRib*>(rib.get())) t->m_ts = 12, t->m_ts0 = 10;
        if (auto* u = dynamic_cast<Vn::VnUShapeRib*>(rib.get())) u->m_ts = 12, u->m_bs = 10;
        EXPECT_EQ(rib->GetThickness(), row.thickness) << row.shape;
    }
    for (char other : {'0', 'l', 'X', '\0'}) EXPECT_EQ(Vn::VnRib::CreatRibObject(other), nullptr) << int(other);
}

TEST(PlateRibRecords, CloneKeepsTheShapeAndCopyTakesDimensionsOnlyFromItsKind) {
    Vn::VnLShapeRib l;
    l.m_nObjectID = 7;
    l.m_nTypeID = 2;
    l.m_nMatID = 3;
    l.m_strName = "L200";
    l.m_bSymmetric = 1;
    l.m_bTransverse = 0;
    l.m_bRigid = 1;
    l.m_hs = 200, l.m_ts = 12, l.m_bs0 = 90, l.m_ts0 = 10;
    l.m_bLeftDir = 0;
    const std::unique_ptr<Vn::VnRib> clone = l.Clone();
    const auto& cloned = dynamic_cast<const Vn::VnLShapeRib&>(*clone);
    EXPECT_EQ(cloned.m_bLeftDir, 0);
    EXPECT_EQ(cloned.m_bs0, 90);
    EXPECT_EQ(cloned.m_nObjectID, 7u);
    EXPECT_EQ(cloned.m_bSymmetric, 1);

    Vn::VnTShapeRib t;
    t.m_hs = 150, t.m_ts0 = 20;
    t.Copy(l);
    EXPECT_EQ(t.m_strName, "L200");
    EXPECT_EQ(t.m_nTypeID, 2u);
    EXPECT_EQ(t.m_nMatID, 3u);
    EXPECT_EQ(t.m_bRigid, 1);
    EXPECT_EQ(t.m_bTransverse, 0);
    EXPECT_EQ(t.m_hs, 150) << "an L rib is no T rib";
    EXPECT_EQ(t.m_ts0, 20);
}

TEST(PlateRibRecords, ARibWritesItsDimensionsBeforeItsCommonPart) {
    Vn::VnPlateRib rib;
    rib.m_hs = 200;
    rib.m_ts = 16;
    rib.m_nObjectID = 3;
    rib.m_nTypeID = 1;
    rib.m_nMatID = 2;
    rib.m_strName = "R1";
    rib.m_bTransverse = 0;
    EXPECT_EQ(BlockOf(rib),
              ByteBuilder().F64(200).F64(16).U32(3).U32(1).U32(2).BlockText("R1").Int32(0).Int32(0).bytes());

    Vn::VnLShapeRib l;
    l.m_hs = 1, l.m_ts = 2, l.m_bs0 = 3, l.m_ts0 = 4;
    l.m_bLeftDir = 0;
    l.m_bRigid = 1;
    EXPECT_EQ(BlockOf(l), ByteBuilder()
                              .F64s({1, 2, 3, 4})
                              .Int32(0)
                              .U32(0).U32(0).U32(1).BlockText("").Int32(1).Int32(1)
                              .bytes());
}

TEST(PlateRibRecords, EveryKindReadsBackButTheSymmetricFlag) {
    Vn::VnUShapeRib u;
    u.m_hs = 280, u.m_ts = 8, u.m_bs = 170, u.m_bs_top = 300;
    u.m_strName = "U肋";
    u.m_bSymmetric = 1;
    u.m_nObjectID = 9;
    const std::unique_ptr<Vn::VnRib> back = PlateRibRecordsRoundTrip(u);
    const auto& trough = dynamic_cast<const Vn::VnUShapeRib&>(*back);
    EXPECT_EQ(trough.m_bs_top, 300);
    EXPECT_EQ(trough.m_bs, 170);
    EXPECT_EQ(trough.m_strName, "U肋");
    EXPECT_EQ(trough.m_nObjectID, 9u);
    EXPECT_EQ(trough.m_bSymmetric, 0) << "placed ribs take it from their layouts";

    Vn::VnLShapeRib l;
    l.m_bLeftDir = 0;
    l.m_ts0 = 14;
    const std::unique_ptr<Vn::VnRib> lBack = PlateRibRecordsRoundTrip(l);
    EXPECT_EQ(dynamic_cast<const Vn::VnLShapeRib&>(*lBack).m_bLeftDir, 0);
    EXPECT_EQ(dynamic_cast<const Vn::VnLShapeRib&>(*lBack).m_ts0, 14);

    EXPECT_TRUE(CutsThatRead<Vn::VnTShapeRib>(BlockOf(Vn::VnTShapeRib())).empty());
}

TEST(PlateRibRecords, ModelRibsAreEvaluatedIntoTheirKinds) {
    CVND_LShapeRib l;
    l.m_strName = "角钢";
    l.m_bRigid = 1;
    l.m_hs.SetValue(200), l.m_ts.SetValue(12), l.m_bs0.SetValue(90), l.m_ts0.SetValue(10);
    const std::unique_ptr<Vn::VnRib> rib = Vn::VnRib::FromRib(l, nullptr);
    const auto& shaped = dynamic_cast<const Vn::VnLShapeRib&>(*rib);
    EXPECT_EQ(shaped.m_strName, "角钢");
    EXPECT_EQ(shaped.m_bRigid, 1);
    EXPECT_EQ(shaped.m_hs, 200);
    EXPECT_EQ(shaped.m_ts0, 10);

    CVND_UShapeRib u;
    u.m_bRigid = 1;
    u.m_hs.SetValue(280), u.m_ts.SetValue(8), u.m_bs.SetValue(170), u.m_bsTop.SetValue(300);
    const std::unique_ptr<Vn::VnRib> trough = Vn::VnRib::FromRib(u, nullptr);
    EXPECT_EQ(dynamic_cast<const Vn::VnUShapeRib&>(*trough).m_bs_top, 300);
    EXPECT_EQ(trough->m_bRigid, 0) << "a trough is never rigid";

    CVND_PlateRib plate;
    plate.m_hs.SetValue(160), plate.m_ts.SetValue(16);
    EXPECT_EQ(dynamic_cast<const Vn::VnPlateRib&>(*Vn::VnRib::FromRib(plate, nullptr)).m_ts, 16);
    EXPECT_EQ(Vn::VnRib::FromRib(CVND_Rib(), nullptr), nullptr);
}

TEST(PlateRibRecords, SteelMaterialsStoreTheirIdAndFiveValues) {
    Vn::VnSteelMate mate;
    mate.m_nMatID = 4;
    mate.m_dValue[0] = 345, mate.m_dValue[4] = 2.06e11;
    EXPECT_EQ(BlockOf(mate), ByteBuilder().U32(4).F64s({345, 0, 0, 0, 2.06e11}).bytes());
    Vn::VnSteelMate back;
    ASSERT_TRUE(ReadBlock(BlockOf(mate), back));
    EXPECT_EQ(back, mate);
}

// ---- master plates ----

// A plate of the model along (0, 0) → (1000, 0) with its geometry, and a
// section that knows the longitudinal rib "纵肋" (type 2) and the
// transverse rib "横肋" (type 6).
class MasterPlateFrom : public ::testing::Test {
protected:
    MasterPlateFrom() {
        m_plate.m_strName = "顶板";
        m_plate.m_nType = 0;
        m_plate.m_Thickness.SetValue(16);
        m_plate.m_nLongiRibStiffType = 2;
        m_plate.m_bStartConstrained = 1;
        m_plate.m_nAttribute2 = 7;
        m_plate.setStableReductionFactor(4);
        SetCurvePoints(m_geometry.m_MidLine, {CDblPoint(0, 0), CDblPoint(1000, 0)}, false);
        m_section.m_mapRibType[2] = PlateRibRecordsRib('L', "纵肋", 2, 0);
        m_section.m_mapRibType[6] = PlateRibRecordsRib('1', "横肋", 6, 1);
    }

    void AddLay(double position, const char* rib = "纵肋", int side = 0, int forward = 1) {
        CVND_RibLay lay;
        lay.m_Position.SetValue(position);
        lay.m_strRibName = rib;
        lay.m_nSide = side;
        lay.m_bForward = forward;
        m_plate.m_vecRibLay.push_back(lay);
    }

    void AddWidth(double start, double end) {
        CVND_PlateValidWidth width;
        width.m_dStart = start;
        width.m_dEnd = end;
        m_plate.m_vecValidWidth.push_back(width);
    }

    CVND_MasterPlate m_plate;
    MasterPlateGeometry m_geometry;
    CVnFoldedPlateCheckSection m_section;
    TraceCapture m_traces;
};

TEST_F(MasterPlateFrom, RibsAtTheEndsAndBetweenTakeKeysFromTheCounter) {
    AddLay(0);
    AddLay(500, "纵肋", 2, 0);
    AddLay(1000, "纵肋", 1);
    AddLay(1000.0001);
    AddLay(-0.5);
    AddLay(300, "横肋");  // a transverse type is no longitudinal rib
    Vn::VnMasterPlate plate;
    unsigned counter = 5;
    ASSERT_TRUE(plate.From(m_plate, &m_geometry, m_section, counter));
    EXPECT_EQ(counter, 8u);
    ASSERT_EQ(plate.m_mapLongRibLay.size(), 3u);
    const struct {
        int key;
        double position;
        int symmetric, left, direction;
    } rows[] = {{5, 0.0, 0, 1, 1}, {6, 0.5, 1, 0, 0}, {7, 1.0, 0, 0, 1}};
    for (const auto& row : rows) {
        const Vn::VnLongRibLayInfo& layout = plate.m_mapLongRibLay.at(row.key);
        EXPECT_EQ(layout.m_dPos, row.position) << row.key;
        EXPECT_EQ(layout.m_nTypeID, 2u) << row.key;
        EXPECT_EQ(layout.m_bSymmetric, row.symmetric) << row.key;
        EXPECT_EQ(layout.m_bLeftSide, row.left) << row.key;
        EXPECT_EQ(layout.m_nLDir, row.direction) << row.key;
    }
    EXPECT_EQ(plate.IsLeftSide(), 1);
    EXPECT_TRUE(m_traces.HasTrace("钢板[顶板]的纵向加劲肋相对位置=1"));
    EXPECT_TRUE(m_traces.HasTrace("钢板[顶板]的纵向加劲肋相对位置=-0.0005"));
    EXPECT_TRUE(m_traces.HasTrace("[顶板]纵向加劲肋的类型[横肋]未知"));

    EXPECT_EQ(plate.m_nType, Vn::VnMasterPlate::PLATE_TOP);
    EXPECT_EQ(plate.m_dThickness, 16);
    EXPECT_EQ(plate.m_nLongRibStiffType, 2);
    EXPECT_EQ(plate.m_bStartFixed, 1);
    EXPECT_EQ(plate.m_bEndFixed, 0);
    EXPECT_EQ(plate.m_nStableReduction, 4);
    EXPECT_EQ(plate.m_nPlateOption, 7);
    EXPECT_EQ(plate.GetLength(), 1000);
}

TEST_F(MasterPlateFrom, AMirroredGeometryPutsTheOtherFaceOnTheLeft) {
    for (int side : {0, 1, 2}) AddLay(100.0 * (side + 1), "纵肋", side);
    m_geometry.m_bMirrored = 1;
    Vn::VnMasterPlate plate;
    unsigned counter = 1;
    ASSERT_TRUE(plate.From(m_plate, &m_geometry, m_section, counter));
    EXPECT_EQ(plate.m_mapLongRibLay.at(1).m_bLeftSide, 0);
    EXPECT_EQ(plate.m_mapLongRibLay.at(2).m_bLeftSide, 1);
    EXPECT_EQ(plate.m_mapLongRibLay.at(3).m_bLeftSide, 0);
    EXPECT_EQ(plate.IsLeftSide(), 0);
}

TEST_F(MasterPlateFrom, EffectiveWidthsAreClampedAndAnEmptyRangeIsMarked) {
    AddWidth(-500, 300);
    AddWidth(1200, 1500);
    AddWidth(250, 1000);
    Vn::VnMasterPlate plate;
    unsigned counter = 1;
    ASSERT_TRUE(plate.From(m_plate, &m_geometry, m_section, counter));
    using Range = std::pair<double, double>;
    EXPECT_EQ(plate.m_vecValidWidth, (std::vector<Range>{{0, 0.3}, {-1, -1}, {0.25, 1}}));
    EXPECT_EQ(m_traces.TraceCount("[顶板]有效分布宽度=0"), 1u);
    EXPECT_EQ(counter, 1u);
    EXPECT_EQ(plate.IsLeftSide(), 0) << "no longitudinal ribs";
}

TEST_F(MasterPlateFrom, APlateOfNoLengthFailsWithAnError) {
    CapturingSink sink;
    Vn::VnMasterPlate plate;
    unsigned counter = 1;
    EXPECT_FALSE(plate.From(m_plate, nullptr, m_section, counter));
    SetCurvePoints(m_geometry.m_MidLine, {CDblPoint(5, 5), CDblPoint(5, 5)}, false);
    EXPECT_FALSE(plate.From(m_plate, &m_geometry, m_section, counter));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"钢结构截面母板[顶板]的总长度=0", "钢结构截面母板[顶板]的总长度=0"}));
}

TEST_F(MasterPlateFrom, PlacedRibsComeFromTheLayoutsThenTheTransverseRib) {
    AddLay(200, "纵肋", 2, 0);
    AddLay(800);
    Vn::VnMasterPlate plate;
    unsigned counter = 1;
    ASSERT_TRUE(plate.From(m_plate, &m_geometry, m_section, counter));
    Vn::VnTransRibLayInfo layout;
    layout.m_nRibTypeID = 6;
    layout.m_bBothSides = 1;
    m_section.m_mapTransRibLay[3] = layout;
    plate.m_nTransRibLayID = 3;
    plate.UpdateTranRibObjectID(counter);
    EXPECT_EQ(plate.m_nTransRibObjectID, 4u);
    EXPECT_EQ(counter, 4u);

    std::vector<std::unique_ptr<Vn::VnRib>> ribs;
    plate.RearrangeRib(m_section, ribs);
    ASSERT_EQ(ribs.size(), 3u);
    const auto& first = dynamic_cast<const Vn::VnLShapeRib&>(*ribs[0]);
    EXPECT_EQ(first.m_nObjectID, 1u);
    EXPECT_EQ(first.m_bSymmetric, 1);
    EXPECT_EQ(first.m_bLeftDir, 0);
    EXPECT_EQ(ribs[1]->m_nObjectID, 2u);
    EXPECT_EQ(dynamic_cast<const Vn::VnLShapeRib&>(*ribs[1]).m_bLeftDir, 1);
    EXPECT_EQ(ribs[2]->GetShapeType(), '1');
    EXPECT_EQ(ribs[2]->m_nObjectID, 4u);
    EXPECT_EQ(ribs[2]->m_bSymmetric, 1);

    // A layout naming no rib type leaves the plate without a transverse rib.
    m_section.m_mapTransRibLay[3].m_nRibTypeID = 0;
    EXPECT_EQ(plate.GetTranRibObject(m_section), nullptr);
    ribs.clear();
    plate.RearrangeRib(m_section, ribs);
    EXPECT_EQ(ribs.size(), 2u);
}

TEST(MasterPlateRecord, StoresFlagsAsAnArrayAndThePolylineCountAsAnInt) {
    Vn::VnMasterPlate plate;
    plate.m_strName = "腹板";
    plate.m_nID = 3;
    plate.m_nMatID = 2;
    plate.m_nType = Vn::VnMasterPlate::PLATE_WEB;
    plate.m_dThickness = 12;
    plate.m_nLongRibStiffType = 1;
    plate.m_bStartFixed = 1;
    plate.m_nTransRibLayID = 4;
    plate.m_nTransRibObjectID = 9;
    plate.m_vecValidWidth = {{0.1, 0.4}};
    plate.m_mapLongRibLay[5] = {0.5, 2, 1, 0, 1};
    plate.m_vecPolyLine = {{0, 0}, {0, 2000}};
    plate.m_nStableReduction = 2;
    plate.m_nPlateOption = 6;
    plate.m_bConstrained = 1;
    const Bytes expected = ByteBuilder()
                               .BlockText("腹板")
                               .U32(3).U32(2).Int32(3).F64(12).Int32(1)
                               .Int32(1).Int32(0)
                               .U32(4).U32(9)
                               .U64(1).F64s({0.1, 0.4})
                               .U64(1).Int32(5).F64(0.5).U32(2).Int32(1).Int32(0).Int32(1)
                               .Int32(2).F64s({0, 0, 0, 2000})
                               .Int32(2).Int32(6).Int32(1)
                               .bytes();
    EXPECT_EQ(BlockOf(plate), expected);
    Vn::VnMasterPlate back;
    back.m_vecPolyLine = {{9, 9}, {9, 9}, {9, 9}};
    ASSERT_TRUE(ReadBlock(expected, back));
    EXPECT_EQ(back, plate);
    EXPECT_TRUE(CutsThatRead<Vn::VnMasterPlate>(expected).empty());
}

TEST(MasterPlateRecord, PrintsItsTagsInOrder) {
    Vn::VnMasterPlate plate;
    plate.m_strName = "底板";
    plate.m_nType = Vn::VnMasterPlate::PLATE_BOTTOM;
    plate.m_dThickness = 14;
    plate.m_vecPolyLine = {{-2500, 0}};
    plate.m_vecValidWidth = {{0, 0.25}};
    plate.m_mapLongRibLay[2] = {0.5, 3, 0, 1, 0};
    CString text;
    {
        VnMsgFileDirect collect;
        plate.Print();
        text = VnMsgFileDirect::m_strOutputText;
    }
    const char* parts[] = {"<类型>底板</类型>",  "<名称>底板</名称>", "<厚度>14</厚度>", "<横向加劲肋布置>1</横向加劲肋布置>",
                           "<板件是否左侧布置>1</板件是否左侧布置>", "<X>-2500.000</X>", "<X2>0.250</X2>",
                           "<纵肋 ID=\"2\">", "<类型ID>3</类型ID>", "</纵向加劲肋>"};
    int at = 0;
    for (const char* part : parts) {
        const int found = text.Find(part, at);
        EXPECT_GE(found, at) << part;
        at = found < 0 ? at : found;
    }
    Vn::VnTransRibLayInfo layout;
    layout.m_bBothSides = 1;
    {
        VnMsgFileDirect collect;
        layout.Print();
        text = VnMsgFileDirect::m_strOutputText;
    }
    EXPECT_GE(text.Find("<区段长度>1.000</区段长度>"), 0);
    EXPECT_GE(text.Find("<双侧布置>是</双侧布置>"), 0);
}

// ---- The ribs' blocks against the files written before their fields were
// tables: result files written before must read back into the same ribs,
// and a block cut short must fail the block.

// The common part with values of its own for each kind (offset), none at
// its default; the symmetric flag is never stored and reads back as 0.
template <class Rib>
Rib GoldenRib(unsigned offset, const char* name) {
    Rib rib;
    rib.m_nObjectID = 40 + offset;
    rib.m_nTypeID = 50 + offset;
    rib.m_nMatID = 60 + offset;
    rib.m_strName = name;
    rib.m_bSymmetric = 1;
    rib.m_bTransverse = 0;
    rib.m_bRigid = 1;
    return rib;
}

template <class Rib>
void ExpectRibGolden(const char* name, const Rib& filled) {
    const Rib back = golden_files::ExpectResultBlockGolden(std::string("results-ribs/") + name + ".block", filled);
    {
        VnMsgFileDirect collect;
        filled.Print();
        golden_files::ExpectGoldenBytes(std::string("results-ribs/") + name + ".print",
                                        VnMsgFileDirect::m_strOutputText.GetString());
    }
    if (golden_files::Writing()) return;
    EXPECT_EQ(back.m_bSymmetric, 0) << name;
    // A clone holds every field, the symmetric flag too.
    const std::unique_ptr<Vn::VnRib> clone = filled.Clone();
    EXPECT_TRUE(BlockOf(dynamic_cast<const Rib&>(*clone)) == golden_files::Golden(std::string("results-ribs/") + name + ".block"))
        << name << ": the clone writes another block";
    EXPECT_EQ(clone->m_bSymmetric, 1) << name;
}

TEST(PlateRibRecordsGolden, EveryKindWritesAndReadsTheBlockKept) {
    auto plate = GoldenRib<Vn::VnPlateRib>(1, "板肋");
    plate.m_hs = 201.5, plate.m_ts = 17.25;
    ExpectRibGolden("plate", plate);

    auto l = GoldenRib<Vn::VnLShapeRib>(2, "L肋");
    l.m_hs = 302.5, l.m_ts = 13.25, l.m_bs0 = 91.75, l.m_ts0 = 11.5;
    l.m_bLeftDir = 0;
    ExpectRibGolden("l-shape", l);

    auto t = GoldenRib<Vn::VnTShapeRib>(3, "T肋");
    t.m_hs = 403.5, t.m_ts = 14.25, t.m_bs0 = 92.75, t.m_ts0 = 12.5;
    ExpectRibGolden("t-shape", t);

    auto u = GoldenRib<Vn::VnUShapeRib>(4, "U肋");
    u.m_hs = 284.5, u.m_ts = 8.25, u.m_bs = 171.75, u.m_bs_top = 303.5;
    ExpectRibGolden("u-shape", u);
}

}  // namespace
