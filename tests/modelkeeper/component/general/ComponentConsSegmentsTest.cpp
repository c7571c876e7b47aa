#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"

namespace {

using Ids = std::vector<unsigned>;

struct JointNode {
    const char* joint;
    int direction;
};

// Counts its installations, so that a test sees which queries refresh the
// component first.
class CountingComponent : public CVND_Component {
public:
    void Install(const VnModelPreprocessingOptions& options) override {
        (void)options;
        ++m_installs;
    }
    int m_installs = 0;
};

// Nodes 1..n in a row with the given joints and directions, element i
// joining nodes i and i + 1.
void FillRow(CVND_Component& component, const std::vector<JointNode>& nodes) {
    component.SetName("主梁");
    for (unsigned id = 1; id <= nodes.size(); ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_data.m_sConsStageName = nodes[id - 1].joint;
        node->m_data.m_nConsDirection = nodes[id - 1].direction;
        component.AddCompNode(std::move(node));
    }
    for (unsigned id = 1; id < nodes.size(); ++id) component.AddCompElement(std::make_unique<CVND_CompElement>(id, id, id + 1));
}

Ids ElementIds(const std::vector<CVND_CompElement*>& elements) {
    Ids ids;
    for (const CVND_CompElement* element : elements) ids.push_back(element->m_nID);
    return ids;
}

CVND_ConsElementsLoadAge LoadAge(const char* name, int id, std::vector<double> ages = {},
                                 std::vector<CString> checkTypes = {}) {
    CVND_ConsElementsLoadAge record;
    record.m_strName = name;
    record.m_nID = id;
    record.m_vecLoadAge = std::move(ages);
    record.m_vecCheckType = std::move(checkTypes);
    return record;
}

CVND_ConsElements Cached(const char* name, int id, Ids elements) {
    CVND_ConsElements segment;
    segment.m_strName = name;
    segment.m_nID = id;
    segment.m_vecElementID = std::move(elements);
    return segment;
}

TEST(ComponentConsSegments, JointExpressionsSplitWhereTwoJointsMeetAndWalkInTheJointsDirection) {
    // No joint "L" at the first node; "A-B" and "C" are joints, "A" and
    // "B-C" are not; "P-Q-R" is one joint whose dashes split nothing.
    struct Row {
        const char* expression;
        int directionAtC;
        Ids elements;
    };
    const std::vector<Row> rows = {
        {"A-B-C", 0, {2, 3}},
        {"P-Q-R", 0, {5}},
        {"L", 0, {1}},
        {"R", 0, {5}},
        {"C", 0, {4}},
        {"C", 1, {2, 3}},
        {"L-R", 0, {1, 2, 3, 4, 5}},
        {"L-C", 0, {1, 2, 3}},
        {"C-R", 0, {4, 5}},
        {"C-L", 0, {}},
        {"X", 0, {}},
    };
    for (const Row& row : rows) {
        CVND_Component component;
        FillRow(component, {{"", 0}, {"A-B", 0}, {"", 0}, {"C", row.directionAtC}, {"P-Q-R", 0}, {"", 1}});
        std::vector<CVND_CompElement*> found{nullptr};
        component.GetElementList_Cons_Inner(found, row.expression, 0);
        EXPECT_EQ(ElementIds(found), row.elements) << row.expression << " direction " << row.directionAtC;
    }
}

TEST(ComponentConsSegments, AnEmptyClosingJointIsReportedOnceAndKeptAsASegment) {
    CapturingSink sink;
    CVND_Component component;
    FillRow(component, {{"", 0}, {"", 0}});
    std::vector<std::tuple<CString, unsigned, unsigned>> segments;
    component.GetConsStageName_Inner(segments);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0], std::make_tuple(CString(""), 1u, 2u));
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"构件\"主梁\"第2个节点的施工缝名称不能为空，请在结构建模窗口指定。"});

    component.m_vecCompNode.resize(1);
    component.GetConsStageName_Inner(segments);
    EXPECT_TRUE(segments.empty());
}

