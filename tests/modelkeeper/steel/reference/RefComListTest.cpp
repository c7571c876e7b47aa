// The applied components of a bar or tendon object on the fixture girder:
// its reference lines in the three planes, their orderings and groups, the
// positions along the components, rows, and the stored form.
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/SteelGirder.h"

namespace {

class RefComListOnGirder : public ::testing::Test {
protected:
    void SetUp() override {
        steel_girder::AddMainGirder(m_model);
        m_list.SetComponentList(&m_model, {"主梁"});
        m_list.UpdateFrameRefLines(&m_model);
    }

    const CConstructionLine& Line(int plane, const char* name) {
        static const CConstructionLine missing;
        const auto& lines = m_list.GetRefLineMap(plane);
        const auto found = lines.find(name);
        EXPECT_NE(found, lines.end()) << name;
        return found == lines.end() ? missing : found->second;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    RefComList m_list;
};

TEST_F(RefComListOnGirder, ElevationLinesTakeTheirStoredNamesKindsAndDirections) {
    struct Row {
        const char* name;
        int kind;
        int direction;
        double x;
        double y;
    } rows[] = {
        {"左端线", 0, 1, 0, 0},      {"右端线", 1, 1, 30000, 0}, {"ZD0", 5, 1, 0, 0},
        {"ZD1", 5, 1, 30000, 0},     {"跨中", 6, 1, 15000, 0},   {"顶缘线", 2, 2, 0, 1200},
        {"底缘线", 3, 2, 0, 0},
    };
    for (const Row& row : rows) {
        const CConstructionLine& line = Line(kPlaneElevation, row.name);
        EXPECT_EQ(line.m_strName, CString(row.name));
        EXPECT_EQ(line.m_nKind, row.kind) << row.name;
        EXPECT_EQ(line.m_nDirection, row.direction) << row.name;
        EXPECT_NEAR(line.m_Curve.StartPoint().x, row.x, 1e-6) << row.name;
        EXPECT_NEAR(line.m_Curve.StartPoint().y, row.y, 1e-6) << row.name;
        EXPECT_EQ(line.m_dAngle, 0);
        EXPECT_EQ(line.m_nFlag, 1);
    }
    EXPECT_EQ(m_list.GetRefLineMap(kPlaneElevation).count("L"), 0u);
    EXPECT_EQ(m_list.GetRefLineMap(kPlaneElevation).count("LHT"), 0u);
    EXPECT_NEAR(Line(kPlaneElevation, "顶缘线").m_Curve.EndPoint().x, 30000, 1e-6);
    // The plan keeps the component codes; its edges are kinds 2 and 3.
    EXPECT_EQ(Line(kPlanePlan, "PHT").m_nKind, 2);
    EXPECT_EQ(Line(kPlanePlan, "PHB").m_nKind, 3);
    EXPECT_EQ(Line(kPlanePlan, "L").m_nDirection, 1);
    EXPECT_FALSE(m_list.IsFuGanGJ());
    EXPECT_FALSE(m_list.IsCircleSection());
}

TEST_F(RefComListOnGirder, SectionLinesSpanOneRectangle) {
    const struct {
        const char* name;
        CDblPoint start;
        CDblPoint end;
        int direction;
    } rows[] = {
        {"PHB", {400, 0}, {400, 1200}, 1},   {"PHT", {-400, 0}, {-400, 1200}, 1}, {"PCL", {0, 0}, {0, 1200}, 1},
        {"LHB", {-400, 0}, {400, 0}, 2},     {"LHT", {-400, 1200}, {400, 1200}, 2},
    };
    for (const auto& row : rows) {
        const CConstructionLine& line = Line(kPlaneSection, row.name);
        EXPECT_EQ(line.m_Curve.StartPoint(), row.start) << row.name;
        EXPECT_EQ(line.m_Curve.EndPoint(), row.end) << row.name;
        EXPECT_EQ(line.m_Curve.GetName(), CString(row.name));
        EXPECT_EQ(line.m_nDirection, row.direction) << row.name;
    }
    EXPECT_EQ(Line(kPlaneSection, "PHB").m_nKind, 3);
    CConstructionLine found;
    EXPECT_TRUE(m_list.FindRefLine("PCL", kPlaneSection, found));
    found.m_strName = "untouched";
    EXPECT_FALSE(m_list.FindRefLine("PCL", kPlaneElevation, found));
    EXPECT_EQ(found.m_strName, CString("untouched"));
}

TEST_F(RefComListOnGirder, ElementSectionLinesNameTheirSection) {
    const auto& lines = m_list.GetEleSecLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().second, CString("矩形"));
    EXPECT_EQ(lines.front().first.m_strTipText, CString("此单元截面名<矩形>"));
    EXPECT_EQ(lines.front().first.m_nDirection, 0);
    EXPECT_TRUE(lines.front().first.m_strName.IsEmpty());
}

TEST_F(RefComListOnGirder, OrderedLinesAndGroups) {
    std::vector<CString> names;
    m_list.GetOrderlyRefLineX(names, kPlaneElevation);
    EXPECT_EQ(names, (std::vector<CString>{"ZD0", "跨中", "ZD1"}));
    m_list.GetOrderlyRefLineY(names, kPlaneElevation);
    EXPECT_EQ(names, (std::vector<CString>{"底缘线", "顶缘线"}));

    std::vector<ReflineGroup> groups;
    m_list.GetOrderlyRefLineX(groups, kPlaneElevation);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].m_strName, CString("ZD0"));
    EXPECT_EQ(groups[0].m_dStart, 0);
    EXPECT_EQ(groups[0].m_dEnd, 30000);
    ASSERT_EQ(groups[0].m_mapMember.size(), 1u);
    EXPECT_EQ(groups[0].m_mapMember.at(15000), std::vector<CString>{"跨中"});
    EXPECT_EQ(groups[1].m_strName, CString("ZD1"));
    EXPECT_EQ(groups[1].m_dStart, 30000);
    EXPECT_EQ(groups[1].m_dEnd, 30000);
    EXPECT_TRUE(groups[1].m_mapMember.empty());

    // Y: the two sentinels frame the edges.
    m_list.GetOrderlyRefLineY(groups, kPlaneElevation);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].m_strName, CString("#T#"));
    EXPECT_EQ(groups[0].m_dStart, -2147483647.0);
    EXPECT_EQ(groups[0].m_dEnd, 0);
    EXPECT_EQ(groups[1].m_strName, CString("底缘线"));
    EXPECT_EQ(groups[2].m_strName, CString("顶缘线"));
    EXPECT_EQ(groups[2].m_dEnd, 2147483647.0);
    EXPECT_EQ(groups[3].m_strName, CString("#B#"));

    std::map<int, CString> supports;
    m_list.GetZhiZuoList(supports);
    EXPECT_EQ(supports, (std::map<int, CString>{{0, "ZD0"}, {30000, "ZD1"}}));
}

