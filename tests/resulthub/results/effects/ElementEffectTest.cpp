#include <gtest/gtest.h>

#include <numeric>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/DisplaceEnvelop.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementEffectIndex.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/PlasticRotation.h"
#include "resulthub/stress/StressPair.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::ElementEffect;
using VnData::ElementSimpleEffect;
using VnData::NodeSimpleEffect;

std::vector<double> EffectRange(int from, int to) {
    std::vector<double> values(static_cast<size_t>(to - from + 1));
    std::iota(values.begin(), values.end(), from);
    return values;
}

std::vector<double> Row0(const NodeSimpleEffect& effect) {
    std::vector<double> values;
    effect.GetTypeData(0, values);
    return values;
}

ElementSimpleEffect State(const std::vector<double>& left, const std::vector<double>& right) {
    ElementSimpleEffect state;
    state.m_Left.SetEffectOnly(left);
    state.m_Right.SetEffectOnly(right);
    return state;
}

ElementEffect SingleElementEffect(const std::vector<double>& left, const std::vector<double>& right) {
    ElementEffect effect;
    effect.SetSimpleEffect(State(left, right));
    return effect;
}

// A combined effect of six components at both ends: the maxima of an end
// are the first 36 values, its minima the next 36.
ElementEffect CombinedElementEffect(int leftFrom, int rightFrom) {
    ElementEffect effect;
    EXPECT_TRUE(effect.FromArray(true, EffectRange(leftFrom, leftFrom + 71), 6));
    EXPECT_TRUE(effect.FromArray(false, EffectRange(rightFrom, rightFrom + 71), 6));
    return effect;
}

Bytes MatrixBytes(int rows, int columns, const std::vector<double>& values) {
    ByteBuilder bytes;
    bytes.Int32(rows).Int32(columns);
    for (double value : values) bytes.F64(value);
    return bytes;
}

TEST(ElementEffect, ASingleEffectOfWidthSixIsStoredIn132Bytes) {
    const ElementEffect effect = SingleElementEffect(EffectRange(1, 6), EffectRange(7, 12));
    const Bytes expected = ByteBuilder()
                               .Int32(1)
                               .Append(MatrixBytes(1, 6, EffectRange(1, 6)))
                               .Append(MatrixBytes(0, 0, {}))
                               .Append(MatrixBytes(1, 6, EffectRange(7, 12)))
                               .Append(MatrixBytes(0, 0, {}));
    EXPECT_EQ(expected.size(), 132u);
    EXPECT_EQ(BlockOf(effect), expected);
    ElementEffect read = CombinedElementEffect(1, 100);
    ASSERT_TRUE(ReadBlock(expected, read));
    EXPECT_EQ(BlockOf(read), expected);

    const Bytes combined = BlockOf(CombinedElementEffect(1, 100));
    for (const Bytes& stored : {expected, combined}) {
        ElementEffect target = SingleElementEffect({5}, {6});
        CVnBlockFile cut = Truncated(stored);
        EXPECT_FALSE(target.Read(&cut));
        EXPECT_EQ(BlockOf(target), BlockOf(SingleElementEffect({5}, {6})));
    }
}

