// The recalculation on several threads gives the records of the
// recalculation on one: the same instances under the same ids, stored
// byte for byte alike, at the same element ends, and the same messages in
// the same order.
#include <gtest/gtest.h>

#include <tbb/global_control.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "modelkeeper/RecalcTestDoubles.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/fem/model/CVNF_CompNodeData.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/arcs/CQVCurveSegment.h"
#include "platform/hostlink/command_line_interface.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

constexpr int kParallelGirderElements = 100;
constexpr double kParallelRowSpacing = 1000.0;  // mm
constexpr int kParallelRowsPerSection = 10;
constexpr std::size_t kParallelThreads = 4;

// The girder's rows, 1 m apart, one more than its elements: every tenth
// row names a section, alternately 2 m and 3 m deep, fitted linearly
// between; the range that ends at row 50 (2 m, then 3 m) asks
// for no fitting, so that its element ends fail with their messages. The
// row unnamed, when given, names a section the table does not have; the
// girder runs along x at y (mm). With features, rows 30 and 60 both carry
// the feature name "墩顶", row 45 "跨中", and row 50 the joint "J1", which
// ends a construction segment that no loading-age record names.
void DefineParallelRows(CVND_CurveComponent& girder, int elements, double y, int unnamed, bool features = false) {
    girder.m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, y, 0), CVND_KeyPoint(elements * kParallelRowSpacing, y, 0)});
    girder.m_vecCompNodeDataDefine.clear();
    for (int row = 0; row <= elements; ++row) {
        VnCompNodeData& data = girder.m_vecCompNodeDataDefine.emplace_back();
        data.m_strPos.Format("%.0f", row * kParallelRowSpacing);
        data.m_nFitMode = row == 50 ? 0 : 1;
        if (features && (row == 30 || row == 60)) data.m_sFeatureName = "墩顶";
        if (features && row == 45) data.m_sFeatureName = "跨中";
        if (features && row == 50) data.m_sConsStageName = data.m_sConsStageName2 = "J1";
        if (row % kParallelRowsPerSection == 0) {
            data.m_strLeftSection = row == unnamed ? "无" : (row / kParallelRowsPerSection) % 2 ? "深" : "浅";
            data.m_strRightSection = data.m_strLeftSection;
        }
    }
}

void AddParallelGirder(CVNM_SynModel& model, const char* name, double y, int unnamed = -1, bool features = false) {
    auto* entry = new CVNM_Component;
    entry->SetName(name);
    auto design = std::make_unique<CVND_CurveComponent>();
    CVND_CurveComponent* girder = design.get();
    entry->SetComponent(std::move(design));
    model.m_ComponentTable.push_back(entry);
    girder->SetModel(&model);
    girder->m_strName = name;
    girder->m_CtrlLine.m_Curve.m_strCurveType = "points";
    DefineParallelRows(*girder, kParallelGirderElements, y, unnamed, features);
}

// The stored form, then what it leaves out: the position text, the
// template, the clones made before joint cutting and the kept outline box.
std::string RecalcStoredBytes(CVND_SectionInst& instance) {
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        instance.Serialize(archive);
        archive.Close();
    }
    const CVnRect2D box = instance.GetKeptRect();
    return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<std::size_t>(file.GetLength())) +
           " " + instance.positon().str() + " " +
           (instance.GetSection() ? instance.GetSection()->m_Basic.GetName().str() : std::string("-")) + " " +
           std::to_string(instance.origin_subsections().size()) + " " + std::to_string(box.GetMinX()) + "," +
           std::to_string(box.GetMaxX()) + "," + std::to_string(box.GetMinY()) + "," + std::to_string(box.GetMaxY());
}