TEST_F(RefComListOnGirder, CircleLayoutsFollowTheEdges) {
    // r = 1200 / 2 - 50 = 550, C = 3455.75: 35 bars at 100.
    EXPECT_EQ(m_list.CalcCircleLayoutSteelCount(50, 100), 35);
    EXPECT_EQ(m_list.CalcCircleLayoutSteelCount(-50, 100), 35);
    EXPECT_EQ(m_list.CalcCircleLayoutSteelCount(50, 0), 4);
    EXPECT_NEAR(m_list.CalcCircleLayoutSteelSpace(50, 5), 550 * 6.283185307179586 / 5, 1e-9);
    EXPECT_NEAR(m_list.CalcCircleLayoutSteelSpace(50, 0), 550 * 6.283185307179586, 1e-9);
    // Without edges both count as lying at 0: r = |cover| taken off nothing.
    RefComList bare;
    EXPECT_NEAR(bare.CalcCircleLayoutSteelSpace(0, 1), 0, 1e-12);
}

TEST_F(RefComListOnGirder, TheElementAtADistance) {
    std::vector<double> lengths;
    m_list.GetCompLenVec(lengths);
    EXPECT_EQ(lengths, std::vector<double>{30000});
    struct Row {
        double x;
        unsigned element;  // 0: none
        double local;
    } rows[] = {{3000, 1, 3000},       {16500, 6, 16500},   {-0.5, 1, -0.5}, {15000, 5, 15000},
                {30000.9, 10, 30000.9}, {30001, 0, 30001}, {0, 1, 0}};
    for (const Row& row : rows) {
        double x = row.x;
        const CVND_CompElement* element = m_list.GetInElement(&m_model, x);
        EXPECT_EQ(element ? element->GetID() : 0u, row.element) << row.x;
        EXPECT_NEAR(x, row.local, 1e-9) << row.x;
    }
    double x = 100;
    EXPECT_EQ(m_list.GetInElement(nullptr, x), nullptr);

    std::vector<CVND_CompElement*> elements;
    m_list.GetElementList(&m_model, elements);
    ASSERT_EQ(elements.size(), 10u);
    std::pair<double, double> range;
    ASSERT_TRUE(m_list.GetInElementStartEnd(elements[3], range));
    EXPECT_NEAR(range.first, 9000, 1e-6);
    EXPECT_NEAR(range.second, 12000, 1e-6);
    std::map<unsigned, std::pair<double, double>> map;
    m_list.GetEleStartEndMap("主梁", map);
    EXPECT_EQ(map.size(), 10u);
    m_list.GetEleStartEndMap("边梁", map);
    EXPECT_TRUE(map.empty());

    double local = -1;
    EXPECT_EQ(m_list.GetCompNameAndRelativeXPosition(45000, local), CString("主梁"));
    EXPECT_EQ(local, 45000);
}