TEST(ElementEffect, SingleStatesOfBothEnds) {
    ElementEffect effect;
    EXPECT_EQ(effect.IsSimpleEffect(), 1);
    EXPECT_FALSE(effect.IsValid());
    ASSERT_TRUE(effect.SetSimpleEffect(State(EffectRange(1, 6), {})));
    EXPECT_EQ(effect.m_matRight[0].GetLength(), 0);
    ElementSimpleEffect state;
    EXPECT_FALSE(effect.GetSimpleEffect(state));
    EXPECT_EQ(Row0(state.m_Left), EffectRange(1, 6));

    // Ends of different widths are both stored with the larger width.
    ASSERT_TRUE(effect.SetSimpleEffect(State({1, 2, 3}, EffectRange(1, 6))));
    EXPECT_EQ(effect.GetDimension(), 6);
    EXPECT_EQ(effect.GetGroupCount(), 1);
    ASSERT_TRUE(effect.GetSimpleEffect(state));
    EXPECT_EQ(Row0(state.m_Left), (std::vector<double>{1, 2, 3, 0, 0, 0}));
    EXPECT_TRUE(effect.IsValid());
    EXPECT_TRUE(effect.GetEffect(12, state));
    EXPECT_FALSE(effect.SetCombEffect(0, true, state));
    EXPECT_FALSE(effect.GetCombEffect(0, true, state));
    effect.Clear();
    EXPECT_EQ(effect.GetDimension(), 0);
    EXPECT_EQ(effect.IsSimpleEffect(), 1);
}

TEST(ElementEffect, CombinedStatesByRowAndByEnvelopeSelector) {
    ElementEffect effect;
    effect.InitCombEffect(true, 6);
    EXPECT_EQ(effect.IsSimpleEffect(), 0);
    EXPECT_FALSE(effect.IsValid());
    effect.InitCombEffect(false, 6);
    EXPECT_TRUE(effect.IsValid());
    EXPECT_TRUE(effect.SetCombEffect(5, false, State(EffectRange(1, 6), EffectRange(7, 12))));
    EXPECT_TRUE(effect.SetCombEffect(0, true, State(EffectRange(21, 26), {})));
    // Rows outside the matrix and states of another width are refused.
    EXPECT_FALSE(effect.SetCombEffect(6, true, State(EffectRange(1, 6), EffectRange(1, 6))));
    // Each end is stored on its own: the refused left end stays as it was.
    EXPECT_FALSE(effect.SetCombEffect(1, true, State(EffectRange(1, 5), EffectRange(1, 6))));
    EXPECT_EQ(effect.m_matLeft[1](1, 0), 0.0);
    EXPECT_EQ(effect.m_matRight[1](1, 0), 1.0);

    ElementSimpleEffect state;
    ASSERT_TRUE(effect.GetEffect(12, state));
    EXPECT_EQ(Row0(state.m_Left), EffectRange(1, 6));
    EXPECT_EQ(Row0(state.m_Right), EffectRange(7, 12));
    ASSERT_TRUE(effect.GetEffect(1, state));
    EXPECT_EQ(Row0(state.m_Left), EffectRange(21, 26));
    for (int envelope : {0, 13, -1}) EXPECT_FALSE(effect.GetEffect(envelope, state)) << envelope;
    EXPECT_FALSE(effect.GetCombEffect(6, false, state));
    EXPECT_FALSE(effect.GetSimpleEffect(state));

    std::vector<double> values;
    const ElementEffect counted = CombinedElementEffect(1, 100);
    counted.GetEffect(true, values);
    EXPECT_EQ(values, EffectRange(1, 72));
    counted.GetEffect(false, values);
    EXPECT_EQ(values, EffectRange(100, 171));
    ElementEffect kept = counted;
    EXPECT_FALSE(kept.FromArray(true, EffectRange(1, 71), 6));
    EXPECT_FALSE(kept.FromArray(true, EffectRange(1, 72), 0));
    EXPECT_EQ(BlockOf(kept), BlockOf(counted));
}

