// The extraction of the section engines' ultimate results into the
// normal-strength record, on records built by hand: the ordering of the
// two resistance points, the sign and unit changes, the heights and flags
// of each edition, and the report rows and dumps of the records.
#include <gtest/gtest.h>

#include "platform/hostlink/HostLink.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/checks/engine/CSectChecker.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/CapturingSink.h"

namespace {

// A moment strength at a fixed axial force.
VnData::NormalStrengthOption ExtractionMomentOption(double my, double mz = 0.0) {
    VnData::NormalStrengthOption option;
    option.m_nSwitch[0] = 1;
    option.m_nSwitch[2] = 1;
    option.m_dDesignMy = my;
    option.m_dDesignMz = mz;
    return option;
}

TEST(NormalStrengthExtraction, KeysOrderByTheirFirstDifferingComponent) {
    std::vector<double> key{9.0};
    CSectCheckerBase::BuildStrengthKey(0, 1, 0, 1.0, 2.0, 3.0, key);
    EXPECT_EQ(key, (std::vector<double>{1.0, 3.0}));
    CSectCheckerBase::BuildStrengthKey(1, 1, 1, 1.0, 2.0, 3.0, key);
    EXPECT_TRUE(key.empty());

    const struct {
        std::vector<double> key1, key2;
        bool greater;
    } rows[] = {
        {{}, {1.0}, false},
        {{1.0}, {}, false},
        {{2.0}, {1.0}, true},
        {{1.0}, {2.0}, false},
        {{5.0, 1.0}, {5.0000005, 0.5}, true},  // the first pair is equal within 1e-6
        {{1.0}, {1.0000005}, false},           // equal keys
        {{1.0, 3.0}, {1.0}, false},            // equal as far as the shorter goes
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CSectCheckerBase::IsStrengthKeyGreater(row.key1, row.key2), row.greater)
            << ::testing::PrintToString(row.key1) << " " << ::testing::PrintToString(row.key2);
    }
}

// The 300 x 600 beam's two resistances in the engine's sign and metres.
JTGD622004res_ultimate ExtractionBeamRecord() {
    JTGD622004res_ultimate record;
    record.capacity = {0.0, 6.768e4, 0.0, 0.0, -3.19e5, 0.0};
    record.h0 = 0.55;
    record.height = {0.12446, 0.2, 0.3};
    record.phi = {0.9, 0.8};
    record.ytype = 2;
    record.etay = 1.1;
    record.etaz = 1.0;
    return record;
}

TEST(NormalStrengthExtraction, HighwayPlaneOrdersSignsAndScales) {
    const CSectChecker checker;
    const VnData::NormalStrengthOption option = ExtractionMomentOption(2e5);
    JTGD622004res_ultimate record = ExtractionBeamRecord();
    VnData::NormalStrength strength;
    // The sagging resistance comes second from the engine, so the points
    // change places.
    EXPECT_TRUE(checker.ExtractStrengthRes2D_JTG(record, option, strength, 0));
    EXPECT_DOUBLE_EQ(strength.m_My1, 3.19e5);
    EXPECT_DOUBLE_EQ(strength.m_My2, -6.768e4);
    EXPECT_DOUBLE_EQ(strength.m_dSafetyX, 1.595);  // 3.19e5 / 2e5
    EXPECT_DOUBLE_EQ(strength.m_My, 2e5);
    EXPECT_DOUBLE_EQ(strength.m_MyMagnified, 2e5);
    EXPECT_DOUBLE_EQ(strength.m_dH0[0], 550.0);
    EXPECT_DOUBLE_EQ(strength.m_dH0[1], 550.0);
    EXPECT_DOUBLE_EQ(strength.m_dCompressHeight[0], 124.46);
    EXPECT_DOUBLE_EQ(strength.m_dCompressHeight[1], 200.0);
    EXPECT_DOUBLE_EQ(strength.m_dAxialReduction[1], 0.8);
    EXPECT_EQ(strength.m_nForceTypeX, 2);
    EXPECT_DOUBLE_EQ(strength.m_dMomentFactor[0], 1.1);
    EXPECT_EQ(strength.m_bOK, 1);
    EXPECT_EQ(strength.m_bCalculated, 1);
    EXPECT_EQ(strength.m_bCalculated90, 0);

    // The plane about z fills its own fields and no compression zone.
    VnData::NormalStrength other;
    other.m_dCompressHeight[0] = 7.0;
    record.isfailure = true;
    EXPECT_TRUE(checker.ExtractStrengthRes2D_JTG(record, ExtractionMomentOption(0.0, 2e5), other, 90));
    EXPECT_DOUBLE_EQ(other.m_Mz1, 3.19e5);
    EXPECT_DOUBLE_EQ(other.m_Mz2, -6.768e4);
    EXPECT_DOUBLE_EQ(other.m_dSafetyY, 1.595);
    EXPECT_DOUBLE_EQ(other.m_Mz, 2e5);
    EXPECT_EQ(other.m_My1, 0.0);
    EXPECT_EQ(other.m_dCompressHeight[0], 7.0);
    EXPECT_EQ(other.m_bOK_90, 0);
    EXPECT_EQ(other.m_bOK, 1);
    EXPECT_EQ(other.m_bCalculated90, 1);
}