TEST(RefComListChain, TheElementAtADistanceAlongTwoGirders) {
    CapturingSink sink;
    CVNM_SynModel model;
    steel_girder::AddChainedGirders(model);
    RefComList list;
    list.SetComponentList(&model, {"主梁", "边梁"});
    list.UpdateFrameRefLines(&model);
    EXPECT_EQ(list.GetName(), CString("主梁-边梁"));
    double x = 45000;
    const CVND_CompElement* element = list.GetInElement(&model, x);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetComponentName(), CString("边梁"));
    EXPECT_EQ(element->GetID(), 5u);
    EXPECT_NEAR(x, 15000, 1e-9);
    double local = -1;
    EXPECT_EQ(list.GetCompNameAndRelativeXPosition(45000, local), CString("边梁"));
    EXPECT_NEAR(local, 15000, 1e-9);
    EXPECT_EQ(list.GetCompNameAndRelativeXPosition(70000, local), CString());
    EXPECT_NEAR(local, 15000, 1e-9);
    std::vector<CVND_CompElement*> elements;
    list.GetElementList(&model, elements);
    EXPECT_EQ(elements.size(), 20u);
}

// The table's mid-span answer stood in by none: the component table itself
// always answers (half the length when no node is at mid-span).
class WithoutMidSpan : public RefComList {
protected:
    void GetMidSpanPositions(const CVNM_ComponentTable&, std::vector<double>& positions) const override {
        positions.clear();
    }
};

TEST(RefComListSectionPlane, SupportsStandInForAMissingMidSpanAndNeitherLeavesItEmpty) {
    CapturingSink sink;
    CVNM_SynModel model;
    // Supports only at 0: the section plane is taken there.
    steel_girder::AddGirder(model, model.m_ComponentTable, "主梁", 0);
    WithoutMidSpan list;
    list.m_vecCompName = {"主梁"};
    list.UpdateFrameRefLines(&model);
    EXPECT_EQ(list.GetRefLineMap(kPlaneSection).count("PHB"), 1u);
    EXPECT_TRUE(list.GetOldCompRefLineNameMapDM().empty());
    // A girder without supports leaves the section plane empty.
    CVNM_SynModel bare;
    steel_girder::AddGirder(bare, bare.m_ComponentTable, "无支座", 0, 30000, {{0, ""}, {30000, ""}});
    WithoutMidSpan none;
    none.m_vecCompName = {"无支座"};
    none.UpdateFrameRefLines(&bare);
    EXPECT_TRUE(none.GetRefLineMap(kPlaneSection).empty());
    EXPECT_FALSE(none.GetRefLineMap(kPlaneElevation).empty());
}

