// The shipped box girder's tendons: their geometry on the girder and their
// friction losses from their anchors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/demo/SampleBridgeFixture.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/TendonEndPointSection.h"
#include "modelkeeper/tendon/VnWayTendonItem.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

namespace {

using namespace sample_bridge;

// The sample's tendons installed on the girder: each bend's instances with
// the code's strand and the polyline lengths of their points (mm), and the
// section tendon records where the girder's sections cut them. The deck is
// level (the sections hang from it) and every bend's points lie below it,
// so their heights hold through the haunches (mm):
// B1, 9 of 15 strands: √(8000² + 1150²) + 12000 + √(10000² + 850²) +
// √(7500² + 600²) = 8082.23 + 12000 + 10036.06 + 7523.96 = 37642.26;
// T1, 6: √(5000² + 200²) + 11000 + √(4000² + 200²) = 20009.00;
// B2, 14, from the first joint (37.5 m) to the second (77.5 m):
// √(6500² + 550²) + 12000 + √(14000² + 1350²) + √(7500² + 800²)
// = 6523.23 + 12000 + 14064.94 + 7542.55 = 40130.71;
// T2, 2: √(5000² + 200²) + 8000 + √(4000² + 200²) = 17008.99;
// B3, 9, from the second joint: √(6500² + 550²) + 8000 + √(8000² + 1150²)
// = 22605.46.
// At mid-span (50 m) B2 lies 150 mm above the bottom, 1850 mm below the
// deck, after √(6500² + 550²) + 6000 = 12523.23 of its length; over pier
// 1 (30 m) T1 lies 150 mm below the deck after √(5000² + 200²) + 8000 =
// 13004.00, and B1 1000 mm below it after √(8000² + 1150²) + 12000 +
// √(10000² + 850²) = 30118.29.
TEST_F(SampleBridge, TheTendonsInstallOnTheGirderWithTheirGeometry) {
    const std::string model = kBridge;
    const HostRun listed = RunHost(folder_->path(), {"tendons", Project(), model});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    struct Bend {
        const char* name;
        int count;
        double length;  // m
    };
    for (const Bend& bend : {Bend{"B1", 9, 37.642255}, Bend{"T1", 6, 20.008995}, Bend{"B2", 14, 40.130712},
                             Bend{"T2", 2, 17.008995}, Bend{"B3", 9, 22.605461}}) {
        SCOPED_TRACE(bend.name);
        std::istringstream lines(listed.out);
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find(Utf8(u8"竖弯 ") + bend.name + " ") == std::string::npos) continue;
            ++count;
            EXPECT_NE(line.find(Utf8(u8"材料 15-15  规范材料 钢绞线d=15.2_fpk=1860  束数 1  根数 15")), std::string::npos)
                << line;
            double length = 0.0;
            const std::size_t at = line.find(Utf8(u8"长度 "));
            ASSERT_NE(at, std::string::npos) << line;
            length = std::strtod(line.c_str() + at + Utf8(u8"长度 ").size(), nullptr);
            EXPECT_NEAR(length, bend.length, 1e-5) << line;
        }
        EXPECT_EQ(count, bend.count);
    }

    const HostRun sections = RunHost(folder_->path(), {"tendons", Project(), model, Utf8(u8"主梁")});
    ASSERT_EQ(sections.status, kDone) << sections.err;
    struct Cut {
        const char8_t* end;
        std::map<double, int> countByDistance;      // mm along the tendon
        std::map<double, double> heightByDistance;  // mm, from the deck
    };
    for (const Cut& cut : {Cut{u8"  单元 20 右  ", {{12523.23, 14}}, {{12523.23, -1850.0}}},
                           Cut{u8"  单元 12 右  ", {{13004.0, 6}, {30118.29, 9}}, {{13004.0, -150.0}, {30118.29, -1000.0}}}}) {
        SCOPED_TRACE(Utf8(cut.end));
        std::istringstream lines(sections.out);
        std::map<double, int> counted;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(Utf8(cut.end), 0) != 0) continue;
            double x = 0.0, y = 0.0, distance = 0.0;
            const std::size_t at = line.find(Utf8(u8"点 ("));
            ASSERT_NE(at, std::string::npos) << line;
            const std::string format = Utf8(u8"点 (%lf, %lf)  距离 %lf");
            ASSERT_EQ(std::sscanf(line.c_str() + at, format.c_str(), &x, &y, &distance), 3) << line;
            // The listing prints six figures.
            const auto expected = std::find_if(cut.countByDistance.begin(), cut.countByDistance.end(),
                                               [distance](const auto& entry) { return std::abs(entry.first - distance) < 0.06; });
            ASSERT_NE(expected, cut.countByDistance.end()) << line;
            EXPECT_NEAR(y, cut.heightByDistance.at(expected->first), 1e-6) << line;
            ++counted[expected->first];
        }
        EXPECT_EQ(counted, cut.countByDistance);
    }
}