struct RecalcRecords {
    std::vector<std::string> messages;
    std::vector<std::string> elementEnds;
    std::vector<std::string> nodeSections;
    std::vector<std::string> instances;
    // The whole finite-element model's elements in id order: component
    // element, nodes and sections of both ends.
    std::vector<std::string> femElements;
    // The component's node chain: node, position, point and elements.
    std::vector<std::string> chain;
    // The whole model's nodes in id order (component nodes, elements and
    // sections at the node) and its keys, sorted.
    std::vector<std::string> femNodes;
    std::vector<std::string> femKeys;
    // The component's top, bottom and centre lines: their segments' ends.
    std::vector<std::string> lines;
    // The component's construction segments, the nodes its feature names
    // find and the names its table entry keeps.
    std::vector<std::string> names;
    int errors = 0;
};

// With the model's own finite-element generator in place of the recording
// one when femGenerator is set; recalculated recalcs times, the records
// and messages those of the last run; unnamed as AddParallelGirder takes it.
// A second girder, 10 m beside the first, when twoGirders is set; the
// component records are the first's. The first girder with features when
// features is set, as AddParallelGirder takes it.
void BuildParallelModel(CVNM_SynModel& model, bool femGenerator, int unnamed, bool twoGirders, bool features = false) {
    PrepareRecalcModel(model, {"一期"});
    if (femGenerator) model.SetDesignModel(new CVND_SynModel);
    truss_model::AddRectSection(model, "浅", 1000, 2000);
    truss_model::AddRectSection(model, "深", 1000, 3000);
    AddParallelGirder(model, "主梁", 0, unnamed, features);
    if (twoGirders) AddParallelGirder(model, "副梁", 10000);
}

CVND_CurveComponent& FirstGirder(CVNM_SynModel& model) {
    return *static_cast<CVND_CurveComponent*>(static_cast<CVNM_Component*>(model.m_ComponentTable[0])->GetComponent());
}

// The records and messages of the model's last recalculation.
RecalcRecords RecordsOf(CVNM_SynModel& model, const CapturingSink& sink);

void RecalcModel(CVNM_SynModel& model, CapturingSink& sink) {
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = true;
    sink.Clear();
    GetCommandLineInterface()->reset_total_error_count();
    model.Recalc(options);
}

RecalcRecords RecalcOn(std::size_t threads, bool femGenerator = false, int recalcs = 1, int unnamed = -1,
                       bool twoGirders = false, bool features = false) {
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
    StopFlagGuard stop;
    CapturingSink sink;
    CVNM_SynModel model;
    BuildParallelModel(model, femGenerator, unnamed, twoGirders, features);
    for (int run = 0; run < recalcs; ++run) RecalcModel(model, sink);
    return RecordsOf(model, sink);
}

