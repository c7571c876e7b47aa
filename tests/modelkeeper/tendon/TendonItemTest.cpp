// Tendon items on the fixture girder (ten elements of 3,000): the records
// they install at the element ends, the inclined mark, the stretch batch,
// coupler cuts, merged items and the stored forms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/tendon/CVNM_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnTendonItem.h"
#include "modelkeeper/tendon/CVnTendonItemTable.h"
#include "platform/arcs/CQVCSLine2.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/CodeLibraryScope.h"
#include "support/models/ModelMaterials.h"
#include "support/models/SteelGirder.h"

namespace {

CVnTendonSegment ItemTestPoint(const char* across, double x, double y) {
    CVnTendonSegment segment;
    segment.m_strRefLine1 = across;
    segment.m_dOffset1 = x;
    segment.m_strRefLine2 = "底缘线";
    segment.m_dOffset2 = y;
    return segment;
}

const char* const kItemTestCodeWithPercent = "[规范]\nName=试验规范\nCalType=5\nBendDetectPercent=1\n";
const char* const kItemTestCodeWithout = "[规范]\nName=无百分比规范\nCalType=5\n";

// The girder with SW1 from (0, 600) down to (15000, 150) and up to
// (30000, 600), and the tendon material "15-7": 7 strands of "钢绞线",
// control stress 1395, over-tensioned by 3 %.
class ItemOnGirder : public ::testing::Test {
protected:
    void SetUp() override {
        steel_girder::AddMainGirder(m_model);
        model_materials::AddMaterial(m_model, "钢绞线", 40, VND_MAT_PRESTRESS, 195000);
        CVND_TendonMaterial material;
        material.set_id("15-7", 7);
        material.m_MatRef = NameIDStruc("钢绞线", 40);
        material.m_nStrandNum = 7;
        material.m_dOverTension = 3;
        m_model.m_TendonMaterial.m_vecMaterial.push_back(material);
        m_tendon.SetModel(&m_model);
        m_tendon.SetComponent("主梁");
        m_tendon.UpdateFrameRefLines();
        auto bend = std::make_unique<CVnTendonWan>();
        bend->SetName("SW1");
        bend->SetSegments({ItemTestPoint("左端线", 0, 600), ItemTestPoint("左端线", 15000, 150), ItemTestPoint("右端线", 0, 600)});
        bend->CalcTendonWanShapeSW(&m_tendon);
        bend->SetTensionEnd(0);
        m_tendon.m_vecSWWan.push_back(std::move(bend));
        m_item.SetModel(&m_model);
        m_item.SetSWName("SW1");
        m_item.SetMatName("15-7");
        m_item.SetStretchBatchName("B1,0.5");
        m_item.AddLay("PCL", -150, "N1", 1);
        m_item.AddLay("PCL", 150, "N2", 1);
    }

    std::vector<CVND_CompElement*> Elements() {
        std::vector<CVND_CompElement*> elements;
        m_tendon.GetCurComponentInfo().GetElementList(&m_model, elements);
        return elements;
    }

    // The records of the element's end: its start section's start list, or
    // its end section's end list.
    const std::vector<CVND_SubSectionTendon>& Records(const CVND_CompElement* element, bool atStart) {
        const CVND_SubSection* sub = element->GetSectionInst(atStart ? 1 : 0)->GetMainSubSection();
        return atStart ? sub->m_ThroughtTendons : sub->m_ThroughtTendons2;
    }

    void UseCode(const char* name) { m_model.m_SynModelGeneral.m_General.m_strCurCode = name; }

    void Install() { m_item.Install(&m_tendon, m_tendon.GetCurComponentInfo(), true); }

    // The item ends at the coupler "LJQ1" of SW1, that far from the left end
    // line.
    void UseEndCoupler(double offset) {
        LJQInfo coupler;
        coupler.m_strName = "LJQ1";
        coupler.m_strRefLine = "左端线";
        coupler.m_dOffset = offset;
        m_tendon.FindWan("SW1", 0)->SetLJQInfo({coupler});
        m_item.m_strEndLJQ = "LJQ1";
    }