// Each span's bottom tendons lose by friction as their stage tensions them,
// counted from the near anchor (JTG 3362-2018 6.2.2), μθ + kx with μ = 0.25
// and k = 0.0015 1/m, σl1 = 1302·(1 − e^−(μθ + kx)):
// - B2 at mid-span (50 m) in stage 2, from its anchor at the first joint
//   (37.5 m): x = √(6500² + 550²) + 6000 = 12523.23 mm, θ = atan(550/6500)
//   = 0.084414 rad, μθ + kx = 0.021104 + 0.018785 = 0.039888, σl1 = 50.913
//   MPa; from the far anchor at 77.5 m θ = atan(800/7500) + 2·atan(1350/
//   14000) = 0.298528 over 27607.48 mm gives 0.116043, so the near one
//   governs;
// - B3 at 87.5 m in stage 3, from its anchor at the second joint (77.5 m):
//   x = √(6500² + 550²) + 3500 = 10023.23 mm, θ = 0.084414 rad, μθ + kx =
//   0.021104 + 0.015035 = 0.036138, σl1 = 46.212 MPa; from 100 m θ =
//   atan(1150/8000) = 0.142772 over 12582.23 mm gives 0.054566;
// - B3 at 85 m, 1 m past its bend at 84 m and short of the next element end:
//   the whole bend counts, x = √(6500² + 550²) + 1000 = 7523.23 mm, θ =
//   0.084414 rad, μθ + kx = 0.021104 + 0.011285 = 0.032388, σl1 = 41.494
//   MPa; from 100 m θ = 0.142772 over 15082.23 mm gives 0.058316.
// B2's 14 tendons, listed in stage 3 too, lie as far from their anchor at
// the first joint along the same bend at 47.5 m and 45 m, where their far
// anchor's friction is larger still: they lose as much there.
TEST_F(SampleBridge, TheSpansTendonsLoseTheirFrictionFromTheirNearAnchors) {
    CVnResultFile file;
    ASSERT_TRUE(file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion));
    struct Case {
        const char* block;
        double distance;  // mm along the tendon
        int count;
        double loss;  // Pa
    };
    for (const Case& c : {Case{"\\施工\\2\\单元效应\\钢束效应\\单元\\全量", 12523.23, 14, 50.913e6},
                          Case{"\\施工\\3\\单元效应\\钢束效应\\单元\\全量", 10023.23, 23, 46.212e6},
                          Case{"\\施工\\3\\单元效应\\钢束效应\\单元\\全量", 7523.23, 23, 41.494e6}}) {
        SCOPED_TRACE(c.block);
        const auto* block = dynamic_cast<const VnData::StageTendonResult*>(file.ReadResult(CString(c.block), -1));
        ASSERT_NE(block, nullptr);
        int found = 0;
        for (const auto& [id, record] : block->m_mapTendon) {
            const std::vector<double>& distance = record.m_vecDistance;
            const auto at = std::find_if(distance.begin(), distance.end(),
                                         [&c](double value) { return std::abs(value - c.distance) < 0.5; });
            if (at == distance.end()) continue;
            ++found;
            EXPECT_NEAR(record.m_loss.m_vecLoss1.at(static_cast<size_t>(at - distance.begin())), c.loss, 0.005e6) << id;
        }
        EXPECT_EQ(found, c.count);
    }
}