RecalcRecords RecordsOf(CVNM_SynModel& model, const CapturingSink& sink) {
    RecalcRecords records;
    for (const hostlink::RecordedMessage& message : sink.Messages()) {
        // The recalculation's closing line carries its time.
        if (message.text.Find("前处理生成有限元结束") == 0) continue;
        records.messages.push_back(std::to_string(message.messageType) + " " + message.text.str());
    }
    records.errors = sink.ErrorCount();
    const CVND_CurveComponent* girder = &FirstGirder(model);
    for (const auto& element : girder->m_vecCompElement) {
        records.elementEnds.push_back(std::to_string(element->m_nID) + ":" + std::to_string(element->m_LeftSection) +
                                      "," + std::to_string(element->m_RightSection));
    }
    for (const auto& node : girder->m_vecCompNode) {
        std::string ids = std::to_string(node->m_nID) + ":";
        for (unsigned id : node->m_vecCompSection) ids += std::to_string(id) + ",";
        records.nodeSections.push_back(ids);
    }
    for (const auto& node : girder->m_vecCompNode) {
        std::string text = std::to_string(node->m_nID) + "@" + std::to_string(node->m_xStart) + " " +
                           std::to_string(node->m_x) + "," + std::to_string(node->m_y) + "," +
                           std::to_string(node->m_z) + ":";
        for (unsigned id : node->m_vecCompElement) text += std::to_string(id) + ",";
        records.chain.push_back(text);
    }
    for (const CachedLine* line : {&girder->m_TopLineCache, &girder->m_BotLineCache, &girder->m_CenterLineCache}) {
        std::string text;
        for (int k = 0; k < line->m_Curve.GetSegmentCount(); ++k) {
            const CQVCurveSegment* segment = line->m_Curve.GetSegment(k);
            text += "(" + std::to_string(segment->StartPoint().x) + "," + std::to_string(segment->StartPoint().y) + ")-(" +
                    std::to_string(segment->EndPoint().x) + "," + std::to_string(segment->EndPoint().y) + ") ";
        }
        records.lines.push_back(text);
    }
    for (const CVND_ConsElements& segment : girder->m_vecConsElements) {
        std::string text = "segment " + segment.m_strName.str() + "#" + std::to_string(segment.m_nID) + ":";
        for (unsigned id : segment.m_vecElementID) text += std::to_string(id) + ",";
        records.names.push_back(text);
    }
    for (const char* feature : {"墩顶", "跨中"}) {
        const CVND_CompNode* node = girder->GetCompNodeByFeature(feature);
        records.names.push_back(std::string("feature ") + feature + "=" + (node ? std::to_string(node->m_nID) : "none"));
    }
    const auto* entry = static_cast<const CVNM_Component*>(model.m_ComponentTable[0]);
    for (const auto& [row, texts] : entry->m_mapNodeFeatureNames) {
        for (const CString& text : texts) records.names.push_back("row " + std::to_string(row) + " " + text.str());
    }
    for (const auto& [key, texts] : entry->m_mapConsNames) {
        for (const CString& text : texts)
            records.names.push_back("rows " + std::to_string(key.first) + "-" + std::to_string(key.second) + " " +
                                    text.str());
    }
    for (const auto& [id, instance] : girder->m_mapCompSection)
        records.instances.push_back(std::to_string(id) + ":" + RecalcStoredBytes(*instance));
    std::vector<CVNF_Model*> femModels;
    model.GetFModel(femModels);
    if (!femModels.empty() && femModels.front()) {
        for (const auto& [id, element] : femModels.front()->getMapElement()) {
            records.femElements.push_back(
                std::to_string(id) + ":" + element->GetComponentName().str() + "/" +
                std::to_string(element->GetCompElementID()) + " " + std::to_string(element->GetNodeID(1)) + "-" +
                std::to_string(element->GetNodeID(0)) + " " + std::to_string(element->GetSectionID(1)) + "-" +
                std::to_string(element->GetSectionID(0)));
        }
        for (const auto& [id, node] : femModels.front()->getMapNode()) {
            std::string text = std::to_string(id) + ":";
            for (const CVNF_CompNodeData& record : node->m_vecCompNodeData)
                text += record.m_strComponentName.str() + "/" + std::to_string(record.m_nCompNodeID) + "@" +
                        std::to_string(record.m_xStart) + " ";
            for (unsigned element : node->m_vecElementID) text += "e" + std::to_string(element) + ",";
            for (unsigned section : node->m_vecSectionID) text += "s" + std::to_string(section) + ",";
            records.femNodes.push_back(text);
        }
        CVNF_Model& whole = *femModels.front();
        const std::pair<const char*, const CVNF_Model::NameMap*> maps[] = {{"node ", &whole.getMapCompNodeFemID()},
                                                                           {"element ", &whole.getMapCompElementFemID()},
                                                                           {"section ", &whole.getMapCompSectionFemID()}};
        for (const auto& [kind, keys] : maps) {
            for (const auto& [key, id] : *keys) records.femKeys.push_back(kind + key.str() + "=" + std::to_string(id));
        }
        std::sort(records.femKeys.begin(), records.femKeys.end());
    }
    return records;
}

