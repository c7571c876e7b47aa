// The block forms of the stress records (the neutral-axis shear stresses
// and their envelope, stress amplitudes, torsion, warping and self
// stresses of element ends, cracked-section stresses and the stage
// envelope of a section), against the files written by the code before
// their fields were tables: result files written before must read back
// into the same records, and a block cut short must fail the block.
#include <string>

#include <gtest/gtest.h>

#include "resulthub/records/stresses/NeturalShearStress.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"
#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using namespace VnData;

template <class Record>
Record ExpectGoldenBlock(const std::string& name, const Record& filled) {
    return golden_files::ExpectResultBlockGolden("results-stresses/" + name + ".block", filled);
}

// Distinct values, each field its own.
double Value(int field) { return 2000.5 + field * 1.25; }

ElementNeturalShearStress GoldenNeutralShear() {
    ElementNeturalShearStress element;
    for (std::size_t i = 0; i < 12; ++i) {
        element.m_dLeft[i] = Value(static_cast<int>(i));
        element.m_dRight[i] = Value(static_cast<int>(i) + 12);
    }
    // The envelope's selectors and stages are not stored: they stay at
    // their defaults.
    return element;
}

SectNeturalEnvelopStress GoldenNeutralEnvelope() {
    SectNeturalEnvelopStress envelope;
    envelope.m_dMaxValue = Value(1);
    envelope.m_nMaxIndex = 5;
    envelope.m_nMaxStage = 6;
    envelope.m_dMinValue = Value(2);
    envelope.m_nMinIndex = 7;
    envelope.m_nMinStage = 8;
    return envelope;
}

VnStressAmplitudeSect GoldenAmplitude() {
    VnStressAmplitudeSect sect;
    sect.Add(3, Value(1));
    sect.Add(-4, Value(2));
    sect.m_dFirst = Value(3);
    sect.m_dSecond = Value(4);
    sect.m_nTension = 1;
    return sect;
}

VnElementTorsionStress GoldenTorsion() {
    VnElementTorsionStress element;
    element.m_Left.m_mapPoint[1] = VnPointTorsionStress(Value(1), Value(2));
    element.m_Left.m_mapPoint[4] = VnPointTorsionStress(Value(3), Value(4));
    element.m_Right.m_mapPoint[2] = VnPointTorsionStress(Value(5), Value(6));
    element.m_vecImpactFactor = {1.125, 1.25};
    return element;
}

VnElementWrapStress GoldenWrap() {
    VnElementWrapStress element;
    VnPointWrapStress point;
    point.sigma = Value(1);
    point.txy = Value(2);
    point.tzx = Value(3);
    point.m_bMainPoint = false;  // not stored
    element.m_Left.m_mapPoint[3] = point;
    point.sigma = Value(4);
    element.m_Right.m_mapPoint[5] = point;
    element.m_vecImpactFactor = {1.375};
    return element;
}

VnElementSelfStress GoldenSelf() {
    VnElementSelfStress element;
    element.m_Left.m_mapPoint[2].m_dStress = Value(1);
    element.m_Right.m_mapPoint[6].m_dStress = Value(2);
    element.m_Right.m_mapPoint[7].m_dStress = Value(3);
    return element;
}

VnPointCrackStress CrackPoint(int offset, const char* name) {
    VnPointCrackStress point;
    point.m_dMinStress = Value(offset);
    point.m_dMaxStress = Value(offset + 1);
    point.m_nPartID = offset + 2;
    point.m_strName = name;
    point.m_dHeight = Value(offset + 3);
    point.m_nMatType = 4;
    point.m_bAbove = 0;
    return point;
}

VnSubStageCrackStress GoldenCrackStress() {
    VnSubStageCrackStress block;
    VnElementCrackStress& element = block.m_mapComb["频遇组合"].m_mapElement[12];
    element.m_Left.m_vecPoint = {CrackPoint(0, "上缘"), CrackPoint(10, "下缘")};
    element.m_Right.m_vecPoint = {CrackPoint(20, "")};
    block.m_mapComb["准永久组合"].m_mapElement[3];
    return block;
}