// T1 is anchored at 17 m inside element 7 (15 to 17.5 m): the section at
// 17.5 m is compressed by it from either side, so element 7's right end
// carries in every prestress case what element 8's left end carries at
// the same node. Its primary force there is T1's own beyond what the
// element's left end at 15 m carries (B1 passes the whole element, level
// from 8 to 20 m): 6 tendons of 15 strands of 140 mm², 12600 mm², at an
// effective stress between 1000 MPa and σcon = 1302 MPa, 12.6 to 16.4 MN.
TEST_F(SampleBridge, TheElementOfAnInnerAnchorCarriesTheTendonBeyondIt) {
    ResultReader reader;
    ASSERT_TRUE(reader.OpenFileEx(ResultFile(), CVnDataFile::modeQuery));
    struct Case {
        const char* name;
        Vn::VN_LOAD_PROP property;
        Vn::STAGE_TYPE stage;
        unsigned number;
    };
    for (const Case& c : {Case{"预应力总效应_施工阶段", Vn::LOAD_PRESTRESS_TOTAL, Vn::STAGE_CONSTRUCTION, 3},
                          Case{"预应力主效应_施工阶段", Vn::LOAD_PRESTRESS_PRIMARY, Vn::STAGE_CONSTRUCTION, 3},
                          Case{"预应力次效应_施工阶段", Vn::LOAD_PRESTRESS_SECONDARY, Vn::STAGE_CONSTRUCTION, 3},
                          Case{"预应力总效应_运营阶段", Vn::LOAD_PRESTRESS_TOTAL, Vn::STAGE_OPERATION, 0},
                          Case{"预应力主效应_运营阶段", Vn::LOAD_PRESTRESS_PRIMARY, Vn::STAGE_OPERATION, 0},
                          Case{"预应力次效应_运营阶段", Vn::LOAD_PRESTRESS_SECONDARY, Vn::STAGE_OPERATION, 0}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.number));
        Vn::LoadCase loadCase = OperationWeightCase(c.name, 1);
        loadCase.m_eLoadProp = c.property;
        loadCase.m_eStageType = c.stage;
        loadCase.m_nStageNo = c.number;
        VnData::ForcePair anchored, next;
        ASSERT_TRUE(reader.GetElementForce(7, loadCase, anchored));
        ASSERT_TRUE(reader.GetElementForce(8, loadCase, next));
        double scale = 1.0;
        for (size_t k = 0; k < 6; ++k) scale = std::max({scale, std::abs(anchored.second[k]), std::abs(next.first[k])});
        for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(anchored.second[k], next.first[k], 1e-6 * scale) << k;
        if (c.property != Vn::LOAD_PRESTRESS_PRIMARY || c.stage != Vn::STAGE_CONSTRUCTION) continue;
        const double own = anchored.second[0] - anchored.first[0];
        EXPECT_GT(own, 12.6e6);
        EXPECT_LT(own, 16.41e6);
    }
}