// Every record and message of the two runs alike.
void ExpectSameRecords(const RecalcRecords& actual, const RecalcRecords& expected, const std::string& label) {
    EXPECT_EQ(actual.messages, expected.messages) << label;
    EXPECT_EQ(actual.errors, expected.errors) << label;
    EXPECT_EQ(actual.elementEnds, expected.elementEnds) << label;
    EXPECT_EQ(actual.nodeSections, expected.nodeSections) << label;
    EXPECT_EQ(actual.instances, expected.instances) << label;
    EXPECT_EQ(actual.chain, expected.chain) << label;
    EXPECT_EQ(actual.femElements, expected.femElements) << label;
    EXPECT_EQ(actual.femNodes, expected.femNodes) << label;
    EXPECT_EQ(actual.femKeys, expected.femKeys) << label;
    EXPECT_EQ(actual.lines, expected.lines) << label;
    EXPECT_EQ(actual.names, expected.names) << label;
}

TEST(RecalcParallel, SeveralThreadsGiveTheRecordsOfOne) {
    const RecalcRecords sequential = RecalcOn(1);
    // One instance at each of the 11 named rows, shared by the two elements
    // that meet there, and 180 element ends fitted between them; the range
    // without fitting loses the right end of element 41 and the left ends
    // of elements 42 to 50, whose right ends are then left out (but that of
    // element 50, at a named row): 11 + 180 - 10 - 8. Each failed end
    // prints two errors, the 8 left out after their left end too:
    // (10 + 8) × 2 = 36. The stage installs nothing and has no supports:
    // three errors for its model and three again for the operation model
    // built from it.
    ASSERT_EQ(sequential.instances.size(), 173u);
    EXPECT_EQ(sequential.errors, 36 + 3 + 3);
    for (int run = 0; run < 3; ++run) ExpectSameRecords(RecalcOn(kParallelThreads), sequential, std::to_string(run));
}

TEST(RecalcParallel, SeveralThreadsGenerateTheFiniteElementsOfOne) {
    const RecalcRecords sequential = RecalcOn(1, true);
    // Each of the girder's 100 elements becomes one beam element of the
    // whole model.
    ASSERT_EQ(sequential.femElements.size(), 100u);
    // Row k (from 0, 1 m apart) becomes component node k + 1 and node
    // k + 1 of the model, at the end of element k and the start of element
    // k + 1; every key names its own object.
    ASSERT_EQ(sequential.chain.size(), 101u);
    EXPECT_EQ(sequential.chain.front(), "1@0.000000 0.000000,0.000000,0.000000:1,");
    EXPECT_EQ(sequential.chain[50], "51@50000.000000 50000.000000,0.000000,0.000000:50,51,");
    EXPECT_EQ(sequential.chain.back(), "101@100000.000000 100000.000000,0.000000,0.000000:100,");
    ASSERT_EQ(sequential.femNodes.size(), 101u);
    // The rectangles stand about their centroids, 1000 mm and 1500 mm up
    // and down, fitted linearly in between: top and bottom are straight
    // from each named row to the next, and the centre line is one straight
    // line.
    std::string top;
    std::string bottom;
    for (int range = 0; range < 10; ++range) {
        const auto end = [](int row, double sign) {
            const double half = (row / kParallelRowsPerSection) % 2 ? 1500 : 1000;
            return "(" + std::to_string(row * kParallelRowSpacing) + "," + std::to_string(sign * half) + ")";
        };
        const int from = range * kParallelRowsPerSection;
        const int to = from + kParallelRowsPerSection;
        top += end(from, 1) + "-" + end(to, 1) + " ";
        bottom += end(from, -1) + "-" + end(to, -1) + " ";
    }
    ASSERT_EQ(sequential.lines.size(), 3u);
    EXPECT_EQ(sequential.lines[0], top);
    EXPECT_EQ(sequential.lines[1], bottom);
    EXPECT_EQ(sequential.lines[2], "(0.000000,0.000000)-(100000.000000,0.000000) ");
    // Row 50 is the sixth named row: both elements take its instance, the
    // sixth section. (The component's name, stored in the model's own
    // encoding, is left out of the comparisons.)
    EXPECT_TRUE(sequential.femNodes[50].starts_with("51:") &&
                sequential.femNodes[50].ends_with("/51@50000.000000 e50,e51,s6,s6,"))
        << sequential.femNodes[50];
    EXPECT_TRUE(sequential.femElements[49].starts_with("50:") &&
                sequential.femElements[49].find("/50 50-51 ") != std::string::npos)
        << sequential.femElements[49];
    for (const char* kind : {"node ", "element "}) {
        EXPECT_EQ(std::count_if(sequential.femKeys.begin(), sequential.femKeys.end(),
                                [kind](const std::string& key) { return key.starts_with(kind) && key.ends_with("@51=51"); }),
                  1)
            << kind;
    }
    for (int run = 0; run < 3; ++run)
        ExpectSameRecords(RecalcOn(kParallelThreads, true), sequential, std::to_string(run));
}