TEST(ElementEffect, ArithmeticOnTheFourMatricesNeedsTheSameShape) {
    ElementEffect effect = CombinedElementEffect(1, 100);
    EXPECT_TRUE(effect += CombinedElementEffect(1, 100));
    EXPECT_EQ(effect.m_matRight[0](0, 0), 2 * 136.0);
    EXPECT_TRUE(effect -= CombinedElementEffect(1, 100));
    EXPECT_TRUE(effect.ScaleAdd(CombinedElementEffect(1, 100), 0.5));
    EXPECT_EQ(effect.m_matLeft[1](0, 0), 1.5);
    effect *= 2;
    EXPECT_EQ(effect.m_matLeft[1](0, 0), 3.0);
    effect.Scaled(0.5);
    EXPECT_EQ(effect.m_matLeft[1](0, 0), 1.5);
    const Bytes before = BlockOf(effect);
    const ElementEffect single = SingleElementEffect(EffectRange(1, 6), EffectRange(1, 6));
    EXPECT_FALSE(effect += single);
    EXPECT_FALSE(effect -= single);
    EXPECT_FALSE(effect.ScaleAdd(single, 1));
    EXPECT_EQ(BlockOf(effect), before);
}

TEST(ElementEffect, MergingIntoAnEmptyEffectEnvelopesWithTheZeroState) {
    // Row k of the maximum matrix governs with column k; row k of the minimum likewise.
    ElementEffect combined;
    combined.InitCombEffect(true, 2);
    combined.InitCombEffect(false, 2);
    combined.SetCombEffect(0, true, State({5, 1}, {-5, 1}));
    combined.SetCombEffect(1, true, State({7, -3}, {7, 4}));
    combined.SetCombEffect(0, false, State({-2, 9}, {2, 9}));
    combined.SetCombEffect(1, false, State({1, 2}, {1, -6}));
    ElementEffect envelope;
    envelope.MaxMinMerge(combined);
    EXPECT_EQ(envelope.IsSimpleEffect(), 0);
    const std::vector<double> leftMax{5, 1, 0, 0};  // row 1's maximum -3 is below zero
    const std::vector<double> rightMax{0, 0, 7, 4};
    const std::vector<double> leftMin{-2, 9, 0, 0};
    const std::vector<double> rightMin{0, 0, 1, -6};
    std::vector<double> values;
    envelope.m_matLeft[1].ToArray(values);
    EXPECT_EQ(values, leftMax);
    envelope.m_matRight[1].ToArray(values);
    EXPECT_EQ(values, rightMax);
    envelope.m_matLeft[0].ToArray(values);
    EXPECT_EQ(values, leftMin);
    envelope.m_matRight[0].ToArray(values);
    EXPECT_EQ(values, rightMin);

    // A tie keeps the held row, a more extreme one replaces it.
    ElementEffect next = combined;
    next.SetCombEffect(0, true, State({5, 100}, {3, 100}));
    envelope.MaxMinMerge(next);
    envelope.m_matLeft[1].ToArray(values);
    EXPECT_EQ(values, leftMax);
    envelope.m_matRight[1].ToArray(values);
    EXPECT_EQ(values, (std::vector<double>{3, 100, 7, 4}));

    // Records and rows of another width change nothing.
    const Bytes before = BlockOf(envelope);
    envelope.MaxMinMerge(CombinedElementEffect(1, 100));
    envelope.MaxMinMerge(SingleElementEffect({9, 9}, {9, 9}));
    const std::vector<double> wide{100, 100, 100};
    envelope.MaxMinMerge(true, true, 0, wide.data(), 3);
    envelope.MaxMinMerge(true, true, 2, wide.data(), 2);
    envelope.MaxMinMerge(true, true, -1, wide.data(), 2);
    EXPECT_EQ(BlockOf(envelope), before);
    envelope.MaxMinMerge(true, true, 1, wide.data(), 2);
    EXPECT_EQ(envelope.m_matLeft[1](1, 0), 100.0);
}