    bool HasMessage(int kind, const CString& text) const {
        for (const auto& [k, t] : m_item.GetErrorMessage())
            if (k == kind && t == text) return true;
        return false;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVnTendon m_tendon;
    CVnTendonItem m_item;
};

TEST_F(ItemOnGirder, EveryElementEndHoldsARecordOfEachInstance) {
    CodeLibraryScope codes({kItemTestCodeWithPercent});
    UseCode("试验规范");
    Install();
    const std::vector<CVND_CompElement*> elements = Elements();
    ASSERT_EQ(elements.size(), 10u);
    for (const CVND_CompElement* element : elements) {
        EXPECT_EQ(Records(element, true).size(), 2u) << element->m_dLeftPos;
        EXPECT_EQ(Records(element, false).size(), 2u) << element->m_dRightPos;
    }
    EXPECT_EQ(m_item.GetThroughElements().size(), 10u);
    EXPECT_EQ(m_item.GetModifyFlag(), 0u);

    // x 6000: 600 - 450 * 6000 / 15000 = 420 high, 6000 * sqrt(1 + 0.03^2)
    // along; x 15000: the low point, 15000 * sqrt(1 + 0.03^2) along. With 1 %
    // the fall of 30 over the metre around 6000 is a bend, the level metre
    // around 15000 none.
    const struct {
        const CVND_CompElement* element;
        bool atStart;
        double height;
        double along;
        int inclined;
    } rows[] = {{elements[2], true, 420, 6002.699, 1}, {elements[1], false, 420, 6002.699, 1},
                {elements[5], true, 150, 15006.748, 0}, {elements[4], false, 150, 15006.748, 0}};
    for (const auto& row : rows) {
        const auto& records = Records(row.element, row.atStart);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].m_Point.x, -150);
        EXPECT_EQ(records[1].m_Point.x, 150);
        for (const CVND_SubSectionTendon& record : records) {
            EXPECT_NEAR(record.m_Point.y, row.height, 1e-6);
            EXPECT_NEAR(record.m_dTendonPos, row.along, 1e-3);
            EXPECT_EQ(record.m_nInclined, row.inclined) << row.along;
            EXPECT_NEAR(record.m_dOverStress, 1436.85, 1e-9);  // 1395 * 1.03
            EXPECT_EQ(record.m_nStrandCount, 7);
            EXPECT_EQ(record.m_nCount, 1);
            EXPECT_EQ(record.m_nTensionSide, 0);
            EXPECT_EQ(record.m_nMaterialID, 7);
            EXPECT_EQ(record.m_MatInfo.m_strName, CString("钢绞线"));
            EXPECT_EQ(record.m_MatInfo.m_MatType, VND_MAT_PRESTRESS);
            EXPECT_EQ(record.m_strTendonName, CString("SW1"));
            EXPECT_EQ(record.m_strTendonGroup, CString("B1,0.5"));
        }
    }
    EXPECT_TRUE(m_item.GetErrorMessage().empty());

    // The cache keeps the shapes and the elements passed.
    CVnTendonItem cached = m_item;
    const CVnTendonItem back =
        ArchiveRoundTrip<CVnTendonItem>(cached, [](CVnTendonItem& item, CArchive& ar) { item.SerializeCacheData(ar); });
    EXPECT_EQ(back.GetThroughElements(), m_item.GetThroughElements());
    ShapeData shape;
    EXPECT_TRUE(back.GetItemShapeData(m_item.GetLayout()[1].m_nInstanceID, shape));
}

