#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/results/combfactors/VnAdjustCombFactor.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"
#include "resulthub/stress/VnPointElasticStressWithID.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::Stress;
using VnData::VnPointElasticCombStress;
using VnData::VnPointElasticSingleStress;
using VnData::VnPointElasticStress;
using VnData::VnPointElasticStressPair;
using PointExtremes = std::map<unsigned char, std::pair<double, double>>;

Stress PointFullOf(std::vector<double> values) {
    Stress stress(true);
    for (int i = 0; i < 6; ++i) stress[i] = values[i];
    return stress;
}

Stress PointSingleOf(double value) {
    Stress stress;
    stress.SigmaX() = value;
    return stress;
}

// A full stress holding one component (0 to 5).
Stress PointComponentOf(int index, double value) {
    Stress stress(true);
    stress[index] = value;
    return stress;
}

std::vector<double> PointValuesOf(const Stress& stress) {
    std::vector<double> values;
    stress.FillVector(values, true);
    return values;
}

// The combined record of the documented sequence: σx 5 and −3, a σy
// maximum that is never kept, and a τzx pair that is zero within 0.001.
VnPointElasticCombStress PointCombined() {
    VnPointElasticCombStress record;
    record.SetCombStress(1, PointComponentOf(0, 5.0), 0.001);
    record.SetCombStress(2, PointComponentOf(0, -3.0), 0.001);
    record.SetCombStress(3, PointComponentOf(1, 8.0), 0.001);
    record.SetCombStress(11, PointComponentOf(5, 0.0005), 0.001);
    record.SetCombStress(12, PointComponentOf(5, 0.0002), 0.001);
    return record;
}

TEST(PointElasticStress, KindsAndKeptComponents) {
    EXPECT_TRUE(VnPointElasticStress::CreatePointStress(true)->IsSingleStress());
    const std::unique_ptr<VnPointElasticStress> comb = VnPointElasticStress::CreatePointStress(false);
    EXPECT_NE(dynamic_cast<VnPointElasticCombStress*>(comb.get()), nullptr);
    const bool full[] = {false, true, false, true, false, false, true, false};
    const bool single[] = {false, true, false, false, false, false, true, false};
    for (int component = 0; component <= 7; ++component) {
        EXPECT_EQ(VnPointElasticStress::IsValidMaxEffectIndex(component, true), full[component]) << component;
        EXPECT_EQ(VnPointElasticStress::IsValidMaxEffectIndex(component, false), single[component]) << component;
    }
}

TEST(PointElasticStress, SingleRecordsKeepTheComponentsThatAreNotZero) {
    const struct {
        Stress stress;
        std::map<unsigned char, double> values;
    } rows[] = {
        {Stress(true), {{1, 0.0}}},
        {PointSingleOf(5.0), {{0, 5.0}}},
        {PointSingleOf(0.0), {{0, 0.0}}},
        {PointFullOf({0.0005, 2, 0, -0.001, 0, 3}), {{2, 2.0}, {6, 3.0}}},  // within the tolerance is zero
    };
    for (const auto& row : rows) {
        VnPointElasticSingleStress point;
        point.m_mapValue = {{5, 9.0}};
        point.SetSingleStress(row.stress, 0.001);
        EXPECT_EQ(point.m_mapValue, row.values) << row.values.size();
    }
    VnPointElasticSingleStress point;
    point.SetStress(Stress(true), 0.001);
    Stress out;
    point.GetSingleStress(out);
    EXPECT_EQ(PointValuesOf(out), std::vector<double>(6, 0.0));
    point.SetStress(PointSingleOf(5.0), 0.001);
    point.GetSingleStress(out);
    EXPECT_EQ(PointValuesOf(out), (std::vector<double>{5, 0, 0, 0, 0, 0}));

    VnPointElasticSingleStress empty;
    EXPECT_EQ(empty.GetSigmaX(), 0.0);
    double max = 7.0;
    double min = 7.0;
    EXPECT_TRUE(empty.GetMaxAndMinSigmaX(max, min));
    EXPECT_EQ(max, 7.0);
    VnPointElasticSingleStress sum;
    sum.m_mapValue = {{1, 2.0}, {3, 1.0}};
    VnPointElasticSingleStress added;
    added.m_mapValue = {{1, 0.5}, {6, -1.0}};
    sum.Add(added);
    EXPECT_EQ(sum.m_mapValue, (std::map<unsigned char, double>{{1, 2.5}, {3, 1.0}, {6, -1.0}}));
    EXPECT_EQ(sum.GetSigmaX(), 2.5);
    EXPECT_TRUE(sum.GetMaxAndMinSigmaX(max, min));
    EXPECT_EQ(max, 2.5);
    EXPECT_EQ(min, 2.5);
}