TEST(ElementEffect, MergingOneEndCopiesIntoEmptyMatricesAndMergesHeldOnes) {
    const ElementEffect source = CombinedElementEffect(1, 100);
    ElementEffect side;
    side.MaxMinMergeSide(true, source);
    EXPECT_EQ(side.IsSimpleEffect(), 0);
    EXPECT_EQ(side.m_matLeft, source.m_matLeft);
    EXPECT_EQ(side.m_matRight[0].GetLength(), 0);

    ElementEffect higher = source;
    higher.m_matLeft[1](3, 3) = 1000;
    higher.m_matLeft[0](2, 2) = -1000;
    higher.m_matLeft[0](4, 4) = 1000;
    side.MaxMinMergeSide(true, higher);
    EXPECT_EQ(side.m_matLeft[1](3, 3), 1000.0);
    EXPECT_EQ(side.m_matLeft[0](2, 2), -1000.0);
    EXPECT_EQ(side.m_matLeft[0](4, 4), source.m_matLeft[0](4, 4));

    const Bytes before = BlockOf(side);
    ElementEffect narrow;
    narrow.InitCombEffect(true, 2);
    side.MaxMinMergeSide(true, narrow);
    EXPECT_EQ(BlockOf(side), before);
}

TEST(ElementSimpleEffect, ForcesDisplacementsAndStressesOfBothEnds) {
    VnData::ForcePair forces;
    for (int i = 0; i < 6; ++i) {
        forces.first[i] = i + 1;
        forces.second[i] = -(i + 1);
    }
    ElementSimpleEffect state;
    state.SetForce(forces, true);
    EXPECT_EQ(Row0(state.m_Left), (std::vector<double>{1, 5, 6}));
    VnData::ForcePair back;
    ASSERT_TRUE(state.ToForcePair(back, 0));
    EXPECT_EQ(back.first[4], 5.0);
    EXPECT_EQ(back.first[1], 0.0);
    EXPECT_EQ(back.second[5], -6.0);
    state.SetForce(forces, false);
    EXPECT_EQ(Row0(state.m_Right), (std::vector<double>{-1, -2, -3, -4, -5, -6}));

    ElementSimpleEffect leftOnly = State(EffectRange(1, 6), {});
    EXPECT_FALSE(leftOnly.IsValid());
    VnData::DispPair displacements;
    displacements.second[0] = 42;
    ASSERT_TRUE(leftOnly.ToDispPair(displacements));
    EXPECT_EQ(displacements.first[5], 6.0);
    EXPECT_EQ(displacements.second[0], 42.0);
    EXPECT_FALSE(State({1, 2}, {1, 2}).ToDispPair(displacements));
    EXPECT_FALSE(State({1, 2, 3, 4}, {}).ToForcePair(back, 0));

    VnData::StressPair stresses;
    EXPECT_FALSE(State(EffectRange(1, 8), EffectRange(1, 6)).ToStressPair(stresses));
    ASSERT_TRUE(State(EffectRange(1, 8), EffectRange(11, 18)).ToStressPair(stresses));
    EXPECT_EQ(stresses.first[5], 6.0);
    EXPECT_EQ(stresses.second[0], 11.0);
}

TEST(ElementEffect, StressesBecomeSingleEffectsOfOneEnd) {
    VnData::Stress full(true);
    full[0] = 1.5;
    full[5] = -2.0;
    ElementEffect effect = SingleElementEffect({7}, {8});
    effect.SetSingleStress(true, full);
    std::vector<double> values;
    effect.m_matLeft[0].ToArray(values);
    EXPECT_EQ(values, (std::vector<double>{1.5, 0, 0, 0, 0, -2, 0, 0}));
    effect.m_matRight[0].ToArray(values);
    EXPECT_EQ(values, std::vector<double>{8});

    VnData::VnPointElasticSingleStress point;
    point.m_mapValue[1] = 3.0;
    effect.SetStress(false, &point);
    EXPECT_EQ(effect.IsSimpleEffect(), 1);
    EXPECT_EQ(effect.m_matRight[0](0, 0), 3.0);

    TraceCapture traces;
    const Bytes before = BlockOf(effect);
    effect.SetStress(true, nullptr);
    EXPECT_TRUE(traces.HasTrace("ElementEffect::SetStress"));
    EXPECT_EQ(effect.IsSimpleEffect(), 0);
    effect.m_bSimpleEffect = 1;
    EXPECT_EQ(BlockOf(effect), before);

    VnData::NodeEffect node;
    node.SetEffect(full, true);
    EXPECT_EQ(node.m_matEffect[0].GetRowCount(), 6);
    EXPECT_EQ(node.m_matEffect[0](5, 0), -2.0);
}