TEST(NormalStrengthExtraction, CapacityOfOtherThanSixValuesWritesNoResistance) {
    const CSectChecker checker;
    for (std::size_t size : {5u, 7u}) {
        JTGD622004res_ultimate record = ExtractionBeamRecord();
        record.capacity.resize(size, -1.0);
        record.isfailure = true;
        VnData::NormalStrength strength;
        EXPECT_FALSE(checker.ExtractStrengthRes2D_JTG(record, ExtractionMomentOption(2e5), strength, 0)) << size;
        EXPECT_EQ(strength.m_My1, 0.0) << size;
        EXPECT_EQ(strength.m_dSafetyX, 100.0) << size;
        EXPECT_EQ(strength.m_My, 0.0) << size;
        EXPECT_DOUBLE_EQ(strength.m_dAxialReduction[0], 0.9) << size;
        EXPECT_EQ(strength.m_bOK, 0) << size;
        EXPECT_EQ(strength.m_bCalculated, 1) << size;
    }
}

TEST(NormalStrengthExtraction, RailwayPlaneKeysAndHeights) {
    const CSectChecker checker;
    VnData::NormalStrengthOption option;
    option.m_nSwitch[2] = 1;  // N and My free: keys [M, N]
    option.m_dDesignMy = 2.0;

    const struct {
        double m2, n2;  // point 2; point 1 is M 5, N 1
        double my1;     // which point comes first
    } rows[] = {
        {5.0000005, 0.5, 5.0},              // first components equal, the second decides
        {5.0000005, 1.0000005, 5.0000005},  // equal keys change places
        {6.0, 0.0, 6.0},
    };
    for (const auto& row : rows) {
        TB1000232005res_PCUltimate record;
        record.capacity = {-1.0, -5.0, 0.0, -row.n2, -row.m2, 0.0};
        record.height = {0.6, 0.3};
        record.hs = 0.55;
        record.hp = 0.05;
        VnData::NormalStrength strength;
        checker.ExtractStrengthRes2D_TB(record, option, strength, 0);
        EXPECT_DOUBLE_EQ(strength.m_My1, row.my1) << row.m2;
        EXPECT_DOUBLE_EQ(strength.m_dHeight[0], 600.0);
        EXPECT_DOUBLE_EQ(strength.m_dHeight[1], 300.0);
        EXPECT_DOUBLE_EQ(strength.m_dHs[0], 550.0);
        EXPECT_DOUBLE_EQ(strength.m_dHp[0], 50.0);
        EXPECT_DOUBLE_EQ(strength.m_dCompressHeight[1], 300.0);
        EXPECT_EQ(strength.m_My, 0.0) << "the railway extractions write no design forces";
    }

    // The plane about z: Q/CR 9300-2018 into the _90 and y fields.
    CR93002018res_Ultimate record;
    record.capacity = {-1.0, -5.0, 0.0, -0.5, 4.0, 0.0};
    record.hs = 0.4;
    record.hp = 0.1;
    VnData::NormalStrength strength;
    option.m_dDesignMz = 2.0;
    checker.ExtractStrengthRes2D_TB2018(record, option, strength, 90);
    EXPECT_DOUBLE_EQ(strength.m_N1_90, 1.0);
    EXPECT_DOUBLE_EQ(strength.m_Mz1, 5.0);
    EXPECT_DOUBLE_EQ(strength.m_N2_90, 0.5);
    EXPECT_DOUBLE_EQ(strength.m_Mz2, -4.0);
    EXPECT_DOUBLE_EQ(strength.m_dSafetyY, 2.5);
    EXPECT_DOUBLE_EQ(strength.m_dHs[1], 400.0);
    EXPECT_DOUBLE_EQ(strength.m_dHp[1], 100.0);
    EXPECT_EQ(strength.m_dHs[0], 0.0);
    EXPECT_EQ(strength.m_bCalculated90, 1);
}