TEST(PointElasticStress, CombinedExtremesAreKeptForSigmaXSigmaZAndTauZX) {
    EXPECT_EQ(PointCombined().m_mapExtreme, (PointExtremes{{1, {5.0, -3.0}}}));

    VnPointElasticCombStress record;
    record.SetCombStress(11, PointComponentOf(5, 0.0005), 0.001);  // into an empty map it stays
    EXPECT_EQ(record.m_mapExtreme, (PointExtremes{{6, {0.0005, 0.0}}}));
    record.SetCombStress(5, PointComponentOf(2, -0.0), 0.001);
    record.SetCombStress(6, PointComponentOf(2, 2.0), 0.001);
    EXPECT_EQ(record.m_mapExtreme.at(3), std::make_pair(0.0, 2.0));
    record.SetCombStress(5, PointComponentOf(2, 0.0), 0.001);  // the minimum 2 is not zero: kept
    EXPECT_EQ(record.m_mapExtreme.at(3), std::make_pair(0.0, 2.0));
    record.SetCombStress(0, PointComponentOf(0, 4.0), 0.001);
    record.SetCombStress(13, PointComponentOf(0, 4.0), 0.001);
    EXPECT_EQ(record.m_mapExtreme.count(1), 0u);

    const VnPointElasticCombStress combined = PointCombined();
    const struct {
        int selector;
        bool found;
        std::vector<double> values;
    } rows[] = {
        {1, true, {5, 0, 0, 0, 0, 0}},  {2, true, {-3, 0, 0, 0, 0, 0}}, {4, true, std::vector<double>(6, 0.0)},
        {9, true, std::vector<double>(6, 0.0)}, {5, false, std::vector<double>(6, 0.0)},
        {12, false, std::vector<double>(6, 0.0)}, {0, false, std::vector<double>(6, 0.0)},
    };
    for (const auto& row : rows) {
        Stress out = PointSingleOf(9.0);
        EXPECT_EQ(combined.GetCombStress(row.selector, out), row.found) << row.selector;
        EXPECT_EQ(PointValuesOf(out), row.values) << row.selector;
    }
}

TEST(PointElasticStress, CombinedStoredFormAndReport) {
    const VnPointElasticCombStress record = PointCombined();
    const Bytes bytes = BlockOf(record);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().U64(1).U8(1).F64(5.0).F64(-3.0).U64(0).U64(0).U64(0).U8(0)));
    EXPECT_EQ(bytes.size(), 50u);
    VnPointElasticCombStress read;
    ASSERT_TRUE(ReadBlock(bytes, read));
    EXPECT_EQ(read.m_mapExtreme, record.m_mapExtreme);
    EXPECT_EQ(read.m_pAdjustFactor, nullptr);
    EXPECT_EQ(PrintedText([&] { read.Print(); }),
              Printed({"<正应力 TYPE=\"σx\" MAX=\"5.00000E+00\" MIN=\"-3.00000E+00\"/>"}));

    VnPointElasticCombStress full = PointCombined();
    full.SetCombStress(11, PointComponentOf(5, 1.5), 0.001);
    VnData::ClassifiedStress dead;
    dead.SetData(PointSingleOf(2.0), "恒载");
    full.SetDetailCombStress(1, true, dead);
    full.SetDetailCombStress(6, false, dead);
    full.m_vecStage = {3, 4};
    full.m_pAdjustFactor = std::make_unique<VnData::VnAdjustCombFactor>();
    full.m_pAdjustFactor->m_mapStressFactor[1]["恒载"] = {1.2, 1.0};
    const Bytes fullBytes = BlockOf(full);
    VnPointElasticCombStress fullRead;
    ASSERT_TRUE(ReadBlock(fullBytes, fullRead));
    EXPECT_EQ(BlockOf(fullRead), fullBytes);
    EXPECT_EQ(fullRead.m_vecStage, (std::vector<int>{3, 4}));
    ASSERT_NE(fullRead.m_pAdjustFactor, nullptr);
    Stress detail;
    ASSERT_TRUE(fullRead.GetDetailStress(12, "恒载", detail));
    EXPECT_EQ(detail.SigmaX(), 2.0);
    EXPECT_EQ(CutsThatRead<VnPointElasticCombStress>(fullBytes), std::vector<std::size_t>{});
    const CString report = PrintedText([&] { full.Print(); });
    EXPECT_NE(report.Find("<剪应力 TYPE=\"τz\" MAX=\"1.50000E+00\" MIN=\"0.00000E+00\"/>"), -1);
    EXPECT_NE(report.Find("<组合系数>\n"), -1);
    EXPECT_NE(report.Find("</组合系数>\n"), -1);

    // A count the block cannot hold fails it before anything is sized, and
    // the record keeps what it held.
    const Bytes huge[] = {
        ByteBuilder().U64(1ull << 40).U8(1),
        ByteBuilder().U64(0).U64(1ull << 40).U8(1),
        ByteBuilder().U64(0).U64(0).U64(0).U64(1ull << 40).Int32(1),
    };
    for (const Bytes& damaged : huge) {
        VnPointElasticCombStress kept = PointCombined();
        CVnBlockFile file = BlockFileOf(damaged);
        EXPECT_FALSE(kept.Read(&file));
        EXPECT_TRUE(file.IsFailed());
        EXPECT_EQ(kept.m_mapExtreme, PointCombined().m_mapExtreme);
    }
}

