// The vertical prestress reached through a model: the bar's data from its
// tendon material and the design code's steel, the web from the stored check
// sections, the bar from their stored layout, the periods from the stage
// durations, and the losses filed per stage against the hand calculation.
#include <gtest/gtest.h>

#include "modelkeeper/TraceCapture.h"
#include "resulthub/steelcheck/VerticalPrestress.h"
#include "support/CapturingSink.h"
#include "support/VerticalTendonGirder.h"

namespace {

using Block = VnData::StructVerticalTendon;

struct Expected {
    int kind;
    double value;  // MPa, the mean of the tensioning end and the far end
};

// Both ends' records of every kind in the block.
void ExpectBothEnds(const Block& block, std::initializer_list<Expected> rows) {
    for (const Expected& row : rows) {
        Block::Record record;
        ASSERT_TRUE(FindVerticalTendonStress(block, VerticalTendonGirder::kElement, record, row.kind)) << row.kind;
        EXPECT_NEAR(record.m_dLeft, row.value, 1e-4) << row.kind;
        EXPECT_NEAR(record.m_dRight, row.value, 1e-4) << row.kind;
        EXPECT_EQ(record.m_nStageID, 1) << row.kind;
    }
}

// The layout's bars of both ends, computed at stage 1.
void Calc(VerticalTendonGirder& girder, VerticalTendonBlocks& increment, VerticalTendonBlocks& total) {
    const VnData::VnElementSectTendon* layout =
        girder.m_pHub->GetVerticalTendonLayout(VerticalTendonGirder::kElement, 1, nullptr);
    ASSERT_NE(layout, nullptr);
    Vn::SectionTendon left, right;
    ASSERT_TRUE(FindSideSectionTendon(*layout, true, true, left));
    ASSERT_TRUE(FindSideSectionTendon(*layout, false, true, right));
    CalcVerticalTendon(1, &girder.Model(), girder.Element(), left, right, increment, total);
}

}  // namespace

// PSB785 Φ32 (804.2 mm², Ep 2.0e5, fpk 785 MPa) every 500 mm in a 500 mm
// C40 web (Ec 3.25e4): ρ = 804.2/250000 = 0.0032168, αEp = 6.1538. At the
// tensioning end and 3 m on: σl1 = 700(1 − e^−0.0045) = 0 and 3.14292;
// σl2 = 1·2e5/3000 = 66.66667; σl4 = ½αEp(700 − σl1 − σl2)ρ = 6.26864 and
// 6.23753; σl5 = 0.05·700 = 35 (40 days: all of it); σpe = 592.06470 and
// 588.95288, σpc = σpe·ρ. Stored as the means: σl1 1.57146, σl4 6.25308,
// σpe 590.50879, σpc 1.89955. The operation stage adds no loss.
TEST(VerticalPrestressModel, TheStoredLossesOfBothEndsAreTheHandValues) {
    CapturingSink sink;
    VerticalTendonGirder girder;
    girder.StoreCheckSections(500.0, 1);
    VerticalTendonBlocks increment, total;
    Calc(girder, increment, total);
    ASSERT_EQ(total.size(), 2u);
    ASSERT_TRUE(total.contains(1) && total.contains(0) && increment.contains(1) && increment.contains(0));
    const std::initializer_list<Expected> tensioned = {
        {Block::EFFECT_STRESS, 590.50879}, {Block::EFFECT_LOSS1, 1.57146}, {Block::EFFECT_LOSS2, 66.66667},
        {Block::EFFECT_LOSS3, 0.0},        {Block::EFFECT_LOSS4, 6.25308}, {Block::EFFECT_LOSS5, 35.0},
        {Block::EFFECT_LOSS6, 0.0},        {Block::EFFECT_SIGMA_PC, 1.89955},
    };
    ExpectBothEnds(total.at(1), tensioned);
    ExpectBothEnds(increment.at(1), tensioned);
    ExpectBothEnds(total.at(0), tensioned);
    ExpectBothEnds(increment.at(0), {{Block::EFFECT_STRESS, 0.0}, {Block::EFFECT_LOSS2, 0.0},
                                     {Block::EFFECT_LOSS5, 0.0}, {Block::EFFECT_SIGMA_PC, 0.0}});
    EXPECT_EQ(sink.ErrorCount(), 0);
}

// A web of no width is taken as 1 m, traced: ρ = 804.2/500000 halves σl4 to
// 3.13432 and 3.11876 (mean 3.12654), σpe = 595.19901 and 592.07165 (mean
// 593.63533). A web count of 0 is taken as one web.
TEST(VerticalPrestressModel, AWebOfNoWidthIsTakenAsOneMetre) {
    CapturingSink sink;
    TraceCapture traces;
    VerticalTendonGirder girder;
    girder.StoreCheckSections(0.0, 0);
    VerticalTendonBlocks increment, total;
    Calc(girder, increment, total);
    ASSERT_TRUE(total.contains(1));
    ExpectBothEnds(total.at(1), {{Block::EFFECT_STRESS, 593.63533}, {Block::EFFECT_LOSS4, 3.12654}});
    EXPECT_TRUE(traces.HasTrace("竖向预应力计算: 单元=101的左截面宽度=0,程序采用默认值1m继续计算"));
    EXPECT_TRUE(traces.HasTrace("竖向预应力计算: 单元=101的右截面宽度=0,程序采用默认值1m继续计算"));
}