// B3's primary force in each section it crosses runs along the tangent of
// its own line, so that Qz/N is the line's slope there: −550/6500 =
// −0.0846154 at 82.5 m on its way down from the second joint to the bend at
// 84 m, 0 at 85 m on the level run and 1150/8000 = 0.14375 at 92.5 m on its
// way up from the bend at 92 m; the mean of the chords of the two elements
// meeting at each of these nodes gives −0.0676923, −0.0253846 and 0.08625.
// Only B3 crosses these sections, its 18900 mm² at between 1000 MPa and
// σcon = 1302 MPa.
TEST_F(SampleBridge, ATendonsPrimaryForceRunsAlongTheTangentOfItsLine) {
    ResultReader reader;
    ASSERT_TRUE(reader.OpenFileEx(ResultFile(), CVnDataFile::modeQuery));
    Vn::LoadCase loadCase = OperationWeightCase("预应力主效应_施工阶段", 1);
    loadCase.m_eLoadProp = Vn::LOAD_PRESTRESS_PRIMARY;
    loadCase.m_eStageType = Vn::STAGE_CONSTRUCTION;
    loadCase.m_nStageNo = 3;
    struct Case {
        unsigned element;
        bool left;
        double slope;
    };
    for (const Case& c : {Case{33, false, -550.0 / 6500.0}, Case{34, true, -550.0 / 6500.0}, Case{34, false, 0.0}, Case{35, true, 0.0},
                          Case{37, false, 0.14375}, Case{38, true, 0.14375}}) {
        SCOPED_TRACE(std::to_string(c.element) + (c.left ? " left" : " right"));
        VnData::ForcePair forces;
        ASSERT_TRUE(reader.GetElementForce(c.element, loadCase, forces));
        const VnData::Force& end = c.left ? forces.first : forces.second;
        ASSERT_GT(end[0], 18.9e6);
        ASSERT_LT(end[0], 24.61e6);
        EXPECT_NEAR(end[2] / end[0], c.slope, 1e-6);
    }
}

// So do the stresses at the section at 17.5 m past T1's anchor: at every
// stress point, concrete and tendon, element 7's right end carries under
// the prestress of the last construction stage and of operation, and under
// the frequent combination, what element 8's left end carries.
TEST_F(SampleBridge, TheStressesAtTheEndBeyondAnInnerAnchorAreTheNextElementsOnes) {
    CVnResultFile file;
    const VnData::SubStageStressSection* sections = OperationSections(file);
    ASSERT_NE(sections, nullptr);
    const CVnStressPointSection* anchored = sections->Find(7, false);
    const CVnStressPointSection* next = sections->Find(8, true);
    ASSERT_TRUE(anchored && next);
    std::vector<Vn::VnStressPoint> points, nextPoints;
    ASSERT_TRUE(anchored->GetPoints(10, points));
    ASSERT_TRUE(next->GetPoints(10, nextPoints));
    ASSERT_EQ(points.size(), nextPoints.size());
    // The two sections list their tendon points in their own orders: a
    // point's partner is the one at its place.
    std::vector<int> partner;
    for (const Vn::VnStressPoint& point : points) {
        const auto found = std::find_if(nextPoints.begin(), nextPoints.end(), [&](const Vn::VnStressPoint& other) {
            return std::abs(other.m_dY - point.m_dY) < 1e-6 && std::abs(other.m_dZ - point.m_dZ) < 1e-6 &&
                   other.GetPointType() == point.GetPointType();
        });
        ASSERT_NE(found, nextPoints.end()) << point.m_dY << " " << point.m_dZ;
        partner.push_back(found->m_nID);
    }
    // A block's records of the i-th point at either end.
    const auto records = [&](const auto* block, size_t i) {
        double impact = 0.0;
        return std::pair{block->FindPointStress(7, points[i].m_nID, false, impact),
                         block->FindPointStress(8, partner[i], true, impact)};
    };
    for (const char* path : {"\\施工\\3\\截面应力\\单项\\预应力总效应_施工阶段\\全量",
                             "\\运营\\0\\截面应力\\单项\\预应力总效应_运营阶段\\全量"}) {
        SCOPED_TRACE(path);
        const auto* block = dynamic_cast<const VnData::VnStructElasticSingleStress*>(file.ReadResult(CString(path), -1));
        ASSERT_NE(block, nullptr);
        for (size_t i = 0; i < points.size(); ++i) {
            const auto [at, beside] = records(block, i);
            ASSERT_EQ(at == nullptr, beside == nullptr) << i;
            if (!at) continue;
            EXPECT_NEAR(at->GetSigmaX(), beside->GetSigmaX(), 1e-6 * std::max(1e6, std::abs(beside->GetSigmaX()))) << i;
        }
    }
    CVnDataIndex combination;
    combination.SetCombStress("频遇组合", 0);
    const auto* frequent = dynamic_cast<const VnData::VnStructElasticCombStress*>(file.ReadResult(combination, -1));
    ASSERT_NE(frequent, nullptr);
    size_t compared = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [at, beside] = records(frequent, i);
        ASSERT_EQ(at == nullptr, beside == nullptr) << i;
        if (!at) continue;
        ++compared;
        double max = 0.0, min = 0.0, nextMax = 0.0, nextMin = 0.0;
        ASSERT_TRUE(at->GetMaxAndMinSigmaX(max, min));
        ASSERT_TRUE(beside->GetMaxAndMinSigmaX(nextMax, nextMin));
        EXPECT_NEAR(max, nextMax, 1e-6 * std::max(1e6, std::abs(nextMax))) << i;
        EXPECT_NEAR(min, nextMin, 1e-6 * std::max(1e6, std::abs(nextMin))) << i;
    }
    EXPECT_GT(compared, 0u);
}