TEST(NormalStrengthExtraction, BiaxialResultsInMillimetres) {
    const CSectChecker checker;
    VnData::NormalStrengthOption option = ExtractionMomentOption(25.0, 10.0);
    option.m_nSwitch[2] = 0;  // both moments free
    JTGD622004res_ultimate record;
    record.capacity = {-100.0, -50.0, -20.0, -100.0, 40.0, 10.0};
    record.h0 = 1.2;
    record.height = {0.25};
    VnData::NormalStrength strength;
    strength.m_bOK_90 = 7;
    strength.m_dCompressHeight[1] = 7.0;
    EXPECT_FALSE(checker.ExtractStrengthRes3D_JTG(record, option, strength));
    EXPECT_DOUBLE_EQ(strength.m_N1, 100.0);
    EXPECT_DOUBLE_EQ(strength.m_My1, 50.0);
    EXPECT_DOUBLE_EQ(strength.m_Mz2, -10.0);
    EXPECT_DOUBLE_EQ(strength.m_dSafetyX, 2.0);  // 50 / 25
    EXPECT_DOUBLE_EQ(strength.m_dSafetyY, 2.0);  // 20 / 10
    EXPECT_DOUBLE_EQ(strength.m_Mz, 10.0);
    EXPECT_EQ(strength.m_MyMagnified, 0.0);
    EXPECT_EQ(strength.m_nStrengthType, 1);
    // The effective height comes in metres like every engine length, and
    // is h0: the section's height h is not it.
    EXPECT_DOUBLE_EQ(strength.m_dH0[0], 1200.0);
    EXPECT_DOUBLE_EQ(strength.m_dH0[1], 1200.0);
    EXPECT_EQ(strength.m_dHeight[0], 0.0);
    EXPECT_DOUBLE_EQ(strength.m_dCompressHeight[0], 250.0);
    EXPECT_EQ(strength.m_dCompressHeight[1], 7.0);
    EXPECT_EQ(strength.m_bOK_90, 7);
    EXPECT_EQ(strength.m_bCalculated, 1);
    EXPECT_EQ(strength.m_bCalculated90, 1);

    record.status = 1;
    checker.ExtractStrengthRes3D_JTG(record, option, strength);
    EXPECT_EQ(strength.m_bCalculated, 0);
    EXPECT_EQ(strength.m_bCalculated90, 0);
}

TEST(NormalStrengthExtraction, CrackMomentsOf2018FollowTheirPoints) {
    CapturingSink sink;
    CSectChecker checker;
    const VnData::NormalStrengthOption option = ExtractionMomentOption(2e5);
    const struct {
        std::vector<double> capacity;
        int crackStatus;
        std::vector<double> moments;
        double mcr1, mcr2;
    } rows[] = {
        {{0, -3.19e5, 0, 0, 6.768e4, 0}, 0, {-6.093e4, 6.093e4}, 6.093e4, -6.093e4},
        {{0, 6.768e4, 0, 0, -3.19e5, 0}, 0, {6.093e4, -6.093e4}, 6.093e4, -6.093e4},  // exchanged together
        {{0, -3.19e5, 0, 0, 6.768e4, 0}, 0, {}, 0.0, 0.0},
        {{0, -3.19e5, 0, 0, 6.768e4, 0}, 90, {-1.0, 1.0}, 11.0, 12.0},  // a failed crack analysis is not read
    };
    for (const auto& row : rows) {
        JTG33622018res_ultimate record;
        record.capacity = row.capacity;
        JTG33622018res_crackMoment crack;
        crack.status = row.crackStatus;
        crack.moments = row.moments;
        VnData::NormalStrength strength;
        strength.m_Mcr1 = 11.0;
        strength.m_Mcr2 = 12.0;
        checker.ExtractStrengthRes2D_JTG_2018(record, crack, option, strength, 0);
        EXPECT_DOUBLE_EQ(strength.m_My1, 3.19e5);
        EXPECT_DOUBLE_EQ(strength.m_Mcr1, row.mcr1) << row.crackStatus;
        EXPECT_DOUBLE_EQ(strength.m_Mcr2, row.mcr2) << row.crackStatus;
        EXPECT_EQ(strength.m_dSafetyX, 100.0) << "the 2018 plane extraction leaves the factor";
    }
    EXPECT_TRUE(sink.Texts(hostlink::kMessageInformation).empty()) << "no trace without a dump folder";

    checker.m_strOutFolder = "/tmp/dump";
    JTG33622018res_ultimate record;
    record.capacity = {-10, 6.768e4, 0, -20, -3.19e5, 0};
    JTG33622018res_crackMoment crack;
    crack.moments = rows[1].moments;
    VnData::NormalStrength strength;
    checker.ExtractStrengthRes2D_JTG_2018(record, crack, option, strength, 90);
    EXPECT_DOUBLE_EQ(strength.m_Mcr1_90, 6.093e4);
    EXPECT_EQ(strength.m_Mcr1, 0.0);
    EXPECT_EQ(sink.Texts(hostlink::kMessageInformation),
              (std::vector<CString>{"N1=10, My1=-67680, Mcr1=-60930\n", "N2=20, My2=319000, Mcr2=60930\n"}));
}

