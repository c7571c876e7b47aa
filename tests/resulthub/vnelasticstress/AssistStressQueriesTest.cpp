// The reader's assist-stress queries: warping, self and torsion stresses at
// stress points, the pure stress that takes warping and self stresses off
// the ordinary stress, and the warping effect of an element.
#include <gtest/gtest.h>

#include "modelkeeper/TraceCapture.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/records/effects/VnWrapStageEffect.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/stress/StressPair.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/bytes/RawBlockRows.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using namespace section_fixtures;

Vn::LoadCase Case(int type, const char* name) {
    Vn::LoadCase loadCase;
    loadCase.m_eLoadProp = static_cast<Vn::VN_LOAD_PROP>(type);
    loadCase.m_strName = name;
    loadCase.m_strSubName = name;
    loadCase.m_strLiveLoadGroup = name;
    loadCase.m_eStageType = Vn::STAGE_OPERATION;
    return loadCase;
}

VnData::VnPointWrapStress Wrap(double sigma, double txy, double tzx) {
    VnData::VnPointWrapStress point;
    point.sigma = sigma;
    point.txy = txy;
    point.tzx = tzx;
    point.m_bMainPoint = true;
    return point;
}

// Element 1, point 1 ("T"): σx 10 and τzx 2 at the left end, σx 20 at the right.
void AddSingleStresses(VnData::VnStructElasticSingleStress& block) {
    auto* element = new VnData::VnElementElasticSingleStress;
    for (bool left : {true, false}) {
        auto* point = new VnData::VnPointElasticSingleStress;
        point->m_mapValue = left ? std::map<unsigned char, double>{{1, 10.0}, {6, 2.0}}
                                 : std::map<unsigned char, double>{{1, 20.0}};
        auto& points = left ? element->m_LeftPoints : element->m_RightPoints;
        points.Init(3);
        points.SetAt(1, point);
    }
    block.SetAt(1, element);
}

// Point 1 at both ends of element 1, point 2 at the left end only; impact
// factors 1.2 (left) and 1.5 (right).
void AddWrapStresses(VnData::VnStructWrapStress& block) {
    VnData::VnElementWrapStress& element = block.m_mapElement[1];
    element.m_Left.m_mapPoint[1] = Wrap(1.0, 0.5, 0.25);
    element.m_Right.m_mapPoint[1] = Wrap(2.0, 0.0, 0.0);
    element.m_Left.m_mapPoint[2] = Wrap(4.0, 0.0, 0.0);
    element.m_vecImpactFactor = {1.2, 1.5};
}

void AddSelfStresses(VnData::VnStructSelfStress& block) {
    VnData::VnElementSelfStress& element = block.m_mapElement[1];
    element.m_Left.m_mapPoint[1] = VnData::VnPointSelfStress(3.0);
    element.m_Right.m_mapPoint[1] = VnData::VnPointSelfStress(4.0);
}

void AddTorsionStresses(VnData::VnStructTorsionStress& block) {
    VnData::VnElementTorsionStress& element = block.m_mapElement[1];
    element.m_Left.m_mapPoint[1] = VnData::VnPointTorsionStress(1.0, 2.0);
    element.m_Right.m_mapPoint[1] = VnData::VnPointTorsionStress(3.0, 4.0);
    element.m_vecImpactFactor = {1.2, 1.5};
}

class AssistStressQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlocks();
        FixtureBlock<VnData::VnStructElasticSingleStress>::Register("TestSingleStresses");
        FixtureBlock<VnData::VnStructWrapStress>::Register("TestWrapStresses");
        FixtureBlock<VnData::VnStructSelfStress>::Register("TestSelfStresses");
        FixtureBlock<VnData::VnStructTorsionStress>::Register("TestTorsionStresses");
        FixtureBlock<VnData::VnWrapStageEffect>::Register("TestWrapEffects");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(FileName(), CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                                CVnDataFile::flagCreate),
                  1);
        m_reader.SetModel(&m_model);
        HandOverSections(0);
    }

    CString FileName() const { return CString((m_folder / "assist.vn").string()); }
    CVnResultFile& File() { return *m_reader.GetResultFile(); }

    void HandOverSections(unsigned stage) {
        ASSERT_NE(HandOver<VnData::SubStageCheckSection>(
                      File(), CheckPath(stage), [](VnData::SubStageCheckSection& block) { AddElements(block, "s"); }),
                  nullptr);
        ASSERT_NE(HandOver<VnData::SubStageStressSection>(File(), StressPath(stage), AddStressPoints), nullptr);
    }

    // The single, warping and self-stress blocks of the case.
    void HandOverStresses(const Vn::LoadCase& loadCase) {
        CVnDataIndex single, wrap, self;
        single.SetSingleStress(loadCase);
        wrap.SetElementWrapStress(loadCase);
        self.SetElementSelfStress(loadCase);
        ASSERT_NE(HandOver<VnData::VnStructElasticSingleStress>(File(), single, AddSingleStresses), nullptr);
        ASSERT_NE(HandOver<VnData::VnStructWrapStress>(File(), wrap, AddWrapStresses), nullptr);
        ASSERT_NE(HandOver<VnData::VnStructSelfStress>(File(), self, AddSelfStresses), nullptr);
    }

    CapturingSink m_sink;  // the model has no design code, which SetModel reports
    TempFolder m_folder;
    CVNM_SynModel m_model;
    SectionReader m_reader;
};

TEST_F(AssistStressQueries, PureStressIsTheStressLessWarpingAndSelfStresses) {
    const Vn::LoadCase gradient = Case(Vn::LOAD_GRADIENT_TEMPERATURE, "梯度");
    const Vn::LoadCase other = Case(Vn::LOAD_OTHER, "其他");
    ASSERT_TRUE(gradient.IsGenSelfStress());
    ASSERT_FALSE(other.IsGenSelfStress());
    HandOverStresses(gradient);
    HandOverStresses(other);

    VnData::StressPair pure;
    ASSERT_TRUE(m_reader.GetElementPureStress(1, gradient, 1, "T", pure));
    EXPECT_DOUBLE_EQ(pure.first.SigmaX(), 10.0 - 1.0 - 3.0);
    EXPECT_DOUBLE_EQ(pure.first.TaoXY(), -0.5);
    EXPECT_DOUBLE_EQ(pure.first.TaoZX(), 2.0 - 0.25);
    EXPECT_DOUBLE_EQ(pure.second.SigmaX(), 20.0 - 2.0 - 4.0);
    // "TOP" is the same point here: resolved for the assist stresses too.
    VnData::StressPair top;
    ASSERT_TRUE(m_reader.GetElementPureStress(1, gradient, 1, "TOP", top));
    EXPECT_DOUBLE_EQ(top.first.SigmaX(), pure.first.SigmaX());
    EXPECT_DOUBLE_EQ(top.second.SigmaX(), pure.second.SigmaX());

    // A case that causes no self stress keeps its stored self stresses out.
    ASSERT_TRUE(m_reader.GetElementPureStress(1, other, 1, "T", pure));
    EXPECT_DOUBLE_EQ(pure.first.SigmaX(), 10.0 - 1.0);
    EXPECT_DOUBLE_EQ(pure.second.SigmaX(), 20.0 - 2.0);
    VnData::StressPair self;
    EXPECT_FALSE(m_reader.GetElementSelfStress(1, other, 1, "T", self));
    EXPECT_EQ(self.first.SigmaX(), 0.0);

    // Without the ordinary stress there is no pure stress.
    EXPECT_FALSE(m_reader.GetElementPureStress(1, Case(Vn::LOAD_OTHER, "absent"), 1, "T", pure));
    EXPECT_FALSE(m_reader.GetElementPureStress(1, gradient, 1, "X", pure));
}