// A second component numbers its sections, nodes and elements on from the
// first's, on several threads as on one.
TEST(RecalcParallel, SeveralThreadsGenerateTwoComponentsAsOneDoes) {
    const RecalcRecords sequential = RecalcOn(1, true, 1, -1, true);
    ASSERT_EQ(sequential.femElements.size(), 200u);
    ASSERT_EQ(sequential.femNodes.size(), 202u);
    // The second girder's element k is element 100 + k between nodes
    // 101 + k and 102 + k, on the first girder's sections of element k
    // moved on by the first girder's 173 (an end without a section, 0,
    // stays without).
    const auto ends = [](const std::string& element) { return element.substr(element.rfind(' ') + 1); };
    const auto movedOn = [](const std::string& sections) {
        const auto next = [](const std::string& id) {
            const unsigned long first = std::stoul(id);
            return std::to_string(first == 0 ? 0 : first + 173);
        };
        const std::size_t dash = sections.find('-');
        return next(sections.substr(0, dash)) + "-" + next(sections.substr(dash + 1));
    };
    for (const std::size_t k : {std::size_t{1}, std::size_t{50}, std::size_t{100}}) {
        const std::string& second = sequential.femElements[99 + k];
        EXPECT_TRUE(second.starts_with(std::to_string(100 + k) + ":")) << second;
        EXPECT_NE(second.find("/" + std::to_string(k) + " " + std::to_string(101 + k) + "-" + std::to_string(102 + k) +
                              " "),
                  std::string::npos)
            << second;
        EXPECT_EQ(ends(second), movedOn(ends(sequential.femElements[k - 1]))) << second;
    }
    for (int run = 0; run < 3; ++run)
        ExpectSameRecords(RecalcOn(kParallelThreads, true, 1, -1, true), sequential, std::to_string(run));
}

// A recalculation after another frees the instances and models of the one
// before while it makes its own: on one thread and on several, it gives the
// records of the first.
TEST(RecalcParallel, ARecalculationAfterAnotherGivesTheRecordsOfTheFirst) {
    const RecalcRecords first = RecalcOn(1, true);
    ASSERT_EQ(first.instances.size(), 173u);
    for (const std::size_t threads : {std::size_t{1}, kParallelThreads})
        ExpectSameRecords(RecalcOn(threads, true, 2), first, std::to_string(threads) + " threads");
}