TEST(PointElasticStress, DetailsOfSigmaZAreStoredButNotAnswered) {
    VnData::ClassifiedStress live;
    live.SetData(PointSingleOf(1.0), "汽车");
    VnPointElasticCombStress record;
    for (int component = 1; component <= 6; ++component) record.SetDetailCombStress(component, true, live);
    EXPECT_EQ(record.m_mapDetail[0].size(), 3u);  // σx, σz and τzx
    const bool answered[] = {false, true, false, false, false, false, true};
    for (int component = 1; component <= 6; ++component) {
        EXPECT_EQ(record.GetDetailCombStress(component, true) != nullptr, answered[component]) << component;
        EXPECT_EQ(record.GetDetailCombStress(component, false), nullptr) << component;
    }
    Stress out;
    EXPECT_TRUE(record.GetDetailStress(1, "汽车", out));
    EXPECT_FALSE(record.GetDetailStress(5, "汽车", out));  // σz: stored, never read
    EXPECT_FALSE(record.GetDetailStress(1, "人群", out));
    EXPECT_FALSE(record.GetDetailStress(0, "汽车", out));
    EXPECT_EQ(record.AnyGetDetailCombStress(3, false), nullptr);
    ASSERT_NE(record.AnyGetDetailCombStress(4, false), nullptr);
    EXPECT_EQ(record.m_mapDetail[1].count(4), 1u);
}

// A combined node effect of six components: row k of each matrix is the
// state where component k + 1 is at that extreme.
VnData::NodeEffect PointCombinedEffect() {
    std::vector<double> minimum(36, 0.0);
    std::vector<double> maximum(36, 0.0);
    maximum[0 * 6 + 0] = 5.0;
    maximum[0 * 6 + 2] = 1.0;
    minimum[0 * 6 + 0] = -3.0;
    maximum[2 * 6 + 2] = 7.0;
    minimum[2 * 6 + 2] = -1.0;
    maximum[5 * 6 + 5] = 0.4;
    minimum[5 * 6 + 5] = -0.4;
    maximum[3 * 6 + 3] = 9.0;
    VnData::NodeEffect effect;
    EXPECT_TRUE(effect.FromArray(minimum, maximum, 6));
    return effect;
}

TEST(PointElasticStress, CombinedRecordsFromNodeEffects) {
    const VnData::NodeEffect effect = PointCombinedEffect();
    VnPointElasticCombStress full;
    full.From(effect, true);
    EXPECT_EQ(full.m_mapExtreme, (PointExtremes{{1, {5.0, -3.0}}, {3, {7.0, -1.0}}, {6, {0.4, -0.4}}}));
    VnPointElasticCombStress sigmaX;
    sigmaX.From(effect, false);
    EXPECT_EQ(sigmaX.m_mapExtreme, (PointExtremes{{1, {5.0, -3.0}}}));

    VnPointElasticCombStress details;
    details.FromDetailType(effect, "恒载", true);
    Stress out;
    ASSERT_TRUE(details.GetDetailStress(1, "恒载", out));
    EXPECT_EQ(PointValuesOf(out), (std::vector<double>{5, 0, 1, 0, 0, 0}));
    ASSERT_TRUE(details.GetDetailStress(8, "恒载", out));  // τxy at its minimum
    EXPECT_EQ(PointValuesOf(out), std::vector<double>(6, 0.0));
    ASSERT_TRUE(details.GetDetailStress(11, "恒载", out));
    EXPECT_EQ(out.TaoZX(), 0.4);
    EXPECT_EQ(details.m_mapDetail[0].count(3), 0u);  // σz has no detail entry to take it
}