TEST_F(AssistStressQueries, LiveLoadCasesScaleByTheImpactFactorsOfTheEnds) {
    const auto* wrap = FixtureBlock<VnData::VnStructWrapStress>::Make(AddWrapStresses);
    const auto* torsion = FixtureBlock<VnData::VnStructTorsionStress>::Make(AddTorsionStresses);
    struct Row {
        int type;
        bool left;
        double factor;
    };
    for (const Row& row : {Row{Vn::LOAD_LIVE_EFFECT_IMPACT, true, 1.2}, Row{Vn::LOAD_LIVE_EFFECT_IMPACT, false, 1.5},
                           Row{Vn::LOAD_LIVE_EFFECT, true, 1.0}, Row{Vn::LOAD_OTHER, false, 1.0}}) {
        const Vn::LoadCase loadCase = Case(row.type, "公路-I级");
        VnData::VnPointWrapStress point;
        ASSERT_TRUE(m_reader.GetElementWrapStress(1, row.left, loadCase, 1, point, wrap)) << row.type;
        EXPECT_DOUBLE_EQ(point.sigma, (row.left ? 1.0 : 2.0) * row.factor) << row.type;
        VnData::VnPointTorsionStress shear;
        ASSERT_TRUE(m_reader.GetElementTorsionStress(1, row.left, loadCase, 1, shear, torsion)) << row.type;
        EXPECT_DOUBLE_EQ(shear.m_dTy, (row.left ? 2.0 : 4.0) * row.factor) << row.type;
    }
    delete wrap;
    delete torsion;

    // Through the file: an impact case is read under its live-load name and
    // from the total, whatever its result kind.
    Vn::LoadCase live = Case(Vn::LOAD_LIVE_EFFECT_IMPACT, "公路-I级MAX_T");
    live.m_strSubName = "公路-I级";
    live.m_nSubIndex = 1;
    CVnDataIndex path;
    path.SetElementTorsionStress(live);
    ASSERT_NE(HandOver<VnData::VnStructTorsionStress>(File(), path, AddTorsionStresses), nullptr);
    VnData::StressPair pair;
    ASSERT_TRUE(m_reader.GetElementTorsionStress(1, live, 1, "T", pair));
    EXPECT_DOUBLE_EQ(pair.first.TaoYZ(), 1.2);
    EXPECT_DOUBLE_EQ(pair.second.TaoZX(), 6.0);
    Vn::LoadCase increment = Case(Vn::LOAD_OTHER, "公路-I级");
    increment.m_nSubIndex = 1;
    EXPECT_FALSE(m_reader.GetElementTorsionStress(1, increment, 1, "T", pair));
}

TEST_F(AssistStressQueries, MissingBlocksAndPoints) {
    const Vn::LoadCase gradient = Case(Vn::LOAD_GRADIENT_TEMPERATURE, "梯度");
    CVnDataIndex path;
    path.SetElementWrapStress(gradient);
    ASSERT_NE(HandOver<VnData::VnStructWrapStress>(File(), path, AddWrapStresses), nullptr);

    // Point 2 ("B") is known at the left end only: the right converts the
    // default record.
    VnData::StressPair pair;
    pair.second.SigmaX() = 9.0;
    ASSERT_TRUE(m_reader.GetElementWrapStress(1, gradient, 1, "B", pair));
    EXPECT_DOUBLE_EQ(pair.first.SigmaX(), 4.0);
    EXPECT_DOUBLE_EQ(pair.second.SigmaX(), 0.0);
    EXPECT_FALSE(m_reader.GetElementWrapStress(1, gradient, 2, "W", pair));

    // The point forms leave out as it was.
    VnData::VnPointWrapStress point = Wrap(7.0, 0.0, 0.0);
    EXPECT_FALSE(m_reader.GetElementWrapStress(2, true, gradient, 1, point));
    EXPECT_FALSE(m_reader.GetElementWrapStress(1, true, gradient, 3, point));
    EXPECT_FALSE(m_reader.GetElementWrapStress(1, true, Case(Vn::LOAD_OTHER, "absent"), 1, point));
    EXPECT_EQ(point.sigma, 7.0);
    VnData::VnPointSelfStress self(5.0);
    EXPECT_FALSE(m_reader.GetElementSelfStress(1, true, gradient, 1, self));
    EXPECT_EQ(self.m_dStress, 5.0);

    // The bundle answers true whatever it found.
    VnData::VnPointAssistStressAll all;
    EXPECT_TRUE(m_reader.GetElementAssistStress(1, true, gradient, 1, "T", all));
    EXPECT_DOUBLE_EQ(all.m_Wrap.sigma, 1.0);
    EXPECT_FALSE(all.m_Self.IsValid());
    EXPECT_FALSE(all.m_Torsion.IsValid());
    EXPECT_TRUE(m_reader.GetElementAssistStress(9, false, Case(Vn::LOAD_OTHER, "absent"), 1, "T", all));
}

