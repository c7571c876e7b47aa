// The stored forms of a model's soils, rocks and their geology against the
// files written by the code before their fields were tables, and what
// their comparison tells apart.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "modelkeeper/component/substructure/CVND_Geology.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;

// Every field a value of its own, so that the bytes show each in its place.
CVND_Soil GoldenSoil() {
    CVND_Soil soil;
    soil.m_strName = "粉质黏土";
    soil.m_nSoilValue = 3;
    soil.m_dBearingCapacity = 180.5;
    soil.m_dBaseFriction = 0.25;
    soil.m_dValue1 = 1.5;
    soil.m_dValue2 = 2.5;
    soil.m_nPermeability = 2;
    soil.m_dWidthCorrection = 0.3;
    soil.m_dDepthCorrection1 = 1.6;
    soil.m_dDepthCorrection2 = 2.2;
    soil.m_dNaturalWeight = 18.5;
    soil.m_dSaturatedWeight = 19.75;
    soil.m_nModulusGiven = 0;
    soil.m_dCompressionModulus = 6.5;
    soil.m_vecE = {0.82, 0.76, 0.71};
    soil.m_vecP = {50, 100, 200};
    soil.m_dLateralResistance = 8000;
    soil.m_dVerticalResistance = 9000;
    soil.m_dFrictionAngle = 22.5;
    soil.m_dSideFriction = 45;
    soil.m_dBearingCapacityLimit = 400;
    soil.m_dValue3 = 3.5;
    soil.m_dValue4 = 4.5;
    soil.m_dValue5 = 5.5;
    soil.m_dValue6 = 6.5;
    soil.m_dValue7 = 7.5;
    soil.m_strHatch = "ANSI31";
    soil.m_nColor = 42;
    soil.m_id = 17;
    return soil;
}

CVND_Rock GoldenRock() {
    CVND_Rock rock;
    rock.m_strName = "中风化花岗岩";
    rock.m_nRockValue = 2;
    rock.m_dBearingCapacity = 1200.5;
    rock.m_dBaseFriction = 0.55;
    rock.m_dValue1 = 1.25;
    rock.m_dValue2 = 2.25;
    rock.m_dCompressiveStrength = 35.5;
    rock.m_dSubgradeResistance = 300000;
    rock.m_dEndResistance = 0.6;
    rock.m_dSideResistance = 0.05;
    rock.m_bRelativelyIntact = 1;
    rock.m_strHatch = "AR-CONC";
    rock.m_nColor = 7;
    rock.m_id = 23;
    return rock;
}

CVND_Geology GoldenGeology() {
    CVND_Geology geology;
    geology.m_vecSoil = {GoldenSoil(), CVND_Soil()};
    geology.m_vecRock = {GoldenRock()};
    return geology;
}

TEST(GeologyGolden, ArchivesAsWrittenBefore) {
    CVND_Soil soil = GoldenSoil();
    ExpectArchiveGolden("geology/soil.archive", soil);
    CVND_Rock rock = GoldenRock();
    ExpectArchiveGolden("geology/rock.archive", rock);
    CVND_Geology geology = GoldenGeology();
    ExpectArchiveGolden("geology/geology.archive", geology);
    CVND_Geology empty;
    ExpectArchiveGolden("geology/empty.archive", empty);
}

// An archive cut short raises the archive's error and leaves the geology
// it was read into as it was.
TEST(GeologyGolden, ArchiveCutShortFails) {
    if (golden_files::Writing()) GTEST_SKIP();
    const Bytes kept = golden_files::Golden("geology/geology.archive");
    CVND_Geology back;
    back.m_vecRock = {CVND_Rock()};
    const CVND_Geology before = back;
    EXPECT_TRUE(RaisesArchiveError(kept.substr(0, kept.size() - 1), [&](CArchive& ar) { back.Serialize(ar); }));
    stored_forms::ExpectSameStoredForms(before, back);
}

