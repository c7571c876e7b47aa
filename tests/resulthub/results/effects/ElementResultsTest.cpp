#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "modelkeeper/RecordTestSupport.h"
#include "modelkeeper/TraceCapture.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::ElementClassifiedEffect;
using VnData::ElementEffect;
using VnData::ElementResults;
using VnData::ElementSimpleEffect;

std::vector<double> ResultsCount(double from, int count, double step = 1) {
    std::vector<double> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = from + step * i;
    return values;
}

ElementEffect* SingleResultEffect(const std::vector<double>& left, const std::vector<double>& right) {
    ElementSimpleEffect state;
    state.m_Left.SetEffectOnly(left);
    state.m_Right.SetEffectOnly(right);
    auto* effect = new ElementEffect;
    effect->SetSimpleEffect(state);
    return effect;
}

// Six components at both ends: an end's maxima are from + 0 .. from + 35,
// its minima -(from + 0) .. -(from + 35); row k governs with from + 7k.
ElementEffect* CombinedResultEffect(double from) {
    std::vector<double> values = ResultsCount(from, 36);
    for (double value : ResultsCount(from, 36)) values.push_back(-value);
    auto* effect = new ElementEffect;
    EXPECT_TRUE(effect->FromArray(true, values, 6));
    EXPECT_TRUE(effect->FromArray(false, values, 6));
    return effect;
}

std::vector<double> Left(const ElementResults& block, unsigned element, int matrix = 0, const CString& name = CString()) {
    std::vector<double> values;
    if (const ElementEffect* effect = block.GetEffect(element, name)) effect->m_matLeft[static_cast<std::size_t>(matrix)].ToArray(values);
    return values;
}

std::vector<unsigned> ElementsOf(const ElementResults& block) {
    std::vector<unsigned> elements;
    for (const auto& entry : block.Elements()) elements.push_back(entry.first);
    return elements;
}

TEST(ElementResults, StoredFormOrdersElementsByIdAndACutFails) {
    std::unique_ptr<CVnDataBlock> created(ElementResults::createElementResults());
    auto& empty = dynamic_cast<ElementResults&>(*created);
    CString type;
    empty.GetDataType(type);
    EXPECT_EQ(type, CString("ElementResults"));
    EXPECT_FALSE(empty.IsDataValid());
    EXPECT_EQ(BlockOf(empty), Bytes(ByteBuilder().U64(0)));

    ElementResults block;
    block.SetEffect(7, SingleResultEffect({1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}), "");
    block.SetEffect(3, CombinedResultEffect(10), "");
    block.SetEffect(3, SingleResultEffect({9}, {9}), "恒载");
    EXPECT_TRUE(block.IsDataValid());
    const Bytes stored = BlockOf(block);
    const Bytes three = BlockOf(*block.Elements().at(3));
    const Bytes seven = BlockOf(*block.Elements().at(7));
    EXPECT_EQ(stored, Bytes(ByteBuilder().U64(2).U32(3).Append(three).U32(7).Append(seven)));

    ElementResults read;
    read.m_bForce = false;
    CVnBlockFile file = BlockFileOf(stored);
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(BlockOf(read), stored);
    EXPECT_TRUE(CutsThatRead<ElementResults>(stored).empty());

    ElementResults huge;
    CVnBlockFile corrupt = BlockFileOf(ByteBuilder().U64(1ull << 40).U32(1));
    huge.Read(&corrupt);
    EXPECT_TRUE(corrupt.IsFailed());
    EXPECT_FALSE(huge.IsDataValid());
}

TEST(ElementResults, InsertAndSetKeepWhatIsHeld) {
    ElementResults block;
    EXPECT_FALSE(block.InsertData(1, nullptr));
    auto record = std::make_unique<ElementClassifiedEffect>();
    record->Set(SingleResultEffect({1}, {1}), "");
    EXPECT_TRUE(block.InsertData(1, record.release()));
    ElementClassifiedEffect second;
    EXPECT_FALSE(block.InsertData(1, &second));
    block.SetEffect(1, SingleResultEffect({5}, {5}), "");
    EXPECT_EQ(Left(block, 1), std::vector<double>{1});

    std::vector<CString> names{"stale"};
    EXPECT_FALSE(block.GetEffectSubItemList(2, names));
    EXPECT_TRUE(names.empty());
    block.SetEffect(1, SingleResultEffect({2}, {2}), "恒载");
    EXPECT_TRUE(block.GetEffectSubItemList(1, names));
    EXPECT_EQ(names, (std::vector<CString>{"", "恒载"}));
    VnData::VnAdjustCombFactors factors;
    EXPECT_TRUE(block.GetEffectFactor(1, factors));
    EXPECT_FALSE(block.GetEffectFactor(2, factors));
    ElementEffect effect;
    EXPECT_FALSE(block.GetEffect(1, effect, "活载"));
}

TEST(ElementResults, SingleStateQueriesAnswerZerosForAMissingElement) {
    ElementResults block;
    block.SetEffect(4, SingleResultEffect(ResultsCount(1, 6), ResultsCount(7, 6)), "");
    VnData::Force force;
    EXPECT_TRUE(block.GetElementForce(4, false, force));
    EXPECT_EQ(force[5], 12.0);
    VnData::Displace displace;
    EXPECT_TRUE(block.GetElementDisplace(4, true, displace));
    EXPECT_EQ(displace[0], 1.0);
    VnData::ForcePair pair;
    EXPECT_TRUE(block.GetElementForce(4u, pair));
    EXPECT_EQ(pair.second[0], 7.0);
    EXPECT_FALSE(block.GetElementForce(5u, pair));

    TraceCapture traces;
    EXPECT_TRUE(block.GetElementForce(9, true, force));
    EXPECT_EQ(force, VnData::Force());
    EXPECT_TRUE(traces.HasTrace("单元9没有效应结果"));
    displace[1] = 3;
    EXPECT_TRUE(block.GetElementDisplace(9, false, displace));
    EXPECT_EQ(displace, VnData::Displace());
    VnData::DispPair untouched;
    untouched.first[0] = 8;
    EXPECT_TRUE(block.GetElementDisplace(9, untouched));
    EXPECT_EQ(untouched.first[0], 8.0);
}