// The girder's elements are numbered 1 to 10 from its start, 3,000 each: the
// pieces of a coupled tendon cut at 9,000 pass the first three, each once.
TEST_F(ItemOnGirder, TheElementsPassedAreNamedByTheirNumberAndComponent) {
    CodeLibraryScope codes({kItemTestCodeWithPercent});
    UseCode("试验规范");
    UseEndCoupler(9000);
    m_item.m_strLJQTag = "SW1#0";
    Install();
    const TendonThroughList piece{{1, "主梁"}, {2, "主梁"}, {3, "主梁"}};
    EXPECT_EQ(m_item.GetThroughElements(), piece);
    for (const CVnLayoutItem& layout : m_item.GetLayout()) {
        TendonThroughList passed;
        m_item.GetThroughElement(static_cast<int>(layout.m_nInstanceID), passed);
        EXPECT_EQ(passed, piece) << layout.m_strName.GetString();
    }
}

TEST_F(ItemOnGirder, ALayoutOfNoTendonsIsNotInstalled) {
    CodeLibraryScope codes({kItemTestCodeWithPercent});
    UseCode("试验规范");
    m_item.Layout()[1].m_nCatenation = 0;
    Install();
    for (const CVND_CompElement* element : Elements()) {
        ASSERT_EQ(Records(element, true).size(), 1u);
        EXPECT_EQ(Records(element, true)[0].m_Point.x, -150);
        EXPECT_EQ(Records(element, false).size(), 1u);
    }
}

TEST_F(ItemOnGirder, AnUnchangedItemInstallsItsCachedShapesAgain) {
    CodeLibraryScope codes({kItemTestCodeWithPercent});
    UseCode("试验规范");
    Install();
    // What the tendon object does on reinstalling only what was edited: new
    // ids, the old records removed, the items installed unforced.
    m_item.ReMallocIDs();
    for (const CVND_CompElement* element : Elements()) {
        for (const int side : {1, 0}) {
            for (const auto& sub : element->GetSectionInst(side)->m_vecSubSection) {
                sub->m_ThroughtTendons.clear();
                sub->m_ThroughtTendons2.clear();
            }
        }
    }
    m_item.Install(&m_tendon, m_tendon.GetCurComponentInfo(), false);
    const auto& records = Records(Elements()[2], true);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(static_cast<unsigned>(records[0].m_nInstance), m_item.GetLayout()[0].m_nInstanceID);
    EXPECT_NEAR(records[0].m_Point.y, 420, 1e-6);
}

// Without the code's percentage the normal sections keep every tendon as
// their longitudinal steel, and nothing is left out to be told of: the
// inclined sections take the bent ones by their own angles.
TEST_F(ItemOnGirder, WithoutTheCodesPercentageNoRecordIsInclined) {
    CodeLibraryScope codes({kItemTestCodeWithout});
    UseCode("无百分比规范");
    Install();
    for (const CVND_CompElement* element : Elements())
        for (const bool atStart : {true, false})
            for (const CVND_SubSectionTendon& record : Records(element, atStart)) EXPECT_EQ(record.m_nInclined, 0);
    EXPECT_TRUE(m_item.GetErrorMessage().empty());

    // Without any design code nothing is installed.
    UseCode("无此规范");
    m_item.ClearErrorMessage();
    Install();
    EXPECT_TRUE(HasMessage(1, "钢束SW1没有通过任何单元."));
}