TEST(ElementEffect, TheReportOfAnInvalidEffect) {
    const CString dashes('-', 274);
    EXPECT_EQ(ReportOf([] { ElementEffect().Print(3, true); }), dashes + "\nInvalid Result!");
}

TEST(ElementEffect, TheReportOfASingleEffectPrintsTheValuesItHolds) {
    const CString dashes('-', 274);
    const ElementEffect effect = SingleElementEffect(EffectRange(1, 6), EffectRange(7, 12));
    CString names;
    names.Format("侧面: %20s %20s %20s %20s %20s %20s\n", "N", "Qy", "Qz", "T", "My", "Mz");
    CString left;
    left.Format("左侧: %20.6E %20.6E %20.6E %20.6E %20.6E %20.6E\n", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    CString right;
    right.Format("右侧: %20.6E %20.6E %20.6E %20.6E %20.6E %20.6E\n", 7.0, 8.0, 9.0, 10.0, 11.0, 12.0);
    const CString expected = dashes + "\nID=4\n" + names + left + right;
    EXPECT_EQ(ReportOf([&] { effect.Print(4, true); }), expected);

    const ElementEffect three = SingleElementEffect({1, 2, 3}, {4, 5, 6});
    const CString report = ReportOf([&] { three.Print(4, false); });
    CString held;
    held.Format("左侧: %20.6E %20.6E %20.6E\n", 1.0, 2.0, 3.0);
    EXPECT_NE(report.Find(held), -1);
    EXPECT_NE(report.Find("DX"), -1);

    // Eight stress values: the six of the table, no more.
    const ElementEffect eight = SingleElementEffect(EffectRange(1, 8), EffectRange(1, 8));
    const CString stresses = ReportOf([&] { eight.Print(4, true); });
    CString six;
    six.Format("右侧: %20.6E %20.6E %20.6E %20.6E %20.6E %20.6E\n", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    EXPECT_EQ(stresses.Right(six.GetLength()), six);
}

TEST(ElementEffect, TheReportOfACombinedEffectTabulatesBothEnds) {
    const ElementEffect effect = CombinedElementEffect(1, 100);
    const CString report = ReportOf([&] { effect.Print(9, true); });
    const CString dashes('-', 274);
    CString header;
    header.Format("%5s %5s %5s", "No.", "Side", "分量");
    for (const char* title : {"N=MIN", "N=MAX", "Qy=MIN", "Qy=MAX", "Qz=MIN", "Qz=MAX", "T=MIN", "T=MAX", "My=MIN", "My=MAX", "Mz=MIN",
                              "Mz=MAX"}) {
        header.AppendFormat(" %20s", title);
    }
    ASSERT_EQ(report.Left(dashes.GetLength() + 1 + header.GetLength() + 1 + dashes.GetLength() + 1),
              dashes + "\n" + header + "\n" + dashes + "\n");
    // The left end's first line: component N where each component is at its
    // minimum (minimum row k, column 0), then at its maximum.
    CString first;
    first.Format("%10s %5s ", "    ", "N");
    for (int k = 0; k < 6; ++k) first.AppendFormat(" %20.6E %20.6E", 37.0 + 6 * k, 1.0 + 6 * k);
    EXPECT_NE(report.Find(first + "\n"), -1);
    CString labelled;
    labelled.Format("%6s %5s ", "      左端", "Qz");
    EXPECT_NE(report.Find(labelled), -1);
    CString separator;
    separator.Format("%5d        %s\n", 9, CString('-', 262).GetString());
    EXPECT_NE(report.Find(separator), -1);
    labelled.Format("%6s %5s ", "      右端", "Qz");
    EXPECT_NE(report.Find(labelled), -1);
    int lines = 0;
    for (int i = 0; i < report.GetLength(); ++i) lines += report[i] == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 3 + 6 + 1 + 6);
}

TEST(ElementEffect, TheTaggedReportPrintsBothEndsWhateverTheKind) {
    const ElementEffect effect = SingleElementEffect({1.5}, {2.5});
    EXPECT_EQ(ReportOf([&] { effect.Print(); }),
              CString("<左截面>\n<MIN>\n<Row id=\"1\"><Col id=\"1\">\n1.50000E+00\n</Col>\n</Row>\n</MIN>\n<MAX>\n</MAX>\n</左截面>\n"
                      "<右截面>\n<MIN>\n<Row id=\"1\"><Col id=\"1\">\n2.50000E+00\n</Col>\n</Row>\n</MIN>\n<MAX>\n</MAX>\n</右截面>\n"));
}

TEST(DisplaceEnvelop, StatesOfAnEnvelopeSelector) {
    VnData::DisplaceEnvelop envelope;
    VnData::Displace d;
    for (int i = 0; i < 6; ++i) {
        d[0] = i;
        envelope.m_vecMax.push_back(d);
        d[0] = -i;
        envelope.m_vecMin.push_back(d);
    }
    ASSERT_TRUE(envelope.GetDisp(1, d));
    EXPECT_EQ(d[0], 0.0);
    ASSERT_TRUE(envelope.GetDisp(12, d));
    EXPECT_EQ(d[0], -5.0);
    for (int selector : {0, 13, -3}) EXPECT_FALSE(envelope.GetDisp(selector, d)) << selector;
    EXPECT_EQ(d[0], -5.0);
    envelope.m_vecMin.pop_back();
    EXPECT_FALSE(envelope.GetDisp(1, d));
}

TEST(ElementEffectIndex, ElementsOrderFirstThenLoadCases) {
    Vn::LoadCase a;
    a.m_strName = "A";
    Vn::LoadCase b;
    b.m_strName = "B";
    EXPECT_TRUE(VnData::ElementEffectIndex(b, 3) < VnData::ElementEffectIndex(a, 5));
    EXPECT_FALSE(VnData::ElementEffectIndex(a, 5) < VnData::ElementEffectIndex(b, 3));
    EXPECT_TRUE(VnData::ElementEffectIndex(a, 5) < VnData::ElementEffectIndex(b, 5));
    EXPECT_FALSE(VnData::ElementEffectIndex(b, 5) < VnData::ElementEffectIndex(a, 5));
}

TEST(PlasticRotation, StoresAndPrintsItsFourRotations) {
    VnData::PlasticRotation rotation;
    rotation.m_dMaxRotY = 0.0125;
    rotation.m_dMinRotY = -0.5;
    rotation.m_dMaxRotZ = 1e-7;
    const Bytes stored = ByteBuilder().F64(0.0125).F64(-0.5).F64(1e-7).F64(0);
    EXPECT_EQ(BlockOf(rotation), stored);
    VnData::PlasticRotation read;
    ASSERT_TRUE(ReadBlock(stored, read));
    EXPECT_EQ(BlockOf(read), stored);
    CVnBlockFile cut = Truncated(stored);
    VnData::PlasticRotation kept;
    EXPECT_FALSE(kept.Read(&cut));
    EXPECT_EQ(kept.m_dMaxRotY, 0.0);
    EXPECT_EQ(ReportOf([&] { rotation.Print(); }),
              CString("<Y轴最大转角>0.0125</Y轴最大转角>\n<Y轴最小转角>-0.5</Y轴最小转角>\n<Z轴最大转角>1E-07</Z轴最大转角>\n"
                      "<Z轴最小转角>0</Z轴最小转角>\n"));
}

}  // namespace