TEST_F(RefComListOnGirder, ClearingInstallationsRemovesOnlyTheInstalledIds) {
    std::vector<CVND_CompElement*> elements;
    m_list.GetElementList(&m_model, elements);
    CVND_SubSection* sub = elements[0]->GetSectionInst(1)->GetMainSubSection();
    ASSERT_NE(sub, nullptr);
    for (int id : {7, 8, 9}) {
        CVND_SubSectionSteel bar;
        bar.m_nInstance = id;
        sub->m_ThroughtSteels.push_back(bar);
        sub->m_ThroughtSteels2.push_back(bar);
        CVND_SubSectionTendon tendon;
        tendon.m_nInstance = id;
        sub->m_ThroughtTendons.push_back(tendon);
    }
    m_list.m_vecInstallID = {7, 9};
    m_list.ClearElementInfo(&m_model, 0);
    ASSERT_EQ(sub->m_ThroughtSteels.size(), 1u);
    EXPECT_EQ(sub->m_ThroughtSteels2.front().m_nInstance, 8);
    EXPECT_EQ(sub->m_ThroughtTendons.size(), 3u);
    EXPECT_EQ(m_list.m_vecInstallID.size(), 2u);

    m_list.ClearElementInfoEx(&m_model, 8, 1);   // not installed: nothing
    EXPECT_EQ(sub->m_ThroughtTendons.size(), 3u);
    m_list.ClearElementInfoEx(&m_model, 9, 1);
    EXPECT_EQ(m_list.m_vecInstallID, std::vector<unsigned>{7});
    ASSERT_EQ(sub->m_ThroughtTendons.size(), 2u);
    EXPECT_EQ(sub->m_ThroughtTendons[1].m_nInstance, 8);
}

TEST_F(RefComListOnGirder, ABellyBarInTheListTakesTheBellyBarRoadOnly) {
    truss_model::AddComponent<CVND_BellyBar>(m_model, "腹杆");
    m_list.m_vecCompName = {"主梁", "腹杆"};
    m_list.UpdateFrameRefLines(&m_model);
    EXPECT_TRUE(m_list.IsFuGanGJ());
    EXPECT_TRUE(m_list.GetRefLineMap(kPlaneElevation).empty());
    EXPECT_TRUE(m_list.GetRefLineMap(kPlaneSection).empty());
    EXPECT_TRUE(m_list.m_vecCompRecord.empty());
    // Back on the girder alone the flag goes again.
    m_list.m_vecCompName = {"主梁"};
    m_list.UpdateFrameRefLines(&m_model);
    EXPECT_FALSE(m_list.IsFuGanGJ());
    EXPECT_EQ(m_list.m_vecCompRecord.size(), 1u);
}

RefComList Named(std::vector<CString> names, const char* row) {
    RefComList list;
    list.m_vecCompName = std::move(names);
    list.m_vecCompPath = {"project\\a"};
    if (row) list.SetExtendInfo("rowNO", row);
    return list;
}

TEST(RefComListRows, MergingAndSplittingRows) {
    std::vector<RefComList> lists{Named({"A"}, "1"), Named({"B"}, "2"), Named({"C"}, "1")};
    RefComList::MergeToRow(lists);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].m_vecCompName, std::vector<CString>{"A,C"});
    EXPECT_EQ(lists[1].m_vecCompName, std::vector<CString>{"B"});
    std::vector<RefComList> without{Named({"A", "X"}, nullptr), Named({"B"}, nullptr)};
    RefComList::MergeToRow(without);
    ASSERT_EQ(without.size(), 1u);
    EXPECT_EQ(without[0].m_vecCompName, (std::vector<CString>{"A,B", "X"}));

    std::vector<RefComList> out;
    RefComList::ExtendMulRow(Named({"A,B", "X"}, "1"), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].m_vecCompName, (std::vector<CString>{"A", "X"}));
    EXPECT_EQ(out[1].m_vecCompName, (std::vector<CString>{"B", "X"}));
    EXPECT_EQ(out[1].m_vecCompPath, std::vector<CString>{"project\\a"});
    EXPECT_EQ(out[1].GetExtendInfo("rowNO"), CString("1"));
    // An entry that splits into nothing stays empty in every column
    // instead of reading a part that is not there.
    out.clear();
    RefComList::ExtendMulRow(Named({"A,B", ""}, nullptr), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].m_vecCompName, (std::vector<CString>{"B", ""}));
    out.clear();
    RefComList::ExtendMulRow(Named({}, nullptr), out);
    EXPECT_TRUE(out.empty());
}

// The stored form of a list with one name, id 42, one path and one entry
// in each map, of the version given; version 1 leaves out the extend
// information and the stiffener renames, version 2 the stiffener renames.
Bytes StoredList(int version, int nameCount = 1) {
    ByteBuilder bytes;
    bytes.Int32(version).Int32(2).Int32(nameCount);
    if (nameCount == 1) bytes.Text("主梁");
    bytes.Int32(1).Int32(42).Int32(1).Text("project\\m_ComponentTable\\主梁");
    if (version >= 2) bytes.Int32(1).Text("rowNO").Text("1");
    if (version >= 3) bytes.Int32(1).Text("S1").Text("S2");
    bytes.Int32(1).Text("ZJ0").Text("ZJ1");
    bytes.Int32(1).Text("ZD0").Text("ZD1@$&20000.000000");
    bytes.Int32(1).Text("PHB").Text("PHT");
    return bytes.bytes();
}