TEST_F(ItemOnGirder, ABendWithoutCurveAndAnItemWithoutTendonsAreReported) {
    CodeLibraryScope codes({kItemTestCodeWithPercent});
    UseCode("试验规范");
    // A bend of one straight corner gives no curve.
    m_tendon.FindWan("SW1", 0)->SetSegments({ItemTestPoint("左端线", 0, 600)});
    m_tendon.FindWan("SW1", 0)->CalcTendonWanShapeSW(&m_tendon);
    Install();
    EXPECT_TRUE(HasMessage(0, "主梁中竖弯<SW1>的线形数据有误"));
    EXPECT_TRUE(Records(Elements()[0], true).empty());

    CVnTendonItemTable table;
    CVnTendonItem empty = m_item;
    empty.Clear();
    empty.ClearErrorMessage();
    empty.SetPWName("直线");
    table.m_vecItems = {empty};
    m_tendon.FindWan("SW1", 0)->SetSegments({ItemTestPoint("左端线", 0, 600), ItemTestPoint("右端线", 0, 600)});
    m_tendon.FindWan("SW1", 0)->CalcTendonWanShapeSW(&m_tendon);
    table.Install(&m_tendon, m_tendon.GetCurComponentInfo(), true);
    const CVnTendonItem& told = table.m_vecItems[0];
    ASSERT_EQ(told.GetErrorMessage().size(), 2u);
    EXPECT_EQ(told.GetErrorMessage()[0].second, CString("构件(主梁)中竖弯为(SW1),平弯为(直线)的钢束实例布置信息为空"));
    EXPECT_EQ(told.GetErrorMessage()[1], (std::pair<int, CString>(2, "钢束SW1的束数为0.")));
}

TEST_F(ItemOnGirder, AFailedCouplerCutSkipsOnlyThatInstance) {
    CodeLibraryScope codes({kItemTestCodeWithPercent});
    UseCode("试验规范");
    // The end coupler stands 9,000 from the left end line. The first
    // instance's plan line is missing, so its plan curve cannot be cut.
    UseEndCoupler(9000);
    m_item.Layout()[0].m_strRefLineName = "无此线";
    Install();
    ASSERT_EQ(m_item.GetLayout().size(), 2u);
    const unsigned first = m_item.GetLayout()[0].m_nInstanceID;
    const unsigned second = m_item.GetLayout()[1].m_nInstanceID;
    ShapeData shape;
    EXPECT_FALSE(m_item.GetItemShapeData(first, shape));
    EXPECT_TRUE(HasMessage(1, "主梁中竖弯名<SW1>的钢束<N1>计算连接器<,LJQ1>间形状失败,已忽略"));
    ASSERT_TRUE(m_item.GetItemShapeData(second, shape));
    EXPECT_NEAR(shape.m_ElevationCurve.EndPoint().x, 9000, 1e-6);
    EXPECT_NEAR(shape.m_ElevationCurve.EndPoint().y, 330, 1e-6);  // 600 - 450 * 9000 / 15000
    EXPECT_NEAR(shape.m_PlanCurve.EndPoint().x, 9000, 1e-6);
    EXPECT_EQ(Records(Elements()[2], false).size(), 1u);
    EXPECT_EQ(Records(Elements()[3], true).size(), 0u);

    // A coupler where the tendon starts leaves nothing before it.
    UseEndCoupler(0);
    m_item.Layout()[0].m_strRefLineName = "PCL";
    m_item.ClearErrorMessage();
    Install();
    EXPECT_FALSE(m_item.GetItemShapeData(second, shape));
    EXPECT_TRUE(HasMessage(1, "主梁中竖弯名<SW1>的钢束<N2>计算连接器<,LJQ1>间形状失败,已忽略"));
}