// The ends at a row whose section is missing are reported while the ends
// at the other rows are instanced on other threads: the messages come in
// the order of one thread, element 70's right end before element 71's
// left end, and nothing else is lost.
TEST(RecalcParallel, EndsWithoutTheirSectionAreReportedInTheOrderOfOneThread) {
    const RecalcRecords sequential = RecalcOn(1, false, 1, 70);
    const auto find = [&](const std::string& text) {
        return std::find_if(sequential.messages.begin(), sequential.messages.end(),
                            [&](const std::string& message) { return message.find(text) != std::string::npos; });
    };
    const auto right = find("单元[70]的右节点无匹配的截面");
    const auto left = find("单元[71]的左节点无匹配的截面");
    ASSERT_NE(right, sequential.messages.end());
    ASSERT_NE(left, sequential.messages.end());
    EXPECT_LT(right, left);
    // The instance of row 70 is missing from the 173 of the whole girder,
    // and so are the 18 fitted ends of each range that row 70 bounds (rows
    // 60 to 70 and 70 to 80: 9 inner rows, two ends each), which have
    // nothing to fit to there: 173 - 1 - 2 × 18 = 136.
    EXPECT_EQ(sequential.instances.size(), 136u);
    EXPECT_NE(find("单元[61]的右节点处拟合所需的距起点[70]m处的截面\"无\"在截面表中不存在"), sequential.messages.end());
    EXPECT_NE(find("单元[80]的左节点处拟合所需的距起点[70]m处的截面\"无\"在截面表中不存在"), sequential.messages.end());
    for (int run = 0; run < 3; ++run)
        ExpectSameRecords(RecalcOn(kParallelThreads, false, 1, 70), sequential, std::to_string(run));
}

// The ends fitted between the named rows take the ids after the 11 named
// rows' instances, in loop order, left end before right, with no gap where
// the ends of the range without fitting failed or were left out: element
// 41's right end and the left ends of 42 to 50, the right ends of 42 to 49.
// Each instance carries the id it is stored under.
TEST(RecalcParallel, FittedEndsAreNumberedInLoopOrderPastTheFailedOnes) {
    for (const std::size_t threads : {std::size_t{1}, kParallelThreads}) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        StopFlagGuard stop;
        CapturingSink sink;
        CVNM_SynModel model;
        BuildParallelModel(model, false, -1, false);
        RecalcModel(model, sink);
        const CVND_CurveComponent& girder = FirstGirder(model);
        const std::string label = std::to_string(threads) + " threads";
        unsigned expectedKey = 0;
        for (const auto& [id, instance] : girder.m_mapCompSection) {
            EXPECT_EQ(id, ++expectedKey) << label;
            EXPECT_EQ(instance->id(), static_cast<int>(id)) << label;
        }
        EXPECT_EQ(expectedKey, 173u) << label;
        unsigned nextFitted = 12;
        for (const auto& element : girder.m_vecCompElement) {
            const unsigned number = element->m_nID;
            const bool leftLost = number >= 42 && number <= 50;
            const bool rightLost = number >= 41 && number <= 49;
            for (const auto [id, lost, row] : {std::tuple(element->m_LeftSection, leftLost, number - 1),
                                               std::tuple(element->m_RightSection, rightLost, number)}) {
                if (lost) {
                    EXPECT_EQ(id, 0u) << label << " element " << number;
                } else if (row % kParallelRowsPerSection == 0) {
                    EXPECT_EQ(id, row / kParallelRowsPerSection + 1) << label << " element " << number;
                } else {
                    EXPECT_EQ(id, nextFitted++) << label << " element " << number;
                }
            }
        }
        EXPECT_EQ(nextFitted, 174u) << label;
    }
}

// A change of the girder between two recalculations, or the model's state
// before the first.
using GirderEdit = std::function<void(CVNM_SynModel&, CVND_CurveComponent&)>;

// The model with its finite elements, edited by before and recalculated,
// then edited by after and recalculated again; or, fresh, edited by both
// and recalculated once. The records are those of the last run.
RecalcRecords RecalcEditedOn(std::size_t threads, const GirderEdit& before, const GirderEdit& after, bool fresh) {
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
    StopFlagGuard stop;
    CapturingSink sink;
    CVNM_SynModel model;
    BuildParallelModel(model, true, -1, false);
    before(model, FirstGirder(model));
    if (!fresh) RecalcModel(model, sink);
    after(model, FirstGirder(model));
    RecalcModel(model, sink);
    return RecordsOf(model, sink);
}