TEST(PointElasticStress, ExtremesAsNodeEffectsWithTheirStages) {
    VnPointElasticCombStress record = PointCombined();
    VnData::NodeSimpleEffect effect;
    ASSERT_TRUE(record.GetMaxMinEffect(2, effect));
    std::vector<double> row;
    ASSERT_TRUE(effect.GetTypeData(0, row));
    EXPECT_EQ(row, (std::vector<double>{-3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(effect.m_nTag, 0);
    EXPECT_EQ(effect.m_nSecondTag, 2);
    EXPECT_FALSE(record.GetMaxMinEffect(13, effect));
    EXPECT_FALSE(record.GetMaxMinEffect(0, effect));

    VnPointElasticCombStress envelope;
    envelope.SetStageEnvelopStress(true, "标准组合", VnData::VnPointEnvelopStress(3, 12.5));
    envelope.SetStageEnvelopStress(false, "标准组合", VnData::VnPointEnvelopStress(5, -4.0));
    EXPECT_EQ(envelope.m_vecStage, (std::vector<int>{3, 5}));
    EXPECT_EQ(envelope.m_mapExtreme, (PointExtremes{{1, {12.5, -4.0}}}));
    EXPECT_EQ(envelope.m_strName, "标准组合");

    VnPointElasticStressPair pair;
    pair.m_pLeft = std::make_unique<VnPointElasticCombStress>(envelope);
    pair.m_pLeft->m_strName = "标准组合";
    auto* single = new VnPointElasticSingleStress;
    single->m_mapValue = {{1, 2.0}};
    pair.m_pRight.reset(single);
    dynamic_cast<VnPointElasticCombStress&>(*pair.m_pLeft).m_vecStage = {3, 5};
    const struct {
        int selector;
        int stage;
        double value;
    } rows[] = {{1, 3, 12.5}, {2, 5, -4.0}, {11, 5, 0.0}};
    for (const auto& row : rows) {
        VnData::ElementSimpleEffect element;
        pair.GetMaxMinEffect(row.selector, element);
        EXPECT_EQ(element.m_Left.m_nTag, row.stage) << row.selector;
        EXPECT_EQ(element.m_Left.m_strText, "标准组合");
        EXPECT_EQ(element.m_Left.GetEffectData(0), row.value) << row.selector;
        std::vector<double> right;
        ASSERT_TRUE(element.m_Right.GetTypeData(0, right));
        EXPECT_EQ(right, std::vector<double>(8, 0.0));  // not a combined record
    }
}

TEST(PointElasticStress, CopiesTakeExtremesDetailsAndFactorsOnly) {
    VnPointElasticCombStress source = PointCombined();
    source.m_strName = "A";
    source.m_vecStage = {1, 2};
    VnData::ClassifiedStress dead;
    dead.SetData(PointSingleOf(2.0), "恒载");
    source.SetDetailCombStress(1, true, dead);
    source.m_pAdjustFactor = std::make_unique<VnData::VnAdjustCombFactor>();
    const VnPointElasticCombStress copy(source);
    EXPECT_TRUE(copy.m_strName.IsEmpty());
    EXPECT_TRUE(copy.m_vecStage.empty());
    EXPECT_EQ(copy.m_mapExtreme, source.m_mapExtreme);
    EXPECT_NE(copy.GetDetailCombStress(1, true), nullptr);
    ASSERT_NE(copy.m_pAdjustFactor, nullptr);
    EXPECT_NE(copy.m_pAdjustFactor.get(), source.m_pAdjustFactor.get());
    VnPointElasticCombStress kept = PointCombined();
    kept.Copy(VnPointElasticSingleStress());
    EXPECT_EQ(kept.m_mapExtreme, PointCombined().m_mapExtreme);
}

TEST(PointElasticStress, TheGoverningRecordOfAListIsTheFirstExtreme) {
    VnPointElasticCombStress a;
    a.SetCombStress(1, PointComponentOf(0, 4.0), 0.001);
    VnPointElasticCombStress b;
    b.SetCombStress(1, PointComponentOf(0, 6.0), 0.001);
    b.SetCombStress(2, PointComponentOf(0, -1.0), 0.001);
    VnPointElasticCombStress c = b;
    VnPointElasticSingleStress single;
    single.m_mapValue = {{1, 100.0}};
    const std::vector<VnData::VnPointElasticStressWithID> list = {{&a, 11}, {&b, 12}, {&c, 13}, {&single, 14}};
    const struct {
        int selector;
        int id;
    } rows[] = {{1, 12}, {2, 12}, {5, 11}};  // σz: 0 everywhere, so the first
    for (const auto& row : rows) {
        VnPointElasticCombStress chosen;
        int id = 0;
        ASSERT_TRUE(chosen.FromSpecifiedEnvelop(list, row.selector, id)) << row.selector;
        EXPECT_EQ(id, row.id) << row.selector;
    }
    VnPointElasticCombStress chosen;
    int id = 0;
    ASSERT_TRUE(chosen.FromSpecifiedEnvelop(list, 1, id));
    EXPECT_EQ(chosen.m_mapExtreme, b.m_mapExtreme);
    EXPECT_FALSE(chosen.FromSpecifiedEnvelop({}, 1, id));
    EXPECT_FALSE(chosen.FromSpecifiedEnvelop(list, 13, id));

    VnPointElasticStressPair first;
    first.m_pLeft = std::make_unique<VnPointElasticCombStress>(a);
    first.m_nLeftID = 1;
    VnPointElasticStressPair second;
    second.m_pLeft = std::make_unique<VnPointElasticCombStress>(b);
    second.m_pRight = std::make_unique<VnPointElasticCombStress>(b);
    second.m_nLeftID = 2;
    second.m_nRightID = 3;
    VnPointElasticStressPair pair;
    EXPECT_FALSE(pair.FromSpecifiedEnvelop({}, 1));
    ASSERT_TRUE(pair.FromEnvelop({first, second}));
    ASSERT_NE(dynamic_cast<VnPointElasticCombStress*>(pair.m_pLeft.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<VnPointElasticCombStress&>(*pair.m_pLeft).m_mapExtreme.empty());
    ASSERT_TRUE(pair.FromSpecifiedEnvelop({first, second}, 1));
    EXPECT_EQ(pair.m_nLeftID, 2);
    EXPECT_EQ(pair.m_nRightID, 3);
    EXPECT_EQ(dynamic_cast<VnPointElasticCombStress&>(*pair.m_pRight).m_mapExtreme, b.m_mapExtreme);
}

// A sub-section in tension throughout: σx maxima of -2.0e6 and -0.5e6 at
// two points and a point that was not combined. The governing maximum is
// the smaller tension, never the point without a record.
TEST(PointElasticStress, APointWithoutACombinedRecordNeverGoverns) {
    VnPointElasticCombStress deep;
    deep.SetCombStress(1, PointComponentOf(0, -2.0e6), 0.001);
    deep.SetCombStress(2, PointComponentOf(0, -3.0e6), 0.001);
    VnPointElasticCombStress shallow;
    shallow.SetCombStress(1, PointComponentOf(0, -0.5e6), 0.001);
    shallow.SetCombStress(2, PointComponentOf(0, -1.0e6), 0.001);
    const std::vector<VnData::VnPointElasticStressWithID> list = {{nullptr, 1}, {&deep, 2}, {&shallow, 3}};
    const struct {
        int selector;
        int id;
        double sigma;
    } rows[] = {{1, 3, -0.5e6}, {2, 2, -3.0e6}};
    for (const auto& row : rows) {
        VnPointElasticCombStress chosen;
        int id = 0;
        ASSERT_TRUE(chosen.FromSpecifiedEnvelop(list, row.selector, id)) << row.selector;
        EXPECT_EQ(id, row.id) << row.selector;
        Stress stress;
        ASSERT_TRUE(chosen.GetCombStress(row.selector, stress)) << row.selector;
        EXPECT_EQ(stress.SigmaX(), row.sigma) << row.selector;
    }
    // No point combined: nothing governs, and the record stays as it was.
    VnPointElasticCombStress untouched;
    int id = 7;
    EXPECT_FALSE(untouched.FromSpecifiedEnvelop({{nullptr, 1}, {nullptr, 2}}, 1, id));
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(untouched.m_mapExtreme.empty());
}

TEST(PointElasticStress, PairStoredFormAndReport) {
    VnPointElasticStressPair pair;
    auto* right = new VnPointElasticSingleStress;
    right->m_mapValue = {{1, 2.5}};
    pair.m_pRight.reset(right);
    EXPECT_TRUE(pair.IsSingleStress());
    const Bytes bytes = BlockOf(pair);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().Int32(0).Int32(1).U8(1).U64(1).U8(1).F64(2.5).Int32(0).Int32(0)));
    VnPointElasticStressPair read;
    read.m_pLeft = std::make_unique<VnPointElasticCombStress>();
    ASSERT_TRUE(ReadBlock(bytes, read));
    EXPECT_EQ(read.m_pLeft, nullptr);
    ASSERT_NE(read.m_pRight, nullptr);
    EXPECT_EQ(dynamic_cast<VnPointElasticSingleStress&>(*read.m_pRight).m_mapValue, right->m_mapValue);
    EXPECT_EQ(PrintedText([&] { pair.Print(); }), Printed({"<右截面>\n", "<σx>2.500000E+00</σx>\n", "</右截面>\n"}));

    VnPointElasticStressPair both;
    both.m_pLeft = std::make_unique<VnPointElasticCombStress>(PointCombined());
    both.m_pRight = std::make_unique<VnPointElasticSingleStress>(*right);
    both.m_nLeftID = 4;
    both.m_nRightID = -2;
    EXPECT_FALSE(both.IsSingleStress());
    const Bytes bothBytes = BlockOf(both);
    VnPointElasticStressPair bothRead;
    ASSERT_TRUE(ReadBlock(bothBytes, bothRead));
    EXPECT_EQ(BlockOf(bothRead), bothBytes);
    EXPECT_EQ(bothRead.m_nRightID, -2);
    EXPECT_EQ(CutsThatRead<VnPointElasticStressPair>(bothBytes), std::vector<std::size_t>{});
    EXPECT_FALSE(VnPointElasticStressPair().IsSingleStress());

    // The pairs of a point by envelope index.
    VnData::VnPointElasticStressPairMap pairs;
    pairs[1] = pair;
    pairs[4] = both;
    const Bytes mapBytes = BlockOf(pairs.begin()->second);
    CVnBlockFile mapFile;
    WritePointPairs(&mapFile, pairs);
    const Bytes written(mapFile.GetPayload().begin(), mapFile.GetPayload().end());
    EXPECT_EQ(written.substr(0, 9), Bytes(ByteBuilder().U64(2).U8(1)));
    EXPECT_EQ(written.substr(9, mapBytes.size()), mapBytes);
    VnData::VnPointElasticStressPairMap readPairs;
    CVnBlockFile in = BlockFileOf(written);
    ASSERT_TRUE(ReadPointPairs(&in, readPairs));
    ASSERT_EQ(readPairs.size(), 2u);
    EXPECT_EQ(readPairs.at(4).m_nLeftID, 4);
    CVnBlockFile huge = BlockFileOf(ByteBuilder().U64(1ull << 40).U8(1));
    EXPECT_FALSE(ReadPointPairs(&huge, readPairs));
    EXPECT_EQ(readPairs.size(), 2u);

    ASSERT_NE(FindPointPair(pairs, 4), nullptr);
    EXPECT_EQ(FindPointPair(pairs, 4)->m_nRightID, -2);
    EXPECT_EQ(FindPointPair(pairs, 2), nullptr);
    VnData::VnPointElasticStressPairMap merged;
    merged[4] = pair;
    MergePointPairs(merged, pairs);
    EXPECT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged.at(4).m_nLeftID, 0);  // kept as it was
    EXPECT_EQ(merged.at(1).m_nRightID, 0);

    VnData::VnPointElasticStressPairMap one;
    one[2] = pair;  // selector 2: the minimum of component 1
    EXPECT_EQ(PrintedText([&] { PrintPointPairs(one); }),
              Printed({"<MIN_N>\n", "<右截面>\n", "<σx>2.500000E+00</σx>\n", "</右截面>\n", "</MIN_N>\n"}));
}

}  // namespace