TEST(ElementResults, TheCollectionSlotReadsRowZeroOfTheMinima) {
    ElementResults block;
    block.SetEffect(2, CombinedResultEffect(10), "");
    VnData::ForcePair pair;
    ASSERT_TRUE(block.GetElementForce(2u, pair));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pair.first[i], -(10.0 + i));
    EXPECT_EQ(pair.second[5], -15.0);
}

TEST(ElementResults, MergeAddsTheScaledOtherWithDefaultFactorsForNewElements) {
    ElementResults own;
    own.SetEffect(1, SingleResultEffect({1, 1}, {1, 1}), "");
    ElementResults other;
    other.SetEffect(1, SingleResultEffect({2, 3}, {4, 5}), "");
    other.SetEffect(1, SingleResultEffect({1, 1}, {1, 1}), "风");
    auto five = std::make_unique<ElementClassifiedEffect>();
    five->Set(SingleResultEffect({3, 4}, {5, 6}), "");
    five->m_Factors.m_Left.m_mapLoadCase[1] = {7};
    other.InsertData(5, five.release());
    own.Merge(other, 2.0);
    EXPECT_EQ(ElementsOf(own), (std::vector<unsigned>{1, 5}));
    EXPECT_EQ(Left(own, 1), (std::vector<double>{5, 7}));
    EXPECT_EQ(Left(own, 1, 0, "风"), (std::vector<double>{2, 2}));
    EXPECT_EQ(Left(own, 5), (std::vector<double>{6, 8}));
    VnData::VnAdjustCombFactors factors;
    ASSERT_TRUE(own.GetEffectFactor(5, factors));
    EXPECT_TRUE(factors.m_Left.m_mapLoadCase.empty());
}

TEST(ElementResults, EnvelopCopiesFirstThenKeepsTheExtremesOfHeldElements) {
    ElementResults first;
    first.SetEffect(1, CombinedResultEffect(0), "");
    first.SetEffect(1, SingleResultEffect({3}, {3}), "恒载");
    ElementResults envelope;
    envelope.Envelop(first);
    EXPECT_EQ(Left(envelope, 1, 1), Left(first, 1, 1));
    EXPECT_EQ(Left(envelope, 1, 0, "恒载"), std::vector<double>{3});

    ElementResults second;
    second.SetEffect(1, CombinedResultEffect(100), "");
    second.SetEffect(8, CombinedResultEffect(100), "");
    envelope.Envelop(second);
    envelope.Envelop(first);
    EXPECT_EQ(ElementsOf(envelope), std::vector<unsigned>{1});
    EXPECT_EQ(Left(envelope, 1, 1), Left(second, 1, 1));
    EXPECT_EQ(Left(envelope, 1, 0), Left(second, 1, 0));
}

TEST(ElementResults, GetAsSingleEffectGivesTheStateOfTheGoverningComponent) {
    ElementResults block;
    block.SetEffect(2, CombinedResultEffect(0), "");
    block.SetEffect(3, CombinedResultEffect(50), "恒载");
    ElementResults target;
    target.SetEffect(6, SingleResultEffect({1}, {1}), "");
    block.GetAsSingleEffect(5, true, target);
    EXPECT_EQ(ElementsOf(target), (std::vector<unsigned>{2, 6}));
    VnData::Force mz;
    target.GetElementForce(2, true, mz);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mz[i], 30.0 + i);
    // An element the target holds keeps its entry.
    ElementResults again = target;
    block.GetAsSingleEffect(0, false, again);
    EXPECT_EQ(Left(again, 2), Left(target, 2));
}

TEST(ElementResults, CopiesOwnTheirRecords) {
    auto source = std::make_unique<ElementResults>();
    source->m_bForce = false;
    source->SetEffect(1, SingleResultEffect({1, 2}, {3, 4}), "");
    ElementResults copy(*source);
    ElementResults assigned;
    assigned = *source;
    source.reset();
    EXPECT_FALSE(copy.m_bForce);
    EXPECT_TRUE(assigned.m_bForce);
    EXPECT_EQ(Left(copy, 1), (std::vector<double>{1, 2}));
    EXPECT_EQ(Left(assigned, 1), (std::vector<double>{1, 2}));
}

TEST(ElementResults, ReportsListLoadTypesOrOnlyTheFirstEntry) {
    ElementResults block;
    block.SetEffect(4, SingleResultEffect(ResultsCount(1, 6), ResultsCount(1, 6)), "");
    block.SetEffect(4, SingleResultEffect(ResultsCount(2, 6), ResultsCount(2, 6)), "恒载");
    const ElementEffect& own = *block.GetEffect(4, "");
    const ElementEffect& dead = *block.GetEffect(4, "恒载");
    const CString ownReport = ReportOf([&] { own.Print(4, true); });
    EXPECT_EQ(ReportOf([&] { block.Print(true); }),
              CString("\nElement:     4\n\n\n荷载类型[1:2]=All\n") + ownReport + "\n\n荷载类型[2:2]=恒载\n" +
                  ReportOf([&] { dead.Print(4, true); }));
    EXPECT_EQ(ReportOf([&] { block.Print(std::vector<int>{9, 4}); }), CString("\nElement:     4\n") + ownReport);
    EXPECT_EQ(ReportOf([&] { block.Print(); }), CString());
}

}  // namespace