VnSectEnvelopStress GoldenEnvelope() {
    VnSectEnvelopStress sect;
    VnSubSectEnvelopStress& sub = sect.m_mapSubSect[2];
    sub.m_mapMaxSigmaX[1] = VnPointEnvelopStress(3, Value(1));
    sub.m_mapMaxSigmaX[5] = VnPointEnvelopStress(4, Value(2));
    sub.m_mapMinSigmaX[1] = VnPointEnvelopStress(5, Value(3));
    for (int place = 0; place < VnSubSectEnvelopStress::kCharacterPoints; ++place) {
        sub.m_CharacterPoint[static_cast<std::size_t>(place)] = {place + 10,
                                                                 VnPointEnvelopStress(place + 20, Value(place + 4))};
    }
    sub.m_mapSteel[2] = VnPointEnvelopStress(6, Value(11));
    sect.m_mapSubSect[7];
    sect.m_mapMaxTendon[3] = VnPointEnvelopStress(7, Value(12));
    sect.m_mapMinTendon[3] = VnPointEnvelopStress(8, Value(13));
    sect.m_mapMinTendon[9] = VnPointEnvelopStress(9, Value(14));
    return sect;
}

TEST(StressRecordsGolden, NeutralShearAndItsEnvelopeReadBack) {
    const ElementNeturalShearStress shear = GoldenNeutralShear();
    const ElementNeturalShearStress shearBack = ExpectGoldenBlock("neutralshear", shear);
    const SectNeturalEnvelopStress envelope = GoldenNeutralEnvelope();
    const SectNeturalEnvelopStress envelopeBack = ExpectGoldenBlock("neutralenvelope", envelope);
    StructNeturalEnvelopStress envelopes;
    envelopes.m_mapElement[4].m_Left = envelope;
    envelopes.m_mapElement[4].m_Right.m_dMaxValue = Value(3);
    envelopes.m_mapElement[9];
    const StructNeturalEnvelopStress envelopesBack = ExpectGoldenBlock("neutralenvelopes", envelopes);
    if (golden_files::Writing()) return;
    EXPECT_TRUE(shearBack == shear);
    EXPECT_TRUE(envelopeBack == envelope);
    EXPECT_TRUE(envelopesBack == envelopes);
}

TEST(StressRecordsGolden, AmplitudeTorsionWarpingAndSelfStressesReadBack) {
    const VnStressAmplitudeSect amplitude = GoldenAmplitude();
    const VnStressAmplitudeSect amplitudeBack = ExpectGoldenBlock("amplitude", amplitude);
    const VnElementTorsionStress torsion = GoldenTorsion();
    const VnElementTorsionStress torsionBack = ExpectGoldenBlock("torsion", torsion);
    const VnElementWrapStress wrap = GoldenWrap();
    const VnElementWrapStress wrapBack = ExpectGoldenBlock("wrap", wrap);
    const VnElementSelfStress self = GoldenSelf();
    const VnElementSelfStress selfBack = ExpectGoldenBlock("self", self);
    if (golden_files::Writing()) return;
    EXPECT_TRUE(amplitudeBack == amplitude);
    EXPECT_TRUE(torsionBack.m_Left.m_mapPoint.at(4) == torsion.m_Left.m_mapPoint.at(4));
    EXPECT_EQ(torsionBack.m_vecImpactFactor, torsion.m_vecImpactFactor);
    EXPECT_EQ(wrapBack.m_Right.m_mapPoint.at(5).sigma, Value(4));
    EXPECT_EQ(wrapBack.m_vecImpactFactor, wrap.m_vecImpactFactor);
    EXPECT_TRUE(selfBack == self);
}

TEST(StressRecordsGolden, CrackedSectionStressesReadBack) {
    const VnSubStageCrackStress block = GoldenCrackStress();
    const VnSubStageCrackStress back = ExpectGoldenBlock("crackstress", block);
    if (golden_files::Writing()) return;
    const VnPointCrackStress& point = back.m_mapComb.at("频遇组合").m_mapElement.at(12).m_Left.m_vecPoint.at(1);
    EXPECT_EQ(point.m_strName, CString("下缘"));
    EXPECT_EQ(point.m_nMatType, 4u);
    EXPECT_EQ(point.m_dHeight, Value(13));
}

TEST(StressRecordsGolden, StageEnvelopeOfASectionReadsBack) {
    const VnSectEnvelopStress sect = GoldenEnvelope();
    const VnSectEnvelopStress back = ExpectGoldenBlock("envelope", sect);
    if (golden_files::Writing()) return;
    ASSERT_EQ(back.m_mapSubSect.size(), 2u);
    EXPECT_TRUE(back.m_mapSubSect.at(2) == sect.m_mapSubSect.at(2));
    EXPECT_TRUE(back.m_mapMinTendon == sect.m_mapMinTendon);
}

}  // namespace