// Numbers count as the same within 1e-6 (a difference of 5e-7 does, one of
// 2e-6 does not), texts, whole numbers and the e-p lists only exactly; every
// field takes part.
TEST(GeologyGolden, ComparisonTellsEveryFieldApart) {
    const CVND_Soil soil = GoldenSoil();
    const std::vector<std::function<void(CVND_Soil&)>> soilChanges = {
        [](CVND_Soil& s) { s.m_strName = "砂"; },           [](CVND_Soil& s) { s.m_nSoilValue = 4; },
        [](CVND_Soil& s) { s.m_dBearingCapacity += 2e-6; }, [](CVND_Soil& s) { s.m_dBaseFriction += 2e-6; },
        [](CVND_Soil& s) { s.m_dValue1 += 2e-6; },          [](CVND_Soil& s) { s.m_dValue2 += 2e-6; },
        [](CVND_Soil& s) { s.m_nPermeability = 1; },        [](CVND_Soil& s) { s.m_dWidthCorrection += 2e-6; },
        [](CVND_Soil& s) { s.m_dDepthCorrection1 += 2e-6; }, [](CVND_Soil& s) { s.m_dDepthCorrection2 += 2e-6; },
        [](CVND_Soil& s) { s.m_dNaturalWeight += 2e-6; },   [](CVND_Soil& s) { s.m_dSaturatedWeight += 2e-6; },
        [](CVND_Soil& s) { s.m_nModulusGiven = 1; },        [](CVND_Soil& s) { s.m_dCompressionModulus += 2e-6; },
        [](CVND_Soil& s) { s.m_vecE[2] += 1e-9; },          [](CVND_Soil& s) { s.m_vecP.pop_back(); },
        [](CVND_Soil& s) { s.m_dLateralResistance += 2e-6; }, [](CVND_Soil& s) { s.m_dVerticalResistance += 2e-6; },
        [](CVND_Soil& s) { s.m_dFrictionAngle += 2e-6; },   [](CVND_Soil& s) { s.m_dSideFriction += 2e-6; },
        [](CVND_Soil& s) { s.m_dBearingCapacityLimit += 2e-6; }, [](CVND_Soil& s) { s.m_dValue3 += 2e-6; },
        [](CVND_Soil& s) { s.m_dValue4 += 2e-6; },          [](CVND_Soil& s) { s.m_dValue5 += 2e-6; },
        [](CVND_Soil& s) { s.m_dValue6 += 2e-6; },          [](CVND_Soil& s) { s.m_dValue7 += 2e-6; },
        [](CVND_Soil& s) { s.m_strHatch = "SOLID"; },       [](CVND_Soil& s) { s.m_nColor = 1; },
        [](CVND_Soil& s) { s.m_id = 18; }};
    for (std::size_t index = 0; index < soilChanges.size(); ++index) {
        CVND_Soil other = soil;
        soilChanges[index](other);
        EXPECT_FALSE(other.IsDataSame(soil)) << "soil change " << index;
    }
    CVND_Soil near = soil;
    near.m_dBearingCapacity += 5e-7;
    near.m_dValue7 -= 5e-7;
    EXPECT_TRUE(near.IsDataSame(soil));

    const CVND_Rock rock = GoldenRock();
    const std::vector<std::function<void(CVND_Rock&)>> rockChanges = {
        [](CVND_Rock& r) { r.m_strName = "砂岩"; },           [](CVND_Rock& r) { r.m_nRockValue = 1; },
        [](CVND_Rock& r) { r.m_dBearingCapacity += 2e-6; },   [](CVND_Rock& r) { r.m_dBaseFriction += 2e-6; },
        [](CVND_Rock& r) { r.m_dValue1 += 2e-6; },            [](CVND_Rock& r) { r.m_dValue2 += 2e-6; },
        [](CVND_Rock& r) { r.m_dCompressiveStrength += 2e-6; }, [](CVND_Rock& r) { r.m_dSubgradeResistance += 2e-6; },
        [](CVND_Rock& r) { r.m_dEndResistance += 2e-6; },     [](CVND_Rock& r) { r.m_dSideResistance += 2e-6; },
        [](CVND_Rock& r) { r.m_bRelativelyIntact = 0; },      [](CVND_Rock& r) { r.m_strHatch = "SOLID"; },
        [](CVND_Rock& r) { r.m_nColor = 8; },                 [](CVND_Rock& r) { r.m_id = 24; }};
    for (std::size_t index = 0; index < rockChanges.size(); ++index) {
        CVND_Rock other = rock;
        rockChanges[index](other);
        EXPECT_FALSE(other.IsDataSame(rock)) << "rock change " << index;
    }
    CVND_Rock nearRock = rock;
    nearRock.m_dSubgradeResistance += 5e-7;
    EXPECT_TRUE(nearRock.IsDataSame(rock));

    const CVND_Geology geology = GoldenGeology();
    CVND_Geology shorter = geology;
    shorter.m_vecSoil.pop_back();
    CVND_Geology otherRock = geology;
    otherRock.m_vecRock[0].m_nColor = 8;
    CVND_Geology nearGeology = geology;
    nearGeology.m_vecSoil[0] = near;
    EXPECT_FALSE(shorter.IsDataSame(geology));
    EXPECT_FALSE(otherRock.IsDataSame(geology));
    EXPECT_TRUE(nearGeology.IsDataSame(geology));
}

}  // namespace