void AddWrapEffects(VnData::VnWrapStageEffect& block) {
    VnData::VnWrapElementEffect& element = block.m_mapElement[1];
    element.m_Left.T = 10.0;
    element.m_Right.D3 = 4.0;
}

TEST_F(AssistStressQueries, WarpingEffectsAreReadAsTheirIncrementWithDesignCodeSettings) {
    // With design-code settings a single case is read as its increment in
    // the stage, and a warping effect as the warping increment.
    CVnDataIndex path;
    path.SetUserDefinePath("W", 4, Vn::STAGE_OPERATION, 0, CString());
    ASSERT_NE(HandOver<VnData::VnWrapStageEffect>(File(), path, AddWrapEffects), nullptr);
    Vn::LoadCase total = Case(Vn::LOAD_OTHER, "W");
    Vn::LoadCase increment = total;
    increment.m_nSubIndex = 1;
    for (const Vn::LoadCase& loadCase : {total, increment}) {
        VnData::VnWrapElementEffect effect;
        ASSERT_TRUE(m_reader.GetElementWrapEffect(1, loadCase, effect)) << loadCase.m_nSubIndex;
        EXPECT_EQ(effect.m_Left.T, 10.0);
        EXPECT_EQ(effect.m_Right.D3, 4.0);
    }

    // A traffic live-load case: scaled by its live load's positive-moment
    // impact factor.
    CVND_ZXMovingLoad load;
    load.m_strName = "公路-I级";
    load.m_dImpactFactor = 1.3;
    load.m_dImpactFactor_Ne = 1.1;
    load.m_vecHxfbLive.resize(1);
    m_model.m_Operation.GetVNDOperStage().m_vecZxLiveLoad.push_back(load);
    Vn::LoadCase live = Case(Vn::LOAD_LIVE_EFFECT_IMPACT, "公路-I级");
    live.m_nSubIndex = 4;
    CVnDataIndex livePath;
    ASSERT_TRUE(m_reader.DataIndexString(live, livePath, true, true));
    ASSERT_NE(HandOver<VnData::VnWrapStageEffect>(File(), livePath, AddWrapEffects), nullptr);
    live.m_nSubIndex = 1;
    VnData::VnWrapElementEffect scaled;
    ASSERT_TRUE(m_reader.GetElementWrapEffect(1, live, scaled));
    EXPECT_DOUBLE_EQ(scaled.m_Left.T, 13.0);
    EXPECT_DOUBLE_EQ(scaled.m_Right.D3, 4.0 * 1.3);

    VnData::VnWrapElementEffect untouched;
    untouched.m_Left.T = 7.0;
    EXPECT_FALSE(m_reader.GetElementWrapEffect(2, total, untouched));
    EXPECT_FALSE(m_reader.GetElementWrapEffect(1, Case(Vn::LOAD_OTHER, "absent"), untouched));
    // A block of another class holds no warping effect.
    CVnDataIndex foreign;
    foreign.SetUserDefinePath("F", 4, Vn::STAGE_OPERATION, 0, CString());
    ASSERT_NE(HandOver<VnData::VnStructWrapStress>(File(), foreign, AddWrapStresses), nullptr);
    EXPECT_FALSE(m_reader.GetElementWrapEffect(1, Case(Vn::LOAD_OTHER, "F"), untouched));
    EXPECT_EQ(untouched.m_Left.T, 7.0);
}