TEST(ComponentConsSegments, SegmentsTakeTheUsersIdsDropRepeatsAndComeSortedById) {
    CapturingSink sink;
    CVND_Component component;
    FillRow(component, {{"", 0}, {"S1", 0}, {"S1", 0}, {"S2", 0}, {"S3", 0}, {"R", 0}});
    component.m_vecConsElementsLoadAge = {LoadAge("S1", 4), LoadAge("S1", 9), LoadAge("S2", 0)};
    std::vector<ConsElements> segments;
    component.GetConsElement_Inner(segments);

    std::vector<std::tuple<std::string, int, Ids>> got;
    for (const ConsElements& segment : segments)
        got.emplace_back(segment.m_strName.str(), segment.m_nID, ElementIds(segment.m_vecElement));
    // The repeated "S1" counts no number: "S2" is the second segment.
    const std::vector<std::tuple<std::string, int, Ids>> expected = {
        {"S2", 2, {3}}, {"S3", 3, {4}}, {"R", 4, {5}}, {"S1", 9, {1}}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"构件\"主梁\"施工段\"S1\"名称有重复，请在结构建模窗口检查。",
                                    "构件[主梁]中不存在施工段[S3], 请在结构建模窗口检查并重新生成模型"}));
    EXPECT_EQ(sink.Texts(hostlink::kMessageDetail),
              std::vector<CString>{"构件[主梁]中施工段[S2]的ID为0, 请在结构建模窗口检查"});
}

TEST(ComponentConsSegments, ListQueriesInstallAndFillAnEmptyCacheOnce) {
    CapturingSink sink;
    CountingComponent component;
    FillRow(component, {{"", 0}, {"S1", 0}, {"R", 0}});
    component.m_vecConsElementsLoadAge = {LoadAge("S1", 5)};

    std::vector<CString> names;
    Ids ids;
    component.GetConsStageName(names, &ids);
    EXPECT_EQ(component.m_installs, 1);
    EXPECT_EQ(names, (std::vector<CString>{"R", "S1"}));
    EXPECT_EQ(ids, (Ids{2, 5}));
    ASSERT_EQ(component.m_vecConsElements.size(), 2u);
    stored_forms::ExpectSameStoredForms(Cached("S1", 5, {1}), component.m_vecConsElements[1]);

    // A filled cache is read as it is, even when it no longer matches.
    component.m_vecConsElements = {Cached("S9", 3, {2, 7}), Cached("空", 4, {8})};
    std::vector<ConsElements> segments;
    component.GetConsElement(segments);
    EXPECT_EQ(component.m_installs, 2);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(ElementIds(segments[0].m_vecElement), (Ids{2}));
    EXPECT_TRUE(segments[1].m_vecElement.empty());
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"构件\"主梁\"施工段\"空\"内的单元为空，请在结构建模窗口，检查节点上填写的施工方向。"});
}

TEST(ComponentConsSegments, CachedSegmentsAreFoundByNameIdAndElement) {
    CVND_Component component;
    FillRow(component, {{"", 0}, {"", 0}, {"", 0}, {"", 0}});
    component.m_vecConsElements = {Cached("A", 1, {1}), Cached("B", 5, {2}), Cached("C", 2, {3})};

    struct ListRow {
        const char* name;
        unsigned id;
        Ids elements;
    };
    const std::vector<ListRow> lists = {
        {"A", 1, {1}},      // at its place
        {"C", 2, {3}},      // elsewhere
        {"B", 0, {2}},      // by name
        {"A", 5, {1}},      // a name that has another id wins
        {"无", 5, {2}},     // an unknown name with a valid id
        {"无", 0, {}},      // an unknown name without one
        {"", 0xFFFFFFFFu, {}},
    };
    for (const ListRow& row : lists) {
        std::vector<CVND_CompElement*> found;
        component.GetElementList_Cons(found, row.name, row.id);
        EXPECT_EQ(ElementIds(found), row.elements) << row.name << " " << row.id;
    }

    unsigned id = 0;
    EXPECT_TRUE(component.GetConsStageIdByName("B", id));
    EXPECT_EQ(id, 5u);
    EXPECT_FALSE(component.GetConsStageIdByName("无", id));

    CString name = "B";
    EXPECT_TRUE(component.GetConsStageNameById(2, name));
    EXPECT_EQ(name, "B");
    name = "无";
    EXPECT_TRUE(component.GetConsStageNameById(2, name));
    EXPECT_EQ(name, "C");
    EXPECT_FALSE(component.GetConsStageNameById(0, name));
    name = "无";
    EXPECT_FALSE(component.GetConsStageNameById(7, name));

    CVND_ConsElements segment;
    EXPECT_EQ(component.GetConsElement(segment, component.m_vecCompElement[2].get()), 1);
    EXPECT_EQ(segment.m_strName, "C");
    EXPECT_EQ(component.GetConsElement(segment, nullptr), 0);
    CVND_CompElement stranger(9, 1, 2);
    EXPECT_EQ(component.GetConsElement(segment, &stranger), 0);
}