TEST(RefComListArchive, StoredFormAndOlderVersions) {
    RefComList list;
    list.m_nMirror = 2;
    list.m_vecCompName = {"主梁"};
    list.m_vecInstallID = {42};
    list.m_vecCompPath = {"project\\m_ComponentTable\\主梁"};
    list.SetExtendInfo("rowNO", "1");
    list.m_mapStiffenerReplace = {{"S1", "S2"}};
    list.m_mapLayoutReplace = {{"ZJ0", "ZJ1"}};
    list.m_mapOldRefLineNameLM = {{"ZD0", "ZD1@$&20000.000000"}};
    list.m_mapOldRefLineNamePM = {{"PHB", "PHT"}};
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { list.Serialize(ar); }), StoredList(3));
    EXPECT_TRUE(list.IsAlongMirror());
    EXPECT_FALSE(list.IsHorMirror());

    RefComList back;
    back.SetExtendInfo("old", "x");
    back.m_mapStiffenerReplace = {{"old", "x"}};
    EXPECT_EQ(LoadBytes(StoredList(1), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(back.m_mapExtendInfo.empty());
    EXPECT_TRUE(back.m_mapStiffenerReplace.empty());
    EXPECT_EQ(back.m_vecInstallID, std::vector<unsigned>{42});
    EXPECT_EQ(back.m_mapOldRefLineNameLM.at("ZD0"), CString("ZD1@$&20000.000000"));
    EXPECT_EQ(LoadBytes(StoredList(2), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.GetExtendInfo("rowNO"), CString("1"));
    EXPECT_TRUE(back.m_mapStiffenerReplace.empty());
    EXPECT_EQ(LoadBytes(StoredList(3), [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_mapStiffenerReplace.at("S1"), CString("S2"));
    EXPECT_EQ(back.m_mapLayoutReplace.at("ZJ0"), CString("ZJ1"));
    EXPECT_EQ(back.GetMirror(), 2);
}

TEST(RefComListArchive, ImpossibleCountsReadAsEmptyAndUnknownVersionsFail) {
    for (int count : {1000001, -1}) {
        RefComList back;
        back.m_vecCompName = {"old"};
        EXPECT_EQ(LoadBytes(StoredList(3, count), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << count;
        EXPECT_TRUE(back.m_vecCompName.empty()) << count;
        EXPECT_EQ(back.m_vecInstallID, std::vector<unsigned>{42});
    }
    RefComList back;
    EXPECT_TRUE(RaisesArchiveError(StoredList(4), [&](CArchive& ar) { back.Serialize(ar); }));
    EXPECT_TRUE(RaisesArchiveError(StoredList(0), [&](CArchive& ar) { back.Serialize(ar); }));
}

}  // namespace

// Found by halving over ascending stations, the element at a distance is
// the one the walk over the stations finds: at every station, within and
// just beyond the 0.0001 that counts as at it, between stations, beyond
// both ends and at a distance that is not a number, for lists short enough
// to be walked whole and long enough to be halved first, with stations
// closer than 0.0001 and repeated ones.
TEST(RefComListStations, HalvingFindsTheElementTheWalkFinds) {
    const double offsets[] = {0, 1e-4, -1e-4, 0.99e-4, -0.99e-4, 1.01e-4, -1.01e-4, 0.5e-4, 0.3, -0.3, 1e9, -1e9};
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{10}, std::size_t{11}, std::size_t{12},
                                    std::size_t{101}}) {
        std::vector<std::pair<double, unsigned>> stations;
        double at = -5;
        for (std::size_t k = 0; k < count; ++k) {
            stations.emplace_back(at, static_cast<unsigned>(k + 1));
            // Steps of 2.5, some of 0.00005 and some of none.
            at += k % 7 == 3 ? 0.5e-4 : k % 7 == 5 ? 0.0 : 2.5;
        }
        std::vector<double> distances{std::nan("")};
        for (const auto& [station, id] : stations)
            for (const double offset : offsets) distances.push_back(station + offset);
        for (const double d : distances)
            EXPECT_EQ(RefComList::StationElement(stations, d, true), RefComList::StationElement(stations, d, false))
                << count << " stations, d " << d;
    }
}
