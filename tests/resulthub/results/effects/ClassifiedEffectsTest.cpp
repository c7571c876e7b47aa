#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/results/effects/ElementClassifiedEffect.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeClassifiedEffect.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::ElementClassifiedEffect;
using VnData::ElementEffect;
using VnData::NodeClassifiedEffect;
using VnData::NodeEffect;

ElementEffect SingleClassifiedEffect(double left, double right) {
    VnData::ElementSimpleEffect state;
    state.m_Left.SetEffectOnly({left});
    state.m_Right.SetEffectOnly({right});
    ElementEffect effect;
    effect.SetSimpleEffect(state);
    return effect;
}

NodeEffect NodeValues(std::vector<double> values) {
    NodeEffect effect;
    effect.FromArray(values, static_cast<int>(values.size()));
    return effect;
}

// Factors that show where they came from: a stress factor under the name.
VnData::VnAdjustCombFactor FactorsNamed(const char* name) {
    VnData::VnAdjustCombFactor factor;
    factor.m_mapStressFactor[1][name] = VnData::StressCombFactor(1, 2);
    return factor;
}

ElementClassifiedEffect TwoEntries() {
    ElementClassifiedEffect effects;
    effects.SetData(SingleClassifiedEffect(1, 2), "");
    effects.SetData(SingleClassifiedEffect(3, 4), "自重");
    effects.m_Factors.m_Left = FactorsNamed("source");
    return effects;
}

TEST(ElementClassifiedEffect, AnEmptyRecordIsItsCountAndTenZeroCounts) {
    ByteBuilder expected;
    for (int i = 0; i < 11; ++i) expected.U64(0);
    EXPECT_EQ(BlockOf(ElementClassifiedEffect()), Bytes(expected));
    EXPECT_EQ(expected.bytes().size(), 88u);
}

TEST(ElementClassifiedEffect, EntriesAndFactorsReadBackWholeOrNotAtAll) {
    const ElementClassifiedEffect effects = TwoEntries();
    const Bytes stored = BlockOf(effects);
    const Bytes expected = ByteBuilder()
                               .U64(2)
                               .BlockText("").Append(BlockOf(SingleClassifiedEffect(1, 2)))
                               .BlockText("自重").Append(BlockOf(SingleClassifiedEffect(3, 4)))
                               .Append(BlockOf(effects.m_Factors));
    EXPECT_EQ(stored, expected);
    ElementClassifiedEffect read;
    read.SetData(SingleClassifiedEffect(9, 9), "温度");
    ASSERT_TRUE(ReadBlock(stored, read));
    EXPECT_EQ(BlockOf(read), stored);

    ElementClassifiedEffect target;
    target.SetData(SingleClassifiedEffect(9, 9), "温度");
    const Bytes before = BlockOf(target);
    CVnBlockFile cut = Truncated(stored);
    EXPECT_FALSE(target.Read(&cut));
    EXPECT_EQ(BlockOf(target), before);
}

TEST(ElementClassifiedEffect, CopiesTakeTheFactorsAndScaledCopiesKeepTheirOwn) {
    const ElementClassifiedEffect source = TwoEntries();
    ElementClassifiedEffect assigned;
    assigned.SetData(SingleClassifiedEffect(9, 9), "温度");
    assigned = source;
    EXPECT_EQ(BlockOf(assigned), BlockOf(source));
    ElementClassifiedEffect copied(source);
    EXPECT_EQ(BlockOf(copied), BlockOf(source));
    std::unique_ptr<ElementClassifiedEffect> clone(source.Clone());
    EXPECT_EQ(BlockOf(*clone), BlockOf(source));

    ElementClassifiedEffect scaled;
    scaled.m_Factors.m_Right = FactorsNamed("own");
    scaled.SetData(SingleClassifiedEffect(9, 9), "温度");
    scaled.ScaleCopy(source, 2);
    std::vector<CString> names;
    scaled.GetTypeList(names);
    EXPECT_EQ(names, (std::vector<CString>{"", "自重"}));
    EXPECT_EQ(scaled.Get("自重")->m_matRight[0](0, 0), 8.0);
    EXPECT_EQ(source.Get("自重")->m_matRight[0](0, 0), 4.0);
    EXPECT_TRUE(scaled.m_Factors.m_Left.m_mapStressFactor[1].empty());
    EXPECT_EQ(scaled.m_Factors.m_Right.m_mapStressFactor[1].count("own"), 1u);
}

TEST(ElementClassifiedEffect, OnlyTheElementsOwnEffectIsPrinted) {
    const ElementClassifiedEffect effects = TwoEntries();
    CString own = ReportOf([] { SingleClassifiedEffect(1, 2).Print(); });
    EXPECT_EQ(ReportOf([&] { effects.Print(); }), own);
    ElementClassifiedEffect named;
    named.SetData(SingleClassifiedEffect(3, 4), "自重");
    EXPECT_EQ(ReportOf([&] { named.Print(); }), CString());
}

TEST(NodeClassifiedEffect, EntriesAndFactorsAreStoredCopiedAndPrinted) {
    NodeClassifiedEffect effects;
    effects.SetData(NodeValues({1, 2}), "");
    effects.SetData(NodeValues({3}), "活载");
    effects.m_Factor = FactorsNamed("source");
    const Bytes stored = BlockOf(effects);
    EXPECT_EQ(stored, Bytes(ByteBuilder()
                                .U64(2)
                                .BlockText("").Append(BlockOf(NodeValues({1, 2})))
                                .BlockText("活载").Append(BlockOf(NodeValues({3})))
                                .Append(BlockOf(effects.m_Factor))));
    NodeClassifiedEffect read;
    ASSERT_TRUE(ReadBlock(stored, read));
    EXPECT_EQ(BlockOf(read), stored);
    CVnBlockFile cut = Truncated(stored);
    EXPECT_FALSE(read.Read(&cut));
    EXPECT_EQ(BlockOf(read), stored);

    NodeClassifiedEffect copied;
    copied = effects;
    EXPECT_EQ(BlockOf(copied), stored);
    // A clone has the entries and default factors.
    std::unique_ptr<NodeClassifiedEffect> clone(effects.Clone());
    NodeClassifiedEffect expected = effects;
    expected.m_Factor = VnData::VnAdjustCombFactor();
    EXPECT_EQ(BlockOf(*clone), BlockOf(expected));

    NodeClassifiedEffect scaled;
    scaled.m_Factor = FactorsNamed("own");
    scaled.ScaleCopy(effects, 3);
    EXPECT_EQ(scaled.Get("活载")->m_matEffect[0](0, 0), 9.0);
    EXPECT_EQ(scaled.m_Factor.m_mapStressFactor[1].count("own"), 1u);

    NodeClassifiedEffect printed;
    printed.SetData(NodeValues({1}), "活载");
    printed.m_Factor = FactorsNamed("source");
    EXPECT_EQ(ReportOf([&] { printed.Print(); }),
              CString("<Effect Type=\"活载\">\n<MIN>\n<Row id=\"1\"><Col id=\"1\">\n1.00000E+00\n</Col>\n</Row>\n</MIN>\n<MAX>\n"
                      "</MAX>\n</Effect>\n"));
}

}  // namespace