TEST_F(ItemOnGirder, APlanBendNamedWithAMinusIsUsedEndForEnd) {
    // PW1 runs 300 aside from 10,000 on; the library's plane takes plan
    // offsets negated, so its curve lies at -300.
    auto plan = std::make_unique<CVnTendonWan>();
    plan->SetName("PW1");
    auto at = [](const char* end, double x, double z) {
        CVnTendonSegment segment = ItemTestPoint(end, x, z);
        segment.m_strRefLine2 = "基线";
        return segment;
    };
    plan->SetSegments({at("TL", 0, 0), at("TL", 10000, 300), at("TR", 0, 300)});
    m_tendon.m_vecPWWan.push_back(std::move(plan));
    m_item.Layout().resize(1);
    m_item.Layout()[0].m_dOffset = 0;
    const struct {
        const char* name;
        double x;
        double z;
    } rows[] = {{"PW1", 5000, -150}, {"PW1", 20000, -300}, {"-PW1", 25000, -150}, {"-PW1", 5000, -300},
                {"直线", 5000, 0},   {"PW9", 5000, 0}};
    for (const auto& row : rows) {
        m_item.SetPWName(row.name);
        m_item.ClearErrorMessage();
        m_item.RecalcShape(&m_tendon, m_tendon.GetCurComponentInfo());
        ShapeData shape;
        ASSERT_TRUE(m_item.GetItemShapeData(m_item.GetLayout()[0].m_nInstanceID, shape)) << row.name;
        std::vector<double> zs;
        ASSERT_EQ(shape.m_PlanCurve.EvaluateY(row.x, zs), 1) << row.name;
        EXPECT_NEAR(zs.front(), row.z, 1e-6) << row.name << " at " << row.x;
        EXPECT_EQ(shape.m_ElevationCurve.GetName(), CString("SW1"));
    }
    EXPECT_TRUE(HasMessage(1, "主梁中竖弯名<SW1>的钢束N1未找到平弯,已忽略"));
    // The stored plan bend itself is not turned round.
    EXPECT_EQ(m_tendon.FindWan("PW1", 1)->GetSegments()[0].m_strRefLine1, CString("TL"));
}

TEST_F(ItemOnGirder, AMirroredCouplerCutsAtTheMirrorImageOfItsLine) {
    CVnTendonWan& bend = *m_tendon.FindWan("SW1", 0);
    bend.SetSegments({ItemTestPoint("左端线", 0, 600), ItemTestPoint("左端线", 15000, 150)});
    bend.SetSysLine(CQVCSLine2("跨中", {15000, 0}, {15000, 1200}));
    bend.CalcTendonWanShapeSW(&m_tendon);
    LJQInfo coupler;
    coupler.m_strName = "LJQ1";
    coupler.m_strRefLine = "左端线";
    coupler.m_dOffset = 9000;
    bend.SetLJQInfo({coupler});
    m_item.m_strStartLJQ = "LJQ1$MI#";
    m_item.RecalcShape(&m_tendon, m_tendon.GetCurComponentInfo());
    ShapeData shape;
    ASSERT_TRUE(m_item.GetItemShapeData(m_item.GetLayout()[0].m_nInstanceID, shape));
    // 9,000 from the left end mirrored about 15,000; 600 - 450 * 9000 / 15000 high.
    EXPECT_NEAR(shape.m_ElevationCurve.StartPoint().x, 21000, 1e-6);
    EXPECT_NEAR(shape.m_ElevationCurve.StartPoint().y, 330, 1e-6);
    EXPECT_NEAR(shape.m_ElevationCurve.EndPoint().x, 30000, 1e-6);
    EXPECT_NEAR(shape.m_PlanCurve.StartPoint().x, 21000, 1e-6);
    // The whole tendon is kept under the id of no instance.
    EXPECT_TRUE(m_item.GetItemShapeData(0xFFFFFFFF, shape));
    EXPECT_NEAR(shape.m_ElevationCurve.StartPoint().x, 0, 1e-6);
}

TEST(TendonItemBatch, TheRawTextResolvesToANameAndValues) {
    const struct {
        const char* text;
        const char* name;
        std::vector<double> values;
    } rows[] = {
        {"B1", "B1", {1.0}},
        {"B1,0.5,0.6", "B1", {0.5, 0.6}},
        {"B1,0.5;0.6;x,0.7", "B1", {0.5, 0.6, 0.7}},
        {"B1;0.6;a,b,c", "B1", {0.6}},
        {"", "", {1.0}},
    };
    for (const auto& row : rows) {
        CVnTendonItem item;
        item.SetStretchBatchName(row.text);
        item.UpdateCacheData();
        CString name;
        std::vector<double> values;
        item.GetStretchBatchName(name, values);
        EXPECT_EQ(name, CString(row.name)) << row.text;
        EXPECT_EQ(values, row.values) << row.text;
        EXPECT_EQ(item.MatchStretchBatchName(row.name), 1);
        EXPECT_EQ(item.GetModifyFlag(), 2u);
    }
}

