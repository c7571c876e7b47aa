// The shear check of element ends on a girder "主梁" with nodes at 0, 9800,
// 10000 and 20000 mm (elements 101 to 103) whose sections are a 500 × 1000
// rectangle with its bars 50 mm above the bottom (h0 950 for a sagging
// moment), under the 2018 highway code. The left end of element 103, at
// x0 = 10000, carries My = 300 kN·m and Qz = 400 kN: by hand m = 300 / (400
// × 0.95) = 0.789, C = 0.6 × 0.789 × 950 = 450, the crack runs left over
// [9550, 10000] and c0 = 0.2 × 950 = 190.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"
#include "modelkeeper/cases/VnCombCase.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/checks/engine/CrackedRectangleFixture.h"
#include "resulthub/checks/engine/ShearTorsionCheckFixture.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/checks/strength/ShearStrengthCalc.h"
#include "resulthub/checks/sections/ElementCheckSection.h"
#include "resulthub/checks/sections/SubStageCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/AppFolder.h"
#include "support/CapturingSink.h"
#include "support/models/CheckedGirder.h"
#include "support/combination/CombForceBlocks.h"
#include "support/models/FemParts.h"
#include "support/TempFolder.h"

namespace {

const char* const kShearBasicComb = "基本组合";

// Hooped, the girder has tie hoops 2Φ10 at 100 over any stretch a crack
// covers.
class GirderLine : public CVND_CurveComponent {
public:
    double GetLength(COMP_LENGTH_TYPE) const override { return m_dLength; }
    void GetHoopingSteel(double start, double end, std::vector<Vn::VnVerSteel>& out, bool sideParts) const override {
        out.clear();
        if (!m_bHooped || sideParts || end - start <= 0.0) return;
        Vn::VnVerSteel hoop = ShearCheckHoop(10, 100);
        hoop.m_dLength = end - start;
        out.push_back(hoop);
    }

    bool m_bHooped = false;
    double m_dLength = 20000.0;  // mm
};

class ElementShear : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_fixture.hub.GetResultFile()->OpenEx(CString((m_folder / "shear.vn").string()),
                                                        CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                                                        CVnDataFile::flagCreate),
                  1);
        m_fixture.model.SetDesignModel(new CVND_SynModel);
        AddGirder();
        m_fixture.section.m_dValidHeight[0] = 950.0;  // sagging: bars 50 above the bottom
        m_fixture.section.m_dValidHeight[1] = 950.0;
        m_fixture.section.m_dYMin = 0.0;
        m_fixture.section.m_dYMax = 1000.0;
        m_fixture.section.m_dXMin = -250.0;
        m_fixture.section.m_dXMax = 250.0;
        for (unsigned element : {101u, 102u, 103u}) {
            auto sections = std::make_unique<VnData::ElementCheckSection>();
            sections->m_pLeft = std::make_unique<CVnCheckSection>(m_fixture.section);
            sections->m_pRight = std::make_unique<CVnCheckSection>(m_fixture.section);
            m_sections.m_mapElement[element] = std::move(sections);
        }
        m_fixture.hub.SetBufferSection(&m_sections);
        // The check-point search reads the stored sections.
        CVnDataIndex path;
        path.SetCheckSectionPath(0);
        ASSERT_NE(m_fixture.hub.GetResultFile()->WriteObject(path, m_sections), 0);
    }

    void TearDown() override { m_fixture.hub.SetBufferSection(nullptr); }

    void AddGirder() {
        const CheckedGirder<GirderLine> made = AddCheckedGirder<GirderLine>(m_fixture.model, {0.0, 9800.0, 10000.0, 20000.0});
        m_pGirder = made.m_pGirder;
        m_pStage = made.m_pStage;
        // The stage's components are filtered through the model's own hub.
        auto* own = new CVnResultHub;
        m_fixture.model.SetResultHubBase(own);
        own->ResetGuiFan(m_fixture.model.GetGuiFan());
    }

    // Every state of the combination: the forces (N, N·m) of each end.
    void WriteForces(const std::map<unsigned, VnData::ForcePair>& forces) {
        ASSERT_TRUE(WriteCombForces(*m_fixture.hub.GetResultFile(), kShearBasicComb, forces));
    }

    static VnData::ForcePair Pair(double leftQz, double leftMy, double rightQz, double rightMy) {
        VnData::ForcePair pair;
        pair.first[2] = leftQz;
        pair.first[4] = leftMy;
        pair.second[2] = rightQz;
        pair.second[4] = rightMy;
        return pair;
    }

    Vn::CombCase MaxQz() const {
        Vn::CombCase comb;
        comb.m_eStageType = Vn::STAGE_OPERATION;
        comb.m_strName = kShearBasicComb;
        comb.m_nEnvelopeIndex = 5;
        return comb;
    }

    VnData::SectShearStrength LeftEndOf103(const VnData::ShearRun& run, bool& result) {
        VnData::SectShearStrength record;
        const CVNF_Element* element = m_pStage->GetFemElement(103);
        EXPECT_NE(element, nullptr);
        if (!element) return record;
        VnData::Force force;
        force[2] = 4e5;
        force[4] = 3e5;
        result = VnData::CalcSectionShear(m_fixture.hub, run, *element, *m_pStage, force, true, true, MaxQz(), record);
        return record;
    }

    AppFolder m_app;
    CrackCheckFixture m_fixture;
    TempFolder m_folder;
    VnData::SubStageCheckSection m_sections;
    GirderLine* m_pGirder = nullptr;
    CVNF_Model* m_pStage = nullptr;
};

}  // namespace