// Each stage tensions the groups whose segments it completes, so every
// anchor of a tendon tensioned so far stands in a built element: 9 + 6
// tendons by the end of "第一跨", 14 + 2 more by "第二跨" and the 9 of B3 by
// "第三跨合龙". B1 runs from 0 to 37.5 m, through elements 1 to 15 of
// 2.5 m; B3 from its anchor at the second joint (77.5 m), the left end of
// element 32, to the girder's end in element 40. The anchorage sections are worked out only on components
// of component type 4, and the girder's "全预应力混凝土构件" is of type 3,
// so no anchor names its section.
TEST_F(SampleBridge, EveryTensionedAnchorStandsInABuiltElement) {
    CVNDataBase* db = GetWorkingDataBase();
    ASSERT_EQ(db->OpenFile(codepage::FromFsPath(folder_->path() / Project())), 1);
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName(CString(codepage::Utf8ToGbk(kBridge).c_str()));
    ASSERT_NE(model, nullptr);
    VnModelPreprocessingOptions options;
    options.Set(true);
    model->Recalc(options);
    const CVNF_Model* whole = model->GetFemModel(FemModelIndex(Vn::STAGE_MODEL, 0, 0));
    ASSERT_NE(whole, nullptr);
    const CVNM_ConstructStageTable& table = model->m_ConsStageTable;
    const CString girder = codepage::Utf8ToGbk(Utf8(u8"主梁")).c_str();

    struct Group {
        int stage;
        const char8_t* name;
        int first;
        int last;
    };
    for (const Group& group : {Group{1, u8"边跨底板束1", 1, 15}, Group{3, u8"边跨底板束2", 32, 40}}) {
        SCOPED_TRACE(group.first);
        const CVNM_ConstructStage* stage = table.GetConstructStageAt(group.stage - 1);
        ASSERT_NE(stage, nullptr);
        const CString name = codepage::Utf8ToGbk(Utf8(group.name)).c_str();
        std::vector<VnWayTendonItem> paths;
        for (const CVND_TendonGroup& tensioned : stage->GetVNDConstructStage().m_vecTensiledTendon)
            if (tensioned.m_strTendonGroup == name) tensioned.FindTendonIDList(model, paths, -1);
        ASSERT_EQ(paths.size(), 9u);
        for (const VnWayTendonItem& path : paths) {
            EXPECT_EQ(path.m_nStartElement, group.first) << path.m_nTendonID;
            EXPECT_EQ(path.m_nEndElement, group.last) << path.m_nTendonID;
        }
    }
    for (const auto& [stage, tendons] : {std::pair{1, 15u}, std::pair{2, 31u}, std::pair{3, 40u}}) {
        std::map<int, TendonEndPointSection> anchors;
        table.GetTendonAnchorSection(*whole, stage, girder, anchors);
        EXPECT_EQ(anchors.size(), tendons) << stage;
        for (const auto& [tendon, anchor] : anchors) {
            EXPECT_EQ(anchor.m_bStartInstalled, 1) << stage << " " << tendon;
            EXPECT_EQ(anchor.m_bEndInstalled, 1) << stage << " " << tendon;
        }
    }
}

}  // namespace