TEST(TendonItemTable, ALayoutOnTheSameLineOffsetAndGroupMergesIntoTheFirst) {
    CVnTendonItem first, second, third;
    first.AddLay("PCL", -150, "N1", 2);
    second.AddLay("PCL", -150, "N2", 3);
    third.AddLay("PCL", 150, "N3", 1);
    third.AddLay("PCL", 150, "N4", 1);  // within one item: not merged
    CVnTendonItemTable table;
    table.m_vecItems = {first, second, third};
    std::vector<CVnTendonItem> merged;
    table.GetMergedTendonItems(merged);
    ASSERT_EQ(merged.size(), 2u);
    ASSERT_EQ(merged[0].GetLayout().size(), 1u);
    EXPECT_EQ(merged[0].GetLayout()[0].m_nCatenation, 5);
    EXPECT_EQ(merged[1].GetLayout().size(), 2u);
    EXPECT_EQ(table.m_vecItems[0].GetLayout()[0].m_nCatenation, 2);
}

TEST(TendonItemArchive, ItemsAndTablesRoundTripAndUnknownVersionsAreRefused) {
    CVnTendonItem item;
    item.SetPWName("-PW1");
    item.SetSWName("SW1");
    item.SetStretchBatchName("B2,0.8");
    item.m_strEndLJQ = "LJQ1";
    item.m_nPieceIndex = 2;
    item.AddLay("PCL", 100, "N1", 2);
    CVnTendonItemTable table;
    table.m_strGroupName = "SW1";
    table.m_vecItems = {item, item};
    CVnTendonItemTable back =
        ArchiveRoundTrip<CVnTendonItemTable>(table, [](CVnTendonItemTable& t, CArchive& ar) { t.Serialize(ar); });
    EXPECT_EQ(back.m_strGroupName, CString("SW1"));
    stored_forms::ExpectStoredFormsKept(table);
    ASSERT_EQ(back.m_vecItems.size(), 2u);
    const CVnTendonItem& read = back.m_vecItems[1];
    CString real;
    EXPECT_TRUE(read.GetPWRealName(real));
    EXPECT_EQ(real, CString("PW1"));
    EXPECT_EQ(read.m_strEndLJQ, CString("LJQ1"));
    EXPECT_EQ(read.m_nPieceIndex, 2);
    EXPECT_EQ(read.MatchStretchBatchName("B2"), 1);  // resolved after loading
    EXPECT_EQ(read.GetLayout()[0].m_nCatenation, 2);

    // The cache of a table of another size is read past and dropped.
    const Bytes cache = StoreBytes([&](CArchive& ar) { table.SerializeCacheData(ar); });
    CVnTendonItemTable smaller;
    smaller.m_vecItems.resize(1);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { smaller.SerializeCacheData(ar); }), 0u);

    const Bytes layouts = StoreBytes([](CArchive& ar) { CVnLayoutObject().Serialize(ar); });
    EXPECT_TRUE(RaisesArchiveError(layouts + ByteBuilder().Int32(3).bytes(), [](CArchive& ar) {
        CVnTendonItem unknown;
        unknown.Serialize(ar);
    }));
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(3).Text("SW1").bytes(), [](CArchive& ar) {
        CVnTendonItemTable unknown;
        unknown.Serialize(ar);
    }));
    // Version 1 of an item names its material without id.
    const Bytes version1 = layouts + ByteBuilder().Int32(1).Text("").Text("SW1").Text("15-7").Text("B1").Text("")
                                         .Text("").Text("").Int32(0).Int32(1).Int32(2).bytes();
    CVnTendonItem old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.GetMatName(), CString("15-7"));
    EXPECT_EQ(old.GetMatID(), NameIDStruc::kNoID);
    EXPECT_EQ(old.m_nPieceTensionType, 0);
    EXPECT_EQ(old.m_nPieceCount, 2);
}

}  // namespace
