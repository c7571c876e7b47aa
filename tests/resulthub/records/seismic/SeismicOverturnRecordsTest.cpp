#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "resulthub/records/seismic/AngleCheckRecords.h"
#include "resulthub/records/seismic/BuckEffect.h"
#include "resulthub/records/seismic/HingeStatus.h"
#include "resulthub/records/seismic/HingeYieldSurface.h"
#include "resulthub/records/seismic/ModalEffect.h"
#include "resulthub/records/seismic/NoneLinearTimeHistoryAngleChecks.h"
#include "resulthub/records/overturning/OverTurnAxisRecords.h"
#include "resulthub/records/overturning/OverTurnCheckRecords.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"
#include "resulthub/records/seismic/PushoverRecords.h"
#include "resulthub/records/seismic/SeismicEffectRecords.h"
#include "resulthub/records/effects/StageTimeEffect.h"
#include "resulthub/records/overturning/VnOverTurnBodyCalc.h"
#include "resulthub/records/overturning/VnOverTurnCheckRes.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/NodeEffect.h"

namespace {

using namespace VnData;

double Size(const auto& container) { return static_cast<double>(container.size()); }

// Each row: a record's name, then the values its default constructor must
// give, in the order the record declares them.
struct DefaultRow {
    const char* record;
    std::function<std::vector<double>()> values;
    std::vector<double> expected;
};

TEST(SeismicOverturnRecords, DefaultsGiveTheTablesValuesAndZeroWhatProducersSet) {
    const DefaultRow rows[] = {
        {"MomentPhaiParams",
         [] {
             const MomentPhaiParams p;
             return std::vector<double>{double(p.m_nPointCount), p.m_dAxialForce, p.m_dAngle, Size(p.m_vecCurve),
                                        double(p.m_Yield == pmPoint()), double(p.m_Ultimate == pmPoint()),
                                        double(p.m_Equivalent == pmPoint()), p.m_dStiffnessFactor, p.m_dEc,
                                        p.m_dEffectiveEI, p.m_dTransformedEI, double(p.IsValid())};
         },
         {10, 100.0, 0.0, 0, 1, 1, 1, 0.0, 0.0, 0.0, 0.0, 0}},
        {"CapacitySurface",
         [] {
             const CapacitySurface s;
             return std::vector<double>{double(s.m_nParam1), double(s.m_nParam2), Size(s.m_vecPoint)};
         },
         {10, 12, 0}},
        {"PMCurve",
         [] {
             const PMCurve c;
             return std::vector<double>{Size(c.m_vecPM0), Size(c.m_vecPM90), Size(c.m_vecMM), double(c.m_nFlag),
                                        c.m_dP0, c.m_dPt, c.m_dMy0, c.m_dMz, c.m_dSigma[0], c.m_dSigma[3],
                                        c.m_dB[0], c.m_dB[3], double(c.m_nFitType)};
         },
         {0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 6}},
        {"PlasticRotationData",
         [] {
             const PlasticRotationData d;
             return std::vector<double>{double(d.m_nElementID), double(d.m_bLeft), d.m_Rotation.m_dMaxRotY,
                                        d.m_Rotation.m_dMinRotZ};
         },
         {0, 0, 0.0, 0.0}},
        {"WaveEffect",
         [] {
             const WaveEffect w;
             return std::vector<double>{double(w.m_nComponentCount), Size(w.m_mapHistory), Size(w.m_Effect.m_vecMax),
                                        double(w.m_Effect.m_MaxMatrix.GetLength())};
         },
         {0, 0, 0, 0}},
        {"MultiWaveEffect",
         [] {
             const MultiWaveEffect w;
             return std::vector<double>{double(w.m_nComponentCount), Size(w.m_vecWave)};
         },
         {0, 0}},
        {"MultiDirectEffect",
         [] {
             const MultiDirectEffect d;
             std::vector<double> values{double(d.m_nComponentCount), Size(d.m_vecX), Size(d.m_vecCounteract),
                                        Size(d.m_vecY), Size(d.m_vecZ)};
             for (int variant = 0; variant < 3; ++variant) {
                 values.push_back(Size(d.m_vecCombMax[variant]));
                 values.push_back(Size(d.m_vecCombMin[variant]));
             }
             return values;
         },
         {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"ModalEffect",
         [] {
             const ModalEffect m;
             std::vector<double> values{m.m_dFrequency};
             values.insert(values.end(), m.m_dValue1.begin(), m.m_dValue1.end());
             values.insert(values.end(), m.m_dValue2.begin(), m.m_dValue2.end());
             return values;
         },
         std::vector<double>(13, 0.0)},
        {"BuckEffect", [] { return std::vector<double>{BuckEffect().m_dFactor}; }, {0.0}},
        {"VnOverAxisRst",
         [] {
             const VnOverAxisRst a;
             return std::vector<double>{double(a.m_nSide),         double(a.m_nAxisIndex), a.m_dFavourableMax,
                                        a.m_dUnfavourableMin,      a.m_dSafety,            double(a.m_nN1),
                                        double(a.m_nN2),           Size(a.m_mapFavourable), Size(a.m_mapUnfavourable),
                                        Size(a.m_LiveLoad.m_mapLiveLoad), double(a.GetSideText() == "右侧支座")};
         },
         {0, 0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0, 1}},
        {"VnOverTurnCof",
         [] {
             const VnOverTurnCof c;
             return std::vector<double>{c.m_dFactor, c.m_dStable, c.m_dOverturn};
         },
         {0.0, 0.0, 0.0}},
        {"VnOverTurnBodyCalc",
         [] {
             const VnOverTurnBodyCalc b;
             return std::vector<double>{double(b.m_pModel != nullptr), double(b.m_pResultHub != nullptr),
                                        double(b.m_nCurrentID), double(b.m_bLeft), b.m_dStableMoment[1],
                                        double(b.GetSupportID(0))};
         },
         {0, 0, 0, 0, 0.0, -1}},
        {"AllowedRotatePoint",
         [] {
             const AllowedRotatePoint p;
             return std::vector<double>{p.m_dRotation,     p.m_dAllowedRotation,          p.m_dTotalN,
                                        p.m_dYieldMoment,  double(p.m_nStep), double(p.m_nElement),
                                        double(p.m_nLeft), p.m_dHingeLength,     double(p.m_nHingeElement),
                                        double(p.m_pElement != nullptr), Size(p.m_mapTemp)};
         },
         {0.0, 6.2831854, 0.0, 0.0, 1e9, 0, 1, 0.0, 0, 0, 0}},
        {"AllowedRotatePoints",
         [] {
             const AllowedRotatePoints p;
             return std::vector<double>{double(p.m_nYieldStep), double(p.m_ptY.m_nStep), double(p.m_ptZ.m_nStep)};
         },
         {1e9, 1e9, 1e9}},
        {"PushStepData",
         [] {
             const PushStepData d;
             return std::vector<double>{d.m_dFactor, Size(d.m_vecYieldElements)};
         },
         {0.0, 0}},
        {"HingeShear",
         [] {
             const HingeShear h;
             return std::vector<double>{double(h.m_nType), h.m_dVu,         double(h.m_nDirY), h.m_dMu,
                                        double(h.m_nStep), h.m_dSectM[1], double(h.m_bHoopCheck),
                                        Size(h.m_mapAddForce), Size(h.m_vecHoopRate)};
         },
         {0, 0.0, 0, 0.0, 0, 0.0, 0, 0, 0}},
        {"HingeInfo",
         [] {
             const HingeInfo h;
             return std::vector<double>{double(h.m_pElement != nullptr), double(h.m_nElement), double(h.m_nLeft),
                                        h.m_dLength[0], h.m_dLength[1], double(h.m_strHinge.GetLength())};
         },
         {0, 0, 0, 0.0, 0.0, 0}},
        {"HingPropData",
         [] {
             const HingPropData d;
             return std::vector<double>{double(d.m_bLeft), double(d.m_bSeismicData), double(d.m_nStage),
                                        double(d.m_strHinge.GetLength()), double(d.m_pFemModel != nullptr),
                                        double(d.m_pModel != nullptr), double(d.m_pElement != nullptr)};
         },
         {1, 1, 0, 0, 0, 0, 0}},
        {"AngleCheckItems",
         [] {
             const AngleCheckItems i;
             return std::vector<double>{Size(i.m_vecTicks), double(i.m_pairEnvelope.m_itemY.m_nTick),
                                        i.m_pairEnvelope.m_itemZ.m_dAllowedRotation, double(i.m_nHingeElement)};
         },
         {0, 0, 0.0, 0}},
        {"HorizontalDisplaceCheck",
         [] {
             const HorizontalDisplaceCheck c;
             return std::vector<double>{double(c.m_nComponent), c.m_dDisp1[0], c.m_dDisp1[1], c.m_dDisp2[0], c.m_dDisp2[1]};
         },
         {0, 0.0, 0.0, 0.0, 0.0}},
    };
    for (const DefaultRow& row : rows) EXPECT_EQ(row.values(), row.expected) << row.record;
}

TEST(SeismicOverturnRecords, CurvePointsGiveTheirStiffnessAndAnAngleOfNoneBendsAboutY) {
    EXPECT_EQ(pmPoint(0.002, 50.0).GetStifness(), 25000.0);
    EXPECT_EQ(pmPoint(0.0, 50.0).GetStifness(), 0.0);  // the curve's start defines none
    MomentPhaiParams params;
    EXPECT_TRUE(params.IsRotatedByY());
    params.m_dAngle = 1e-31;
    EXPECT_TRUE(params.IsRotatedByY());
    params.m_dAngle = 1e-20;
    EXPECT_FALSE(params.IsRotatedByY());
    params.m_vecCurve.emplace_back(0.001, 20.0);
    EXPECT_TRUE(params.IsValid());
}

TEST(SeismicOverturnRecords, AHingeSurfaceIsValidOnceAnyOfItsThreeMapsHoldsACurve) {
    using Fill = std::function<void(HingeYieldSurface&)>;
    const Fill fills[] = {
        [](HingeYieldSurface& s) { s.m_mapTimeHistory["H1"]; },
        [](HingeYieldSurface& s) { s.m_mapPushover[0]["H1"]; },
        [](HingeYieldSurface& s) { s.m_mapPushover[1]["H1"]; },
    };
    for (const Fill& fill : fills) {
        std::unique_ptr<CVnDataBlock> created(HingeYieldSurface::createHingeYieldSurface());
        auto& surface = dynamic_cast<HingeYieldSurface&>(*created);
        EXPECT_FALSE(surface.IsDataValid());
        fill(surface);
        EXPECT_TRUE(surface.IsDataValid());
        const HingeYieldSurface copy = surface;
        EXPECT_TRUE(copy.IsDataValid());
    }
}

TEST(SeismicOverturnRecords, TimeEffectCopiesKeepBothGroupMaps) {
    std::unique_ptr<CVnDataBlock> created(StageTimeEffect::createStageTimeEffect());
    auto& stage = dynamic_cast<StageTimeEffect&>(*created);
    EXPECT_EQ(stage.m_nStage, 0u);
    EXPECT_TRUE(stage.m_ElementResults.Elements().empty());
    EXPECT_TRUE(stage.m_NodeResults.Nodes().empty());
    EXPECT_TRUE(stage.m_mapGroupElement.empty());
    EXPECT_TRUE(stage.m_mapGroupNode.empty());

    stage.m_nStage = 2;
    stage.m_ElementResults.SetEffect(1, new ElementEffect, "");
    stage.m_mapGroupElement["E1"].SetEffect(4, new ElementEffect, "");
    stage.m_mapGroupNode["E1"].Set(9, NodeEffect(), "");
    const StageTimeEffect copy = stage;
    StageTimeEffect assigned;
    assigned.m_mapGroupNode["旧"];
    assigned = stage;
    stage.m_mapGroupElement.clear();
    stage.m_mapGroupNode.clear();
    stage.m_ElementResults.Clear();
    for (const StageTimeEffect* held : {&copy, static_cast<const StageTimeEffect*>(&assigned)}) {
        EXPECT_EQ(held->m_nStage, 2u);
        EXPECT_EQ(held->m_ElementResults.Elements().size(), 1u);
        ASSERT_EQ(held->m_mapGroupElement.size(), 1u);
        EXPECT_EQ(held->m_mapGroupElement.at("E1").Elements().count(4), 1u);
        ASSERT_EQ(held->m_mapGroupNode.size(), 1u);
        EXPECT_EQ(held->m_mapGroupNode.at("E1").Nodes().count(9), 1u);
    }
}

TEST(SeismicOverturnRecords, AxisResultsTellTheirSideAndAssignWholeMaps) {
    VnOverAxisRst axis;
    for (const auto& [side, text] : {std::pair{-1, "左侧支座"}, std::pair{0, "右侧支座"}, std::pair{1, "右侧支座"}}) {
        axis.m_nSide = side;
        EXPECT_EQ(axis.GetSideText(), text) << side;
    }

    VnOverAxisRst source;
    source.m_mapFavourable["恒载"].m_vecSupport.push_back({1.0, 2.0, 7, 0.5, 300.0, 150.0});
    source.m_LiveLoad.m_mapLiveLoad["汽车"] = {900.0, -40.0};
    source.m_nAxisIndex = 3;
    VnOverAxisRst target;
    target.m_mapFavourable["二期"].m_vecSupport.emplace_back();
    target.m_mapUnfavourable["温度"].m_vecSupport.emplace_back();
    target.m_LiveLoad.m_mapLiveLoad["人群"] = {1.0, 0.0};
    target = source;
    ASSERT_EQ(target.m_mapFavourable.size(), 1u);
    EXPECT_EQ(target.m_mapFavourable.at("恒载").m_vecSupport.at(0).m_nSupportID, 7u);
    EXPECT_TRUE(target.m_mapUnfavourable.empty());
    ASSERT_EQ(target.m_LiveLoad.m_mapLiveLoad.size(), 1u);
    EXPECT_EQ(target.m_LiveLoad.m_mapLiveLoad.at("汽车").m_dMax, 900.0);
    EXPECT_EQ(target.m_nAxisIndex, 3);
}

TEST(SeismicOverturnRecords, ACopiedPierKeepsItsOwnerAndAnEmptyCheckIsInvalid) {
    VnOverTurnBodyCalc body;
    body.m_mapSupportColumn[2] = 41;
    EXPECT_EQ(body.GetSupportID(2), 41);
    EXPECT_EQ(body.GetSupportID(3), -1);
    VnPier& pier = body.m_vecPier.emplace_back();
    pier.m_strName = "1#墩";
    pier.m_pOwner = &body;
    pier.m_vecSupport.emplace_back().m_mapDeadForce["恒载"] = 1200.0;

    const VnOverTurnBodyCalc copy = body;
    EXPECT_EQ(copy.m_vecPier.at(0).m_pOwner, &body);  // the check sets it again
    VnOverTurnCheckResOne one;
    one.m_vecPier = body.m_vecPier;
    EXPECT_EQ(one.m_vecPier.at(0).m_pOwner, &body);
    EXPECT_EQ(one.m_vecPier.at(0).m_vecSupport.at(0).m_mapDeadForce.at("恒载"), 1200.0);

    VnOverTurnCheckRes check;
    EXPECT_FALSE(check.IsDataValid());
    check.m_vecBody.push_back(one);
    EXPECT_TRUE(check.IsDataValid());
}

AllowedRotatePoints Reached(int stepY, int stepZ) {
    AllowedRotatePoints points;
    points.m_ptY.m_nStep = stepY;
    points.m_ptZ.m_nStep = stepZ;
    return points;
}

TEST(SeismicOverturnRecords, HingeRotationsOrderByTheirEarlierStep) {
    struct Row {
        AllowedRotatePoints first;
        AllowedRotatePoints second;
        bool firstBefore;
        bool secondBefore;
    };
    const Row rows[] = {
        {AllowedRotatePoints(), AllowedRotatePoints(), false, false},
        {Reached(12, kStepNotReached), Reached(15, 20), true, false},
        {Reached(kStepNotReached, 12), Reached(20, 15), true, false},
        {Reached(15, 20), Reached(20, 15), false, false},
        {Reached(15, 20), AllowedRotatePoints(), true, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.first < row.second, row.firstBefore) << row.first.GetStep() << " " << row.second.GetStep();
        EXPECT_EQ(row.second < row.first, row.secondBefore) << row.first.GetStep() << " " << row.second.GetStep();
    }
    EXPECT_NE(AllowedRotatePoint().m_dAllowedRotation, 2 * std::numbers::pi);
}

TEST(SeismicOverturnRecords, HingeBlocksAreValidByTheirGoverningEntries) {
    HingeStatus status;
    EXPECT_FALSE(status.IsDataValid());
    status.m_mapAllHinges["E1"]["H1"] = Reached(3, 4);
    EXPECT_FALSE(status.IsDataValid());  // every hinge, but no governing one
    status.m_mapShear["E1"]["H1"].m_bHoopCheck = true;
    EXPECT_TRUE(status.IsDataValid());
    status.m_mapShear.clear();
    status.m_mapAllowed["E1"] = Reached(3, 4);
    EXPECT_TRUE(status.IsDataValid());

    NoneLinearTimeHistoryAngleChecks checks;
    EXPECT_FALSE(checks.IsDataValid());
    checks.m_mapCases["时程1"];
    EXPECT_TRUE(checks.IsDataValid());
    EXPECT_FALSE(checks.m_mapCases.at("时程1").IsDataValid());

    AngleCheckItems items;
    items.m_vecTicks.resize(3);
    items.m_vecTicks[2].m_itemZ.m_nTick = 118;
    items.m_nHingeElement = 5;
    checks.m_mapCases["时程1"].m_mapHinges["H1"] = items;
    const NoneLinearTimeHistoryAngleChecks copy = checks;
    const AngleCheckItems& held = copy.m_mapCases.at("时程1").m_mapHinges.at("H1");
    ASSERT_EQ(held.m_vecTicks.size(), 3u);  // kept, though only four are reported
    EXPECT_EQ(held.m_vecTicks[2].m_itemZ.m_nTick, 118u);
    EXPECT_EQ(held.m_nHingeElement, 5);
}

}  // namespace