TEST_F(ElementShear, ALeftEndsCrackRunsLeftOverItsHandCalculatedRange) {
    WriteForces({{101, Pair(4e5, 0, 4e5, 0)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    const VnData::ShearRun run = VnData::ShearRun::From(m_fixture.hub);
    bool result = false;
    const VnData::SectShearStrength record = LeftEndOf103(run, result);
    EXPECT_EQ(record.m_dCrackRange[0], 9550.0);
    EXPECT_EQ(record.m_dCrackRange[1], 10000.0);
    EXPECT_NEAR(record.m_dCompressHeight, 190.0, 1e-9);
    EXPECT_NEAR(record.m_dShear, 4e5, 1e-6);
    EXPECT_NEAR(record.m_dCrackAngle, -2.0779, 5e-5);
    EXPECT_EQ(record.m_bUpperCompressed, 1);
    EXPECT_EQ(record.m_bSpanLine, 0);
    EXPECT_EQ(record.m_bShearSignChange, 0);
    EXPECT_EQ(record.m_bValid, result);
}

TEST_F(ElementShear, ASpanLineInTheRangeLeavesTheEndOutWhenTheSettingSaysSo) {
    m_pGirder->m_vecCompNode[1]->m_data.m_bSpanLine = 1;  // 9800
    WriteForces({{101, Pair(4e5, 0, 4e5, 0)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    bool result = true;
    VnData::SectShearStrength record = LeftEndOf103(VnData::ShearRun::From(m_fixture.hub), result);
    EXPECT_FALSE(result);
    EXPECT_EQ(record.m_bSpanLine, 1);
    EXPECT_FALSE(record.m_bValid);
    EXPECT_EQ(record.m_dShear, 0.0);
    EXPECT_EQ(record.m_nResistCheck, 0u);

    m_app.WriteConfig("VnResultHub.ini", "[文件标记]\n考虑跨径分界线和剪力突变点=0\n");
    record = LeftEndOf103(VnData::ShearRun::From(m_fixture.hub), result);
    EXPECT_EQ(record.m_bSpanLine, 1);
    EXPECT_NEAR(record.m_dShear, 4e5, 1e-6);
    EXPECT_FALSE(record.IsValid());
}

// The right end of element 101 and the left end of element 102 share the
// node at 9800, inside the range: their shears (kN) make a jump or not.
TEST_F(ElementShear, AShearJumpAtANodeInTheRangeIsFlagged) {
    struct Case {
        double first;
        double second;
        bool jump;
    } cases[] = {{3e3, -3e3, true}, {1.2e3, -0.6e3, true}, {0.4e3, -0.8e3, false}};
    for (const Case& c : cases) {
        WriteForces({{101, Pair(4e5, 0, c.first, 0)}, {102, Pair(c.second, 3e5, 4e5, 3e5)},
                     {103, Pair(4e5, 3e5, 4e5, 3e5)}});
        bool result = true;
        const VnData::SectShearStrength record = LeftEndOf103(VnData::ShearRun::From(m_fixture.hub), result);
        EXPECT_EQ(record.m_bShearSignChange, c.jump ? 1 : 0) << c.first;
        if (c.jump) {
            EXPECT_EQ(record.m_dShear, 0.0) << c.first;
        }
    }
}

TEST_F(ElementShear, AnEndWithoutShearOrMomentKeepsItsRecord) {
    WriteForces({{103, Pair(9.9e3, 9.9e3, 0, 0)}});
    VnData::SectShearStrength record;
    record.m_dUltimate = 7.0;
    VnData::Force force;
    force[2] = 9.9e3;
    force[4] = 9.9e3;
    const VnData::ShearRun run = VnData::ShearRun::From(m_fixture.hub);
    EXPECT_TRUE(VnData::CalcSectionShear(m_fixture.hub, run, *m_pStage->GetFemElement(103), *m_pStage, force, true,
                                         true, MaxQz(), record));
    EXPECT_NEAR(record.m_dShear, 9.9e3, 1e-6);
    EXPECT_EQ(record.m_dUltimate, 7.0);
    EXPECT_FALSE(record.m_bValid);
}

// A filled tube without its tube part, a masonry member whose code clause
// the engine does not carry and a composite end without steel data go to
// their own checks, which give no resistance: the end is never checked,
// let alone passed, and its record says so.
TEST_F(ElementShear, TubeMasonryAndCompositeEndsWithoutAResistanceAreNotChecked) {
    WriteForces({{103, Pair(4e5, 3e5, 4e5, 3e5)}});
    const struct {
        const char* kind;
        CVnCheckSection::SECT_SHAPE shape;
        int masonry;
    } rows[] = {{"tube", CVnCheckSection::SHAPE_STEEL_TUBE, 0},
                {"masonry", m_fixture.section.m_nShape, 1},
                {"composite", CVnCheckSection::SHAPE_FOLDED_PLATES, 0}};
    for (const auto& row : rows) {
        CVnCheckSection& left = *m_sections.m_mapElement[103]->m_pLeft;
        left.m_nShape = row.shape;
        left.m_nMasonryType = row.masonry;
        bool result = true;
        const VnData::SectShearStrength record = LeftEndOf103(VnData::ShearRun::From(m_fixture.hub), result);
        EXPECT_FALSE(result) << row.kind;
        EXPECT_FALSE(record.m_bValid) << row.kind;
        EXPECT_EQ(record.m_nResistCheck, 0u) << row.kind;
        EXPECT_EQ(record.m_dUltimate, 0.0) << row.kind;
    }
}

// With "按单元截面位置验算抗剪" on, the stage's run checks every element end
// under the maximum and the minimum shear of the XOZ plane, on one thread
// or in parallel groups alike.
TEST_F(ElementShear, TheStageRunChecksEveryElementEndByItsSetting) {
    WriteForces({{101, Pair(4e5, 0, 4e5, 0)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    m_app.WriteConfig("VnResultHub.ini", "[文件标记]\n按单元截面位置验算抗剪=1\n");
    VnData::StageShearStrength serial;
    ASSERT_TRUE(serial.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    for (int extreme : {0, 1}) {
        EXPECT_EQ(serial.m_mapXOZ[extreme].size(), 3u) << extreme;
        EXPECT_TRUE(serial.m_mapXOY[extreme].empty());
    }
    const VnData::ElementShearStrength* element = serial.Find(103, true, true);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->m_Left.m_dCrackRange[0], 9550.0);
    EXPECT_EQ(element->m_Left.m_dCrackRange[1], 10000.0);
    EXPECT_TRUE(serial.m_mapCheckPoint.empty());
}

// The component's shear-plane setting picks the planes: 0 the vertical
// plane XOZ, 1 the horizontal plane XOY, 2 (and above) both. Element 103
// carries Qy = 100 kN with Mz = 100 kN·m and Qz = 0 (a lateral load): the XOY records hold
// 100 kN = 1e5 N at both ends, the XOZ records 0. With the check points,
// which follow the vertical plane, the horizontal plane is checked at the
// element ends.
TEST_F(ElementShear, TheShearPlaneSettingPicksThePlanesChecked) {
    m_sections.m_mapElement[103]->m_pLeft->m_dValidHeight[2] = 450.0;  // bars 50 in from either side
    m_sections.m_mapElement[103]->m_pLeft->m_dValidHeight[3] = 450.0;
    // Bars spread across the width, so that the section turned for the
    // horizontal plane has tension bars (the fixture's groups lie on its
    // centre line).
    for (const double x : {-200.0, 200.0}) {
        Vn::VnBar bar = SectionFillBar(x < 0 ? 7 : 8, 50, 2);
        bar.m_Pos.x = x;
        m_sections.m_mapElement[103]->m_pLeft->m_vecBars.push_back(bar);
    }
    {
        CVnDataIndex path;
        path.SetCheckSectionPath(0);
        ASSERT_NE(m_fixture.hub.GetResultFile()->WriteObject(path, m_sections), 0);
    }
    VnData::ForcePair lateral;
    lateral.first[1] = lateral.second[1] = 1e5;  // Qy, N
    lateral.first[5] = lateral.second[5] = 1e5;  // Mz, N·m: a crack to check
    WriteForces({{103, lateral}});
    const struct {
        int setting;
        bool byElementEnds;
        bool xoz;
        bool xoy;
    } rows[] = {{0, true, true, false}, {1, true, false, true}, {2, true, true, true}, {3, true, true, true},
                {4, true, true, true},  {1, false, false, true}, {2, false, true, true}};
    for (const auto& row : rows) {
        m_pGirder->m_General.m_CheckMethod = row.setting;
        m_app.WriteConfig("VnResultHub.ini", row.byElementEnds ? "[文件标记]\n按单元截面位置验算抗剪=1\n" : "");
        VnData::StageShearStrength block;
        ASSERT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0)) << row.setting;
        const bool xozAtEnds = row.xoz && row.byElementEnds;
        for (int extreme : {0, 1}) {
            EXPECT_EQ(block.m_mapXOZ[extreme].size(), xozAtEnds ? 3u : 0u) << row.setting << " " << extreme;
            EXPECT_EQ(block.m_mapXOY[extreme].size(), row.xoy ? 3u : 0u) << row.setting << " " << extreme;
        }
        if (row.xoy) {
            const VnData::ElementShearStrength* element = block.Find(103, false, true);
            ASSERT_NE(element, nullptr) << row.setting;
            EXPECT_NEAR(element->m_Left.m_dShear, 1e5, 1e-6) << row.setting;
            EXPECT_NEAR(element->m_Right.m_dShear, 1e5, 1e-6) << row.setting;
            // The left end, turned: b is the section's depth, 1000 mm, and
            // h0 = 250 + 200 = 450 mm to the bars 50 in from the side. By
            // hand (C50: √fcu,k = 7.07107, ftd = 1.83 MPa, α2 = 1.0):
            // upper limit 0.51e-3·7.07107·1000·450 = 1622.81 kN, lower
            // limit 0.50e-3·1.0·1.83·1000·450 = 411.75 kN. The vertical
            // plane's b = 500 and h0 = 950 would give 1712.97 and 434.63 kN.
            ASSERT_TRUE(element->m_Left.m_bValid) << row.setting;
            EXPECT_NEAR(std::fabs(element->m_Left.m_dUpperLimit), 1.62281e6, 0.001 * 1.62281e6) << row.setting;
            EXPECT_NEAR(std::fabs(element->m_Left.m_dLowerLimit), 4.1175e5, 0.001 * 4.1175e5) << row.setting;
        }
        if (xozAtEnds) {
            const VnData::ElementShearStrength* element = block.Find(103, true, true);
            ASSERT_NE(element, nullptr) << row.setting;
            EXPECT_EQ(element->m_Left.m_dShear, 0.0) << row.setting;
        }
        if (row.byElementEnds) {
            EXPECT_TRUE(block.m_mapCheckPoint.empty()) << row.setting;
            continue;
        }
        // The check points keep their positions in either case; their
        // sections are checked only in the vertical plane.
        const VnData::CheckPointShearStrengths& points = block.m_mapCheckPoint.at("主梁");
        EXPECT_EQ(points.m_vecSectPos.size(), 40u) << row.setting;
        EXPECT_EQ(points.m_vecXOZ[0].size(), row.xoz ? 40u : 0u) << row.setting;
        EXPECT_TRUE(points.m_vecXOY[0].empty() && points.m_vecXOY[1].empty()) << row.setting;
    }
}

// A component measured a hair short of a whole number of steps keeps its
// last check point: 20,000 mm computed as 19,999.9999 holds 40 steps of
// 500, so points at 0 ... 19,500 (today's truncation to 39 lost 19,500).
TEST_F(ElementShear, AComponentAHairShortKeepsItsLastCheckPoint) {
    m_pGirder->m_dLength = 19999.9999;
    WriteForces({{101, Pair(4e5, 3e5, 4e5, 3e5)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    VnData::StageShearStrength block;
    block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0);
    const VnData::CheckPointShearStrengths& points = block.m_mapCheckPoint.at("主梁");
    ASSERT_EQ(points.m_vecSectPos.size(), 40u);
    EXPECT_EQ(points.m_vecSectPos.back(), 19500.0);
    EXPECT_EQ(points.m_vecXOZ[0].size(), 40u);
}

// The shipped highway code gives no bend-detection percentage; JTG
// 3362-2018 5.2.9 needs none, each tendon adding by its own angle at the
// section, so a component with tendons is no longer told that its bent
// tendons were left out.
TEST_F(ElementShear, ComponentsWithTendonsAreNotToldTheirBentTendonsAreLeftOut) {
    ASSERT_FALSE(m_fixture.model.GetGuiFan()->m_dBendDetectPercent.has_value());
    WriteForces({{101, Pair(4e5, 3e5, 4e5, 3e5)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    auto tendon = std::make_unique<CVnTendon>();
    tendon->SetModel(&m_fixture.model);
    tendon->SetComponent("主梁");
    auto* entry = new CVNM_Tendon;
    entry->SetName("N1");
    entry->SetTendon(std::move(tendon));
    m_fixture.model.m_TendonTable.push_back(entry);
    CapturingSink sink;
    VnData::StageShearStrength block;
    EXPECT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    for (const CString& text : sink.Texts(hostlink::kMessageWarning))
        EXPECT_EQ(text.Find("BendDetectPercent"), -1) << text.GetString();
}

// By default the run lays check points every 500 mm from the start, none at
// the far end, and keeps the component's span lines.
TEST_F(ElementShear, TheStageRunLaysCheckPointsWithTheSpanLines) {
    m_pGirder->m_vecCompNode[1]->m_data.m_bSpanLine = 1;  // 9800
    WriteForces({{101, Pair(4e5, 0, 4e5, 0)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    VnData::StageShearStrength block;
    block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0);
    ASSERT_EQ(block.m_mapCheckPoint.count("主梁"), 1u);
    const VnData::CheckPointShearStrengths& points = block.m_mapCheckPoint.at("主梁");
    ASSERT_EQ(points.m_vecSectPos.size(), 40u);
    EXPECT_EQ(points.m_vecSectPos.front(), 0.0);
    EXPECT_EQ(points.m_vecSectPos.back(), 19500.0);
    EXPECT_EQ(points.m_vecSpanLine, (std::vector<double>{9800.0, 9800.0}));
    EXPECT_TRUE(points.m_vecSupport.empty());
    EXPECT_TRUE(block.m_mapXOZ[0].empty());
    EXPECT_TRUE(points.m_vecXOY[0].empty() && points.m_vecXOY[1].empty());
}

// Every end at My = 300 kN·m and Qz = 400 kN: the projection is 450 mm
// wherever the crack ends, so from x = 9500 the search meets the root of
// p − 450 − x between the element starts 9800 and 10000 at ξ = 9950; from
// x = 0 (its right section) both starts lie beyond the projection, no sign changes and ξ falls
// back to x + 1.8 h0 = 1710.
TEST_F(ElementShear, ACheckPointsCrackEndsWhereItsProjectionReaches) {
    WriteForces({{101, Pair(4e5, 3e5, 4e5, 3e5)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    VnData::StageShearStrength block;
    EXPECT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    const VnData::CheckPointShearStrengths& points = block.m_mapCheckPoint.at("主梁");
    ASSERT_EQ(points.m_vecXOZ[0].size(), 40u);
    ASSERT_EQ(points.m_vecXOZ[1].size(), 40u);
    const VnData::CheckPointShearStrength& at9500 = points.m_vecXOZ[0][19];
    EXPECT_EQ(at9500.m_dXi, 9500.0);
    EXPECT_NEAR(at9500.m_Left.m_dCompXi, 9950.0, 1.0);
    EXPECT_NEAR(at9500.m_Left.m_dProjection, 450.0, 1.0);
    EXPECT_NEAR(at9500.m_Left.m_dCrackAngle, -2.0779, 2e-3);
    EXPECT_EQ(at9500.m_Left.m_bUpperCompressed, 1);
    EXPECT_NEAR(at9500.m_Left.m_dCompressHeight, 190.0, 1e-9);
    EXPECT_EQ(at9500.m_Left.m_dCrackRange[0], 9500.0);
    EXPECT_NEAR(at9500.m_Left.m_dCrackRange[1], 9950.0, 1.0);
    const VnData::CheckPointShearStrength& atStart = points.m_vecXOZ[0][0];
    EXPECT_NEAR(atStart.m_Right.m_dCompXi, 1710.0, 1e-9);
    EXPECT_NEAR(atStart.m_Right.m_dProjection, 1710.0, 1e-9);
    EXPECT_EQ(atStart.m_Left.m_dCompXi, -1.0);  // nothing lies just left of the start
}

// A crack whose moment and shear differ in sign, My = +400 kN·m and Qz =
// −400 kN at every end: C = 0.6·(400 / (−400 × 0.95))·950 = −600, so from
// x = 10500 the search runs left and meets the root of p + 600 − x between
// the element starts 9800 and 10000 at ξ = 9900. The crack falls from its
// compressed top at 9900 to the check point: a0 = atan(600 / (0.8·950 +
// 1000 − 950)) = atan(600 / 810) = 0.63752, angle = −π/2 + 0.63752 =
// −0.93328 rad, down and to the right. With the signed C in a0 it read
// −π/2 − 0.63752 = −2.20831, down and to the left, away from the point:
// the crossing bars and tendons came from the crack mirrored about ξ.
TEST_F(ElementShear, ACrackWhoseMomentAndShearDifferInSignRunsBackToItsCheckPoint) {
    WriteForces({{101, Pair(-4e5, 4e5, -4e5, 4e5)}, {102, Pair(-4e5, 4e5, -4e5, 4e5)}, {103, Pair(-4e5, 4e5, -4e5, 4e5)}});
    VnData::StageShearStrength block;
    EXPECT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    const VnData::CheckPointShearStrength& point = block.m_mapCheckPoint.at("主梁").m_vecXOZ[0][21];
    ASSERT_EQ(point.m_dXi, 10500.0);
    const VnData::CheckSectShearStrength& side = point.m_Left;
    ASSERT_NEAR(side.m_dCompXi, 9900.0, 1.0);
    EXPECT_EQ(side.m_bUpperCompressed, 1);
    EXPECT_NEAR(side.m_dCrackRange[0], 9900.0, 1.0);
    EXPECT_EQ(side.m_dCrackRange[1], 10500.0);
    EXPECT_NEAR(side.m_dCrackAngle, -0.93328, 2e-3);
}

// A crack that ends inside its own element holds none of the element's
// ends, yet its shear runs between them: the crack of x = 2000 meets no
// root and runs 1.8 × 950 = 1710 mm, to 3710, inside element 101 (0 to
// 9800), whose shear rises from 200 kN to 400 kN: the largest in the crack
// is at its far end, 200 + 200 × 3710 / 9800 = 275.714 kN, in N, not the
// point's own 240.816 kN.
TEST_F(ElementShear, ACrackInsideItsOwnElementTakesItsShearFromTheElementsEnds) {
    WriteForces({{101, Pair(2e5, 3e5, 4e5, 3e5)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    VnData::StageShearStrength block;
    EXPECT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    const VnData::CheckPointShearStrength& point = block.m_mapCheckPoint.at("主梁").m_vecXOZ[0][4];
    ASSERT_EQ(point.m_dXi, 2000.0);
    EXPECT_EQ(point.m_Left.m_dCrackRange[0], 2000.0);
    EXPECT_NEAR(point.m_Left.m_dCrackRange[1], 3710.0, 1e-6);
    EXPECT_NEAR(std::fabs(point.m_Left.m_dMaxShearInCrack), 275714.3, 0.1);
}

// A crack that meets no root falls back to 1.8 h0 of its own check point
// and is checked with the section at its compressed end: with element 103
// deepened to 1500 mm (h0 1450), the right section of x = 0 still ends at
// 1.8 × 950 = 1710 in element 101, 1000 mm deep there, not at 1.8 × 1450 =
// 2610 with the depth of the farthest position the search tried.
TEST_F(ElementShear, AFallbackCrackTakesItsOwnDepthAndTheSectionAtItsEnd) {
    CVnCheckSection deep = m_fixture.section;
    deep.m_dValidHeight[0] = deep.m_dValidHeight[1] = 1450.0;
    deep.m_dYMax = 1500.0;
    m_sections.m_mapElement[103]->m_pLeft = std::make_unique<CVnCheckSection>(deep);
    m_sections.m_mapElement[103]->m_pRight = std::make_unique<CVnCheckSection>(deep);
    CVnDataIndex path;
    path.SetCheckSectionPath(0);
    ASSERT_NE(m_fixture.hub.GetResultFile()->WriteObject(path, m_sections), 0);
    WriteForces({{101, Pair(4e5, 3e5, 4e5, 3e5)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    VnData::StageShearStrength block;
    EXPECT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    const VnData::CheckSectShearStrength& atStart = block.m_mapCheckPoint.at("主梁").m_vecXOZ[0][0].m_Right;
    EXPECT_NEAR(atStart.m_dCompXi, 1710.0, 1e-9);
    EXPECT_NEAR(atStart.m_dProjection, 1710.0, 1e-9);
    EXPECT_NEAR(atStart.m_dSectHeight, 1000.0, 1e-9);
    EXPECT_EQ(atStart.m_nCompElement, 101);
}

// A hogging crack whose compressed end has turned sagging keeps the hogging
// factor α1 = 0.9. The bars stand 50 mm below the top (h0 = 950 for a
// hogging moment); element 101 carries My = −300 kN·m and Qz = −400 kN,
// element 102 turns linearly to +300 and +400 and element 103 keeps them,
// so M / V = 0.75 m and C = 450 mm everywhere: from x = 9500 the crack runs
// right to ξ = 9950, where M = +150 kN·m. By hand, with 5Φ25 (2454.37 mm²),
// P = 100·2454.37/(500·950) = 0.51671, ρsv·fsv = 157.08/(500·100)·330 =
// 1.03673 MPa and √50 = 7.07107: Vcs = 0.9·0.45e-3·500·950·√((2 + 0.6·
// 0.51671)·7.07107·1.03673) = 791.65 kN, where 1.0 would give 879.61 kN.
TEST_F(ElementShear, AHoggingCrackWhoseCompressedEndTurnedKeepsTheHoggingFactor) {
    m_pGirder->m_bHooped = true;
    CVnCheckSection topBars = m_fixture.section;
    topBars.m_vecBars = {SectionFillBar(1, 950, 5)};
    for (unsigned element : {101u, 102u, 103u}) {
        m_sections.m_mapElement[element]->m_pLeft = std::make_unique<CVnCheckSection>(topBars);
        m_sections.m_mapElement[element]->m_pRight = std::make_unique<CVnCheckSection>(topBars);
    }
    CVnDataIndex path;
    path.SetCheckSectionPath(0);
    ASSERT_NE(m_fixture.hub.GetResultFile()->WriteObject(path, m_sections), 0);
    WriteForces({{101, Pair(-4e5, -3e5, -4e5, -3e5)}, {102, Pair(-4e5, -3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    VnData::StageShearStrength block;
    EXPECT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    const VnData::CheckSectShearStrength& side = block.m_mapCheckPoint.at("主梁").m_vecXOZ[0][19].m_Left;
    ASSERT_NEAR(side.m_dCompXi, 9950.0, 1.0);
    EXPECT_EQ(side.m_bUpperCompressed, -1);
    EXPECT_NEAR(std::fabs(side.m_dUltimate), 7.9165e5, 0.001 * 7.9165e5);
    EXPECT_NEAR(std::fabs(side.m_dUpperLimit), 1.71297e6, 0.001 * 1.71297e6);
}

// With the detail switch on, only the check points inside the output range
// (by default [0, 0]) write detail files, one per side and envelope, each
// framing the checker's working with the point's design values (kN·m, kN)
// and crack range; at x = 0 nothing lies left of the point, so only its
// right section, whose crack reaches 1710, is checked.
TEST_F(ElementShear, ACheckPointInTheOutputRangeWritesItsDetailFiles) {
    WriteForces({{101, Pair(4e5, 3e5, 4e5, 3e5)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    const std::filesystem::path folder = m_folder / "model";
    std::filesystem::create_directories(folder);
    m_fixture.hub.SetModelFolder(codepage::FromFsPath(folder));
    m_fixture.hub.SetSwitches(m_folder / "switches.ini", "斜截面强度=1\r\n");
    VnData::StageShearStrength block;
    EXPECT_TRUE(block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const auto name = [](const char* envelope) {
        return std::string(reinterpret_cast<const char*>(u8"斜截面强度阶段[0]平面[XOZ]位置[0]右截面组合[基本组合]")) +
               envelope + reinterpret_cast<const char*>(u8"剪力.xml");
    };
    EXPECT_EQ(names, (std::vector<std::string>{name("Max"), name("Min")}));
    std::ifstream in(folder / name("Max"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = codepage::GbkToUtf8(text.str().c_str());
    for (const char8_t* line : {u8"<弯矩设计值>300</弯矩设计值>\n", u8"<剪力设计值>400</剪力设计值>\n",
                                u8"<斜裂缝范围>0~1710</斜裂缝范围>\n", u8"<验算中间数据>\n", u8"</验算结果>\n"}) {
        const char* wanted = reinterpret_cast<const char*>(line);
        EXPECT_NE(report.find(wanted), std::string::npos) << wanted;
    }
    EXPECT_TRUE(report.ends_with("</Root>\n"));
}

TEST_F(ElementShear, ACheckPointWithoutMomentKeepsItsDefaultRecord) {
    WriteForces({{101, Pair(4e5, 0, 4e5, 0)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    VnData::StageShearStrength block;
    block.Calc(Vn::STAGE_OPERATION, &m_fixture.hub, kShearBasicComb, 0);
    const VnData::CheckSectShearStrength& record = block.m_mapCheckPoint.at("主梁").m_vecXOZ[0].at(1).m_Left;
    EXPECT_EQ(record.m_dCompXi, -1.0);
    EXPECT_FALSE(record.m_bValid);
    EXPECT_EQ(record.m_dProjection, 0.0);
}

// A pushover case needs the earthquake stage's model; a case without
// construction sets stores no element.
TEST_F(ElementShear, APushoverCaseNeedsItsEarthquakeStagesModel) {
    CVND_PushOver pushover;
    pushover.m_sLoadCase = "Push_X";
    VnData::StageShearStrength block;
    EXPECT_FALSE(block.CalcPush(Vn::STAGE_EARTHQUAKE, &m_fixture.hub, pushover, 1));
    auto* quake = new CVNF_Model;
    quake->SetModel(&m_fixture.model);
    quake->SetFemModelIndex(FemModelIndex(Vn::STAGE_EARTHQUAKE, 1, 0));
    m_fixture.model.AddFemModel(quake);
    EXPECT_TRUE(block.CalcPush(Vn::STAGE_EARTHQUAKE, &m_fixture.hub, pushover, 1));
    EXPECT_TRUE(block.m_mapXOZ[0].empty() && block.m_mapXOZ[1].empty());
}

// The target element's detail file stays in the model folder whatever the
// combination's name, and frames the checker's working with the section's
// inputs and results.
TEST_F(ElementShear, TheTargetElementsDetailFileStaysInTheModelFolder) {
    WriteForces({{101, Pair(4e5, 0, 4e5, 0)}, {102, Pair(4e5, 3e5, 4e5, 3e5)}, {103, Pair(4e5, 3e5, 4e5, 3e5)}});
    const std::filesystem::path folder = m_folder / "model";
    std::filesystem::create_directories(folder);
    m_fixture.hub.SetModelFolder(codepage::FromFsPath(folder));
    m_fixture.hub.SetSwitches(m_folder / "switches.ini", "斜截面强度=1\r\nStageOpera=1\r\nElement=103\r\n");
    Vn::CombCase comb = MaxQz();
    comb.m_strName = "..\\..\\逃逸组合";
    VnData::SectShearStrength record;
    VnData::Force force;
    force[2] = 4e5;
    force[4] = 3e5;
    VnData::CalcSectionShear(m_fixture.hub, VnData::ShearRun::From(m_fixture.hub), *m_pStage->GetFemElement(103),
                             *m_pStage, force, true, true, comb, record);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.path())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with("shear.vn") && name != "switches.ini") files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), folder);
    EXPECT_EQ(files[0].filename().string(),
              std::string(reinterpret_cast<const char*>(
                  u8"斜截面强度阶段[0]平面[XOZ]单元[103]左截面组合[....逃逸组合]Max剪力.xml")));
    std::ifstream in(files[0], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = codepage::GbkToUtf8(text.str().c_str());
    EXPECT_EQ(report.rfind(reinterpret_cast<const char*>(
                               u8"<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n<基本参数>\n<弯矩设计值>300</弯矩设计值>\n"
                               u8"<剪力设计值>400</剪力设计值>\n"),
                           0),
              0u)
        << report.substr(0, 400);
    EXPECT_NE(report.find(reinterpret_cast<const char*>(u8"<斜裂缝范围>9550~10000</斜裂缝范围>\n<验算位置>10000</验算位置>\n<h0p>190</h0p>")),
              std::string::npos);
    EXPECT_NE(report.find(reinterpret_cast<const char*>(u8"</验算中间数据>\n<验算结果>\n<抗剪下限>")), std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 8), "</Root>\n");
}

// A pushover combination has no envelope: its maximum and minimum records
// come from the same forces and differ only in their detail files' names.
TEST_F(ElementShear, APushoverElementsDetailFilesAreNamedByEnvelope) {
    const std::filesystem::path folder = m_folder / "model";
    std::filesystem::create_directories(folder);
    m_fixture.hub.SetModelFolder(codepage::FromFsPath(folder));
    m_fixture.hub.SetSwitches(m_folder / "switches.ini", "斜截面强度=1\r\nStageOpera=1\r\nElement=103\r\n");
    const VnData::ShearRun run = VnData::ShearRun::From(m_fixture.hub);
    VnData::ForcePair forces = Pair(4e5, 3e5, 4e5, 3e5);
    VnData::ElementShearStrength maximum;
    VnData::ElementShearStrength minimum;
    const CVNF_Element& element = *m_pStage->GetFemElement(103);
    VnData::CalcPushElementShear(m_fixture.hub, run, element, *m_pStage, Vn::STAGE_OPERATION, kShearBasicComb, true,
                                 true, 0, forces, maximum);
    VnData::CalcPushElementShear(m_fixture.hub, run, element, *m_pStage, Vn::STAGE_OPERATION, kShearBasicComb, false,
                                 true, 0, forces, minimum);
    EXPECT_EQ(maximum.m_Left.m_dUltimate, minimum.m_Left.m_dUltimate);
    EXPECT_EQ(maximum.m_Left.m_dCrackRange[0], minimum.m_Left.m_dCrackRange[0]);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (const char8_t* side : {u8"左", u8"右"}) {
        for (const char* envelope : {"Max", "Min"}) {
            expected.push_back(std::string(reinterpret_cast<const char*>(u8"Push斜截面强度单元[103]")) +
                               reinterpret_cast<const char*>(side) + reinterpret_cast<const char*>(u8"截面") +
                               envelope + reinterpret_cast<const char*>(u8"剪力.xml"));
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}