// A template of a circle of 1.6 m (main) and a 2 m by 0.3 m slab on it.
void AddCircleAndSlabSection(CVNM_SynModel& model) {
    CVND_Section* section = truss_model::AddRectSection(model, "双", 2000, 300);
    auto& slab = static_cast<CVND_SubSection_Rect&>(*section->m_vecSubSection.front());
    slab.m_bMainSection = 0;
    slab.m_Center.m_Y.SetValue(950.0);
    auto circle = std::make_unique<CVND_SubSection_Circle>();
    circle->m_strName = "圆";
    circle->m_bMainSection = 1;
    circle->m_Center.m_X.SetValue(0.0);
    circle->m_Center.m_Y.SetValue(0.0);
    circle->m_r.SetValue(800.0);
    circle->m_MatInfo = slab.m_MatInfo;
    section->m_vecSubSection.insert(section->m_vecSubSection.begin(), std::move(circle));
}

// A numerical section: a rectangle whose area the user gives, on the
// template and on its sub-section.
void AddNumericalSection(CVNM_SynModel& model) {
    CVND_Section* section = truss_model::AddRectSection(model, "数", 1000, 2500);
    section->m_nSectionKind = -999;
    section->m_mapProperty = {{"面积A", "2600000"}};
    CVND_SubSection& part = *section->m_vecSubSection.front();
    part.m_nShapeType = -999;
    part.m_mapProperty = {{"面积A", "2600000"}};
}

// The shallow rectangle stands 300 mm off the alignment point, so that
// mirroring moves it.
void OffsetShallowSection(CVNM_SynModel& model) {
    CVND_Section* shallow = model.GetSectionTable().GetSection("浅")->GetSectionData();
    auto& rect = static_cast<CVND_SubSection_Rect&>(*shallow->m_vecSubSection.front());
    rect.m_Center.m_X.SetValue(300.0);
}

void NameRows(CVND_CurveComponent& girder, const std::vector<int>& rows, const char* section) {
    for (const int row : rows) {
        girder.m_vecCompNodeDataDefine[static_cast<std::size_t>(row)].m_strLeftSection = section;
        girder.m_vecCompNodeDataDefine[static_cast<std::size_t>(row)].m_strRightSection = section;
    }
}