TEST(NormalStrengthExtraction, SeismicPassesOnlyBetweenItsResistances) {
    const CSectChecker checker;
    const struct {
        double my;
        int status;
        int ok, computed;
    } rows[] = {
        {2e5, 0, 1, 1},  {4e5, 0, 0, 1},   // beyond the sagging resistance
        {-6e4, 0, 1, 1}, {-8e4, 0, 0, 1},  // beyond the hogging one
        {2e5, 90, 0, 1}, {2e5, 1, 0, 0},
    };
    for (const auto& row : rows) {
        JTGTB02012008res_ultimate record;
        record.capacity = {0, 6.768e4, 0, 0, -3.19e5, 0};
        record.status = row.status;
        VnData::NormalStrength plane;
        checker.ExtractStrengthRes2D_B0201_2008(record, ExtractionMomentOption(row.my), plane, 0);
        EXPECT_EQ(plane.m_bOK, row.ok) << row.my << " " << row.status;
        EXPECT_EQ(plane.m_bCalculated, row.computed) << row.my << " " << row.status;
        EXPECT_DOUBLE_EQ(plane.m_My1, 3.19e5);

        VnData::NormalStrength space;
        checker.ExtractStrengthRes3D_B0201_2008(record, ExtractionMomentOption(row.my), space);
        EXPECT_EQ(space.m_bOK, row.ok) << row.my << " " << row.status;
        EXPECT_EQ(space.m_bCalculated, row.computed);
        EXPECT_EQ(space.m_bCalculated90, 0);
        EXPECT_EQ(space.m_nStrengthType, 1);
    }
    JTGTB02012008res_ultimate empty;
    VnData::NormalStrength strength;
    checker.ExtractStrengthRes2D_B0201_2008(empty, ExtractionMomentOption(0.0), strength, 90);
    EXPECT_EQ(strength.m_bOK_90, 0) << "no resistance shows the force to pass";
    EXPECT_EQ(strength.m_bCalculated90, 1);
}

TEST(NormalStrengthExtraction, RowsAndForceStateNames) {
    EXPECT_EQ(CSectCheckerBase::FormatRealRow({0.1, 0.25, 1}), "            0.1           0.25              1");
    EXPECT_EQ(CSectCheckerBase::FormatRealRow({}), "");
    EXPECT_EQ(CSectCheckerBase::FormatFlagRow({true, false}), CString("             是             否"));
    EXPECT_EQ(CSectCheckerBase::FormatIntRow({3, -1}), "              3             -1");
    const struct {
        int kind;
        const char* name;
    } rows[] = {{0, "未知"}, {2, "弯曲"}, {6, "大偏压"}, {10, "小偏拉"}, {12, "预应力受弯"}, {13, "---"}, {-1, "---"}};
    for (const auto& row : rows) EXPECT_EQ(CSectCheckerBase::GetForceStateName(row.kind), row.name) << row.kind;
}

TEST(NormalStrengthExtraction, RecordDumps) {
    CapturingSink sink;
    CVnResultHub::ThreadReportFormat format(1);
    CSectChecker checker;
    JTGD622004res_ultimate highway;
    highway.Nx = 1;
    highway.option = 3;
    highway.height = {0.1};
    checker.XMLDumpRecord(highway);
    EXPECT_TRUE(sink.Texts(hostlink::kMessageInformation).empty()) << "nothing without the detail switch";

    checker.m_bDetail = true;
    checker.XMLDumpRecord(highway);
    JTGTB02012008res_ultimate seismic;
    seismic.status = 90;
    seismic.is2Dcheck = true;
    seismic.tags = {4};
    checker.XMLDumpRecord(seismic);
    const std::vector<CString> expected{
        "<JTGD622004res_ultimate  Nx=\"1\" My=\"0\" Mz=\"0\" k=\"1\" option=\"3\" is2Dcheck=\"否\" "
        "slenderRatio=\"0\" status=\"0\" ytype=\"0\" ztype=\"0\" etay=\"1\" etaz=\"1\" h0=\"0\" Nstability=\"0\" "
        "height=\"            0.1\" phi=\"\" isoverrein=\"\" tags=\"\" strain=\"\" stress=\"\" capacity=\"\"/>\n",
        "<JTGTB02012008res_ultimate Status=\"90\">\n",
        "<轴力Nx>0</轴力Nx>\n",
        "<弯矩My>0</弯矩My>\n",
        "<弯矩Mz>0</弯矩Mz>\n",
        "<平面验算>是</平面验算>\n",
        "<tags>              4</tags>\n",
        "<应变></应变>\n",
        "<应力></应力>\n",
        "<承载力></承载力>\n",
        "</JTGTB02012008res_ultimate>",
    };
    EXPECT_EQ(sink.Texts(hostlink::kMessageInformation), expected);
}

}  // namespace