TEST_F(AssistStressQueries, AWarpingEffectThatCannotBeReadIsAFailure) {
    const Vn::LoadCase loadCase = Case(Vn::LOAD_OTHER, "W");
    Vn::LoadCase warping = loadCase;
    warping.m_nSubIndex = 3;
    CVnDataIndex path;
    ASSERT_TRUE(m_reader.DataIndexString(warping, path, true, true));
    ASSERT_NE(HandOver<VnData::VnWrapStageEffect>(File(), path, AddWrapEffects), nullptr);
    m_reader.CloseResult();
    // The stored block loses its last bytes under a matching checksum.
    const std::filesystem::path file = m_folder / "assist.vn";
    RawRow row = ReadRawRow(file, path.GetKey());
    ASSERT_FALSE(row.payload.empty());
    row.payload.resize(row.payload.size() / 2);
    row.crc = Crc32(row.payload);
    ASSERT_TRUE(WriteRawRow(file, path.GetKey(), row));
    ASSERT_TRUE(m_reader.OpenFileEx(FileName(), CVnDataFile::modeQuery));

    TraceCapture traces;
    VnData::VnWrapElementEffect effect;
    effect.m_Left.T = 7.0;
    EXPECT_FALSE(m_reader.GetElementWrapEffect(1, loadCase, effect));
    EXPECT_EQ(effect.m_Left.T, 7.0);
    EXPECT_TRUE(traces.HasTrace("数据块读取失败"));
}

// A load case's collection, saved and read back from the reopened file,
// answers the reader's queries at the paths the reader asks.
TEST_F(AssistStressQueries, ASavedCollectionAnswersTheReader) {
    Vn::LoadCase gradient = Case(Vn::LOAD_GRADIENT_TEMPERATURE, "梯度");
    gradient.m_nSubIndex = 1;
    VnData::VnPointAssistStressAll point;
    point.SetPointID(2);
    point.m_Wrap = Wrap(1.5, 0.5, 0.0);
    point.m_Self.m_dStress = 3.0;
    point.m_Torsion = {0.25, -0.5};
    VnData::VnElementAssistStressAll element;
    element.AddPoint(point, false);
    VnData::StructAssistStressAll collection;
    collection.AddPointStress(1, element);
    ASSERT_TRUE(collection.Save(gradient, &File()));
    m_reader.CloseResult();
    ASSERT_TRUE(m_reader.OpenFileEx(FileName(), CVnDataFile::modeQuery));

    VnData::VnPointWrapStress wrap;
    ASSERT_TRUE(m_reader.GetElementWrapStress(1, false, gradient, 2, wrap));
    EXPECT_EQ(wrap.sigma, 1.5);
    EXPECT_EQ(wrap.txy, 0.5);
    VnData::VnPointSelfStress self;
    ASSERT_TRUE(m_reader.GetElementSelfStress(1, false, gradient, 2, self));
    EXPECT_EQ(self.m_dStress, 3.0);
    VnData::VnPointTorsionStress torsion;
    ASSERT_TRUE(m_reader.GetElementTorsionStress(1, false, gradient, 2, torsion));
    EXPECT_EQ(torsion, VnData::VnPointTorsionStress(0.25, -0.5));
    Vn::LoadCase total = gradient;
    total.m_nSubIndex = 0;  // saved as the increment only
    EXPECT_FALSE(m_reader.GetElementSelfStress(1, false, total, 2, self));
}

}  // namespace