TEST(ComponentConsSegments, LoadAgesComeFromTheSegmentsSettingPerStep) {
    CVND_Component component;
    FillRow(component, {{"", 0}, {"", 0}, {"", 0}});
    component.m_vecConsElements = {Cached("S1", 1, {1}), Cached("S2", 2, {2})};
    component.m_vecConsElementsLoadAge = {LoadAge("S1", 1, {7.0, 28.0}, {"一", "二"})};
    const CVND_CompElement* first = component.m_vecCompElement[0].get();
    const CVND_CompElement* second = component.m_vecCompElement[1].get();

    struct Row {
        const CVND_CompElement* element;
        int step;
        int result;
        double age;
        CString checkType;
    };
    const std::vector<Row> rows = {
        {first, 1, 1, 28.0, "二"},
        {first, 3, 1, 0.0, "一"},     // beyond both lists
        {first, -1, 1, 0.0, "旧"},    // no step: nothing taken
        {second, 0, 0, 0.0, "旧"},    // a segment without a setting
        {nullptr, 0, 0, 0.0, "旧"},
    };
    for (const Row& row : rows) {
        double age = -1.0;
        CString checkType = "旧";
        EXPECT_EQ(component.GetConsEleLoadAge(age, checkType, row.element, row.step), row.result) << row.step;
        EXPECT_EQ(age, row.age) << row.step;
        EXPECT_EQ(checkType, row.checkType) << row.step;
    }
}

CVND_CableForceItem ForceItem(const char* group, const char* cable, double force) {
    CVND_CableForceItem item;
    item.m_strGroup = group;
    item.m_strCable = cable;
    item.m_dForce = force;
    return item;
}

void AddStage(CVNM_SynModel& model, std::vector<CVND_CableForceItem> items) {
    auto* stage = new CVNM_ConstructStage;
    stage->GetVNDConstructStage().m_StageCableForce.m_vecForceItem = std::move(items);
    model.m_ConsStageTable.push_back(stage);
}

TEST(ComponentConsSegments, ACableTakesTheForceOfTheLatestStageNamingIt) {
    CVNM_SynModel model;
    AddStage(model, {ForceItem("索群", "C1", 100.0)});
    AddStage(model, {ForceItem("索群", "C2", 50.0), ForceItem("索群", "C1", 200.0), ForceItem("索群", "C1", 300.0)});
    AddStage(model, {ForceItem("别群", "C1", 999.0), ForceItem("索群", "c1", 999.0)});
    CVND_Component component;
    component.SetModel(&model);
    CVND_CompElement* cable = component.AddCompElement(std::make_unique<CVND_CompElement>(1, 1, 2));
    cable->m_strCableGroup = "索群";

    const std::vector<std::pair<const char*, double>> rows = {{"C1", 200.0}, {"C2", 50.0}, {"C3", 0.0}};
    for (const auto& [number, force] : rows) {
        cable->m_strCableNumber = number;
        EXPECT_EQ(cable->GetF(), force) << number;
    }
    component.SetModel(nullptr);
    EXPECT_EQ(cable->GetF(), 0.0);
    EXPECT_EQ(CVND_CompElement(2, 1, 2).GetF(), 0.0);
}

TEST(ComponentConsSegments, CableForceItemsKeepTheirStoredFormsByVersion) {
    CVND_CableForce forces;
    CVND_CableForceItem item = ForceItem("索群", "C1", 1250.5);
    item.m_nComponentID = 7;
    item.m_nCableIndex = 3;
    item.m_nParam4 = 2;
    item.m_strAdjustType = "成桥z向位移";
    item.m_MatInfo = VND_MatInfo("钢绞线", VND_MAT_CABLE);
    forces.m_vecForceItem = {item, ForceItem("索群", "C2", 80.0)};
    const CVND_CableForce back =
        ArchiveRoundTrip<CVND_CableForce>(forces, [](CVND_CableForce& f, CArchive& ar) { f.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(forces);
    EXPECT_EQ(back.m_vecForceItem[0].m_MatInfo, item.m_MatInfo);

    VND_MatInfo material;
    const Bytes materialBytes = StoreBytes([&](CArchive& ar) { material.Serialize(ar); });
    const Bytes versionOne = ByteBuilder()
                                 .Int32(1)
                                 .Text("G")
                                 .Text("C")
                                 .Int32(0)
                                 .Int32(0)
                                 .Append(materialBytes)
                                 .Int32(0)
                                 .F64s({0.0, 0.0, 42.0})
                                 .Int32(0);
    CVND_CableForceItem old;
    EXPECT_EQ(LoadBytes(versionOne, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_dForce, 42.0);
    EXPECT_EQ(old.m_nComponentID, 0u);
    EXPECT_EQ(old.m_strAdjustType, "索力");
    EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(4).Text("G"), [&](CArchive& ar) { old.Serialize(ar); }));
}

}  // namespace