// A second installation builds into the first one's instances: after any
// edit of the sections, on one thread and on several, it gives the records
// a fresh model with the edit gives, nothing of the old instances left in
// the new ones.
TEST(RecalcParallel, ARecalculationAfterAnEditGivesTheRecordsOfTheEditedModel) {
    const GirderEdit nothing = [](CVNM_SynModel&, CVND_CurveComponent&) {};
    const GirderEdit templates = [](CVNM_SynModel& model, CVND_CurveComponent&) {
        AddCircleAndSlabSection(model);
        AddNumericalSection(model);
        OffsetShallowSection(model);
    };
    const auto then = [](GirderEdit first, GirderEdit second) {
        return GirderEdit([first, second](CVNM_SynModel& model, CVND_CurveComponent& girder) {
            first(model, girder);
            second(model, girder);
        });
    };
    const GirderEdit mirror = [](CVNM_SynModel&, CVND_CurveComponent& girder) { girder.m_General.m_nMirror = 1; };
    const GirderEdit unmirror = [](CVNM_SynModel&, CVND_CurveComponent& girder) { girder.m_General.m_nMirror = 0; };
    const GirderEdit circles = [](CVNM_SynModel&, CVND_CurveComponent& girder) { NameRows(girder, {20, 30}, "双"); };
    const GirderEdit numerical = [](CVNM_SynModel&, CVND_CurveComponent& girder) { NameRows(girder, {20, 30}, "数"); };
    const GirderEdit rectangles = [](CVNM_SynModel&, CVND_CurveComponent& girder) {
        NameRows(girder, {20}, "浅");
        NameRows(girder, {30}, "深");
    };
    // A second girder beside the first numbers its nodes, elements and
    // sections on from the first's, which the edits move.
    const GirderEdit second = [](CVNM_SynModel& model, CVND_CurveComponent&) {
        AddParallelGirder(model, "副梁", 10000);
    };
    const auto rows = [](int elements) {
        return GirderEdit([elements](CVNM_SynModel&, CVND_CurveComponent& girder) {
            DefineParallelRows(girder, elements, 0, -1);
        });
    };
    struct Case {
        const char* what;
        GirderEdit before;
        GirderEdit after;
        // Instances of the edited model, which tells the edit took.
        std::size_t instances;
    } const cases[] = {
        // Rows 20 and 30 take a template of a circle and a rectangle. With
        // one template at both ends, each of the 9 rows between takes an
        // instance of it, shared by the elements that meet there, in place
        // of two fitted ends; the 36 ends of the ranges beside them fail,
        // their ends having sub-sections of other counts.
        {"rectangles, then a circle and a slab", templates, circles, 173 - 9 - 36},
        {"a circle and a slab, then rectangles", then(templates, circles), rectangles, 173},
        // The fitting from row 30 drops the numerical section's properties.
        {"rectangles, then a numerical section", templates, numerical, 173 - 9},
        {"a numerical section, then rectangles", then(templates, numerical), rectangles, 173},
        {"unmirrored, then mirrored", templates, mirror, 173},
        {"mirrored, then unmirrored", then(templates, mirror), unmirror, 173},
        // 20 more elements: two more named rows and two more ranges of 18
        // fitted ends.
        {"more instances", templates, rows(120), 173 + 2 + 36},
        // 40 fewer: four named rows and four ranges fewer.
        {"fewer instances", templates, rows(60), 173 - 4 - 72},
        {"the same model", templates, nothing, 173},
        {"two girders, the first with more instances", then(templates, second), rows(120), 173 + 2 + 36},
        {"two girders, the first with fewer instances", then(templates, second), rows(60), 173 - 4 - 72},
    };
    for (const Case& c : cases) {
        const RecalcRecords fresh = RecalcEditedOn(1, c.before, c.after, true);
        EXPECT_EQ(fresh.instances.size(), c.instances) << c.what;
        for (const std::size_t threads : {std::size_t{1}, kParallelThreads})
            ExpectSameRecords(RecalcEditedOn(threads, c.before, c.after, false), fresh,
                              std::string(c.what) + ", " + std::to_string(threads) + " threads");
    }
}

// The construction segments, the node index and the names the table entry
// keeps, made beside the caches that other threads build, are one
// thread's: the index finds the nodes by feature name, and its report of a
// repeated feature name comes after the segments' reports and before the
// installation's closing line.
TEST(RecalcParallel, SegmentsNodeIndexAndNamesComeAsOneThreadMakesThem) {
    const RecalcRecords sequential = RecalcOn(1, false, 1, -1, false, true);
    const auto find = [&](const std::string& text) {
        return std::find_if(sequential.messages.begin(), sequential.messages.end(),
                            [&](const std::string& message) { return message.find(text) != std::string::npos; });
    };
    const auto repeated = find("存在重名的节点, 其特征名为[墩顶]");
    ASSERT_NE(repeated, sequential.messages.end());
    EXPECT_EQ(std::count_if(sequential.messages.begin(), sequential.messages.end(),
                            [](const std::string& message) { return message.find("存在重名的节点") != std::string::npos; }),
              1);
    const auto segments = find("不存在施工段[J1]");
    const auto installed = find("构件结构离散结束");
    ASSERT_NE(segments, sequential.messages.end());
    ASSERT_NE(installed, sequential.messages.end());
    EXPECT_LT(segments, repeated);
    EXPECT_LT(repeated, installed);
    // Row k is node k + 1: the later of the two rows named "墩顶" keeps the
    // name.
    EXPECT_NE(std::find(sequential.names.begin(), sequential.names.end(), "feature 墩顶=61"), sequential.names.end());
    EXPECT_NE(std::find(sequential.names.begin(), sequential.names.end(), "feature 跨中=46"), sequential.names.end());
    for (int run = 0; run < 3; ++run)
        ExpectSameRecords(RecalcOn(kParallelThreads, false, 1, -1, false, true), sequential, std::to_string(run));
}

}  // namespace
