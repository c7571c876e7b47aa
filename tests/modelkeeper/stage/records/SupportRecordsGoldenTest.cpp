// The archives and documents of the model's support and connection records,
// its construction stages' records and its earthquake stages' records as
// the code before their field tables wrote them, read back whole, and
// every older archive layout the readers take (see SupportRecordsGolden.h).
#include "modelkeeper/stage/records/SupportRecordsGolden.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

// Inside the fixtures' namespace, so that the fixtures' names are found
// before a neighbour's file-local ones in a batch of sources.
namespace support_records_golden {
namespace {

TEST(SupportRecordsGolden, ArchivesAsWrittenBefore) {
    CVND_Support support = GoldenSupport();
    ExpectArchiveGolden("supportrecords/support.archive", support);
    CVND_SpringCoeff row = Row(700);
    ExpectArchiveGolden("supportrecords/springrow.archive", row);
    CVND_NonlinearSupport nonlinear = GoldenNonlinearSupport();
    ExpectArchiveGolden("supportrecords/nonlinear.archive", nonlinear);
    CVND_Restrain restrain = GoldenRestrain();
    ExpectArchiveGolden("supportrecords/restrain.archive", restrain);
    CVND_NodeConnection connection = GoldenConnection();
    ExpectArchiveGolden("supportrecords/connection.archive", connection);
    CVND_AnalogDamper damper = GoldenDamper();
    ExpectArchiveGolden("supportrecords/damper.archive", damper);
    CVND_NodeQuality nodeMass = GoldenNodeMass();
    ExpectArchiveGolden("supportrecords/nodemass.archive", nodeMass);
    CVND_CompQuality componentMass = GoldenComponentMass();
    ExpectArchiveGolden("supportrecords/componentmass.archive", componentMass);
    CVND_FinitePoint point(1.5, 0.875);
    ExpectArchiveGolden("supportrecords/finitepoint.archive", point);
    CVND_FreedomRelease release = GoldenRelease();
    ExpectArchiveGolden("supportrecords/release.archive", release);
    CVND_ConsStageGeneral general = GoldenStageGeneral();
    ExpectArchiveGolden("supportrecords/stagegeneral.archive", general);
    CVND_ConsStageScript script = GoldenStageScript();
    ExpectArchiveGolden("supportrecords/stagescript.archive", script);
    CVND_TendonGroup batch = GoldenTendonBatch();
    ExpectArchiveGolden("supportrecords/tendonbatch.archive", batch);
    CVND_CableForceItem cable = GoldenCableForce();
    ExpectArchiveGolden("supportrecords/cableforce.archive", cable);
    CVND_InstallSection install = GoldenInstallSection();
    ExpectArchiveGolden("supportrecords/installsection.archive", install);
    CVND_BasketOper lists = GoldenTravellerLists();
    ExpectArchiveGolden("supportrecords/travellerlists.archive", lists);
    CVND_BasketInstall traveller = GoldenTravellerInstall();
    ExpectArchiveGolden("supportrecords/travellerinstall.archive", traveller);
    CVND_BasketLoad load = GoldenTravellerLoad();
    ExpectArchiveGolden("supportrecords/travellerload.archive", load);
    CVND_BasketRemove removed;
    removed.m_Basket = ElementSet("挂篮2", "1-2");
    ExpectArchiveGolden("supportrecords/travellerremove.archive", removed);
    CVND_BasketTransAnchor anchor;
    anchor.m_Basket = ElementSet("挂篮3", "3");
    ExpectArchiveGolden("supportrecords/travelleranchor.archive", anchor);
    CVND_BasketOperOld older = GoldenOlderTravellerOperation();
    ExpectArchiveGolden("supportrecords/travellerolder.archive", older);
    CVND_PlasticHinge hinge = GoldenHinge();
    ExpectArchiveGolden("supportrecords/hinge.archive", hinge);
    CVND_SubDivItem subdivision(365, 12);
    ExpectArchiveGolden("supportrecords/subdivision.archive", subdivision);
    CVND_ComponentGroup group;
    group.m_strName = "下部结构";
    group.m_vecComponent = {"墩1", "墩2", "台1"};
    ExpectArchiveGolden("supportrecords/componentgroup.archive", group);
}

TEST(SupportRecordsGolden, DocumentsAsWrittenBefore) {
    ExpectJsonGolden("supportrecords/support.json", GoldenSupport());
    ExpectJsonGolden("supportrecords/springrow.json", Row(700));
    ExpectJsonGolden("supportrecords/nonlinear.json", GoldenNonlinearSupport());
    ExpectJsonGolden("supportrecords/restrain.json", GoldenRestrain());
    ExpectJsonGolden("supportrecords/connection.json", GoldenConnection());
    ExpectJsonGolden("supportrecords/damper.json", GoldenDamper());
    ExpectJsonGolden("supportrecords/nodemass.json", GoldenNodeMass());
    ExpectJsonGolden("supportrecords/componentmass.json", GoldenComponentMass());
    ExpectJsonGolden("supportrecords/finitepoint.json", CVND_FinitePoint(1.5, 0.875));
    ExpectJsonGolden("supportrecords/stagegeneral.json", GoldenStageGeneral());
    ExpectJsonGolden("supportrecords/tendonbatch.json", GoldenTendonBatch());
    ExpectJsonGolden("supportrecords/installsection.json", GoldenInstallSection());
    ExpectJsonGolden("supportrecords/travellerinstall.json", GoldenTravellerInstall());
    ExpectJsonGolden("supportrecords/travellerload.json", GoldenTravellerLoad());
    CVND_BasketRemove removed;
    removed.m_Basket = ElementSet("挂篮2", "1-2");
    ExpectJsonGolden("supportrecords/travellerremove.json", removed);
    CVND_BasketTransAnchor anchor;
    anchor.m_Basket = ElementSet("挂篮3", "3");
    ExpectJsonGolden("supportrecords/travelleranchor.json", anchor);
    ExpectJsonGolden("supportrecords/hinge.json", GoldenHinge());
}

// The archive holds every field: each record read back stores what the
// record written stores.
TEST(SupportRecordsGolden, ArchivesReadBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    const auto readsBack = [](const std::string& name, const auto& expected) {
        std::decay_t<decltype(expected)> back;
        EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
        ExpectSameStoredForms(expected, back);
    };
    // Without a JSON form: by the archive alone.
    const auto archiveReadsBack = [](const std::string& name, const auto& expected) {
        std::decay_t<decltype(expected)> back;
        const Bytes kept = golden_files::Golden(name);
        EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
        EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == kept) << name;
    };
    readsBack("supportrecords/support.archive", GoldenSupport());
    readsBack("supportrecords/springrow.archive", Row(700));
    readsBack("supportrecords/nonlinear.archive", GoldenNonlinearSupport());
    readsBack("supportrecords/restrain.archive", GoldenRestrain());
    readsBack("supportrecords/connection.archive", GoldenConnection());
    readsBack("supportrecords/damper.archive", GoldenDamper());
    readsBack("supportrecords/nodemass.archive", GoldenNodeMass());
    readsBack("supportrecords/componentmass.archive", GoldenComponentMass());
    readsBack("supportrecords/finitepoint.archive", CVND_FinitePoint(1.5, 0.875));
    archiveReadsBack("supportrecords/release.archive", GoldenRelease());
    readsBack("supportrecords/stagegeneral.archive", GoldenStageGeneral());
    archiveReadsBack("supportrecords/stagescript.archive", GoldenStageScript());
    readsBack("supportrecords/tendonbatch.archive", GoldenTendonBatch());
    archiveReadsBack("supportrecords/cableforce.archive", GoldenCableForce());
    readsBack("supportrecords/installsection.archive", GoldenInstallSection());
    archiveReadsBack("supportrecords/travellerlists.archive", GoldenTravellerLists());
    readsBack("supportrecords/travellerinstall.archive", GoldenTravellerInstall());
    readsBack("supportrecords/travellerload.archive", GoldenTravellerLoad());
    archiveReadsBack("supportrecords/travellerolder.archive", GoldenOlderTravellerOperation());
    readsBack("supportrecords/hinge.archive", GoldenHinge());
}

// An older layout of a record: its file, its version and the bytes of the
// fields added after it, at the newest layout's end and, where it lacks
// fields amid the others too, from the given offset.
struct OlderLayout {
    const char* name;
    int version;
    std::size_t laterBytes;
    std::size_t amidOffset = 0;
    std::size_t amidBytes = 0;
};

// The newest layout kept under newest, as a build of the older layout wrote
// it: the version lowered and the later fields cut.
Bytes OlderBytes(const std::string& newest, const OlderLayout& older) {
    Bytes bytes = golden_files::Golden(newest);
    if (bytes.size() < 4 + older.laterBytes) return Bytes();
    bytes.replace(0, 4, ByteBuilder().Int32(older.version).bytes());
    bytes.resize(bytes.size() - older.laterBytes);
    if (older.amidBytes > 0) bytes.erase(older.amidOffset, older.amidBytes);
    return bytes;
}

// Reads each older file into prior and expects the record read to store
// what expected(version) stores: the golden record with the later fields
// as prior held them.
template <class Record>
void ExpectOlderLayoutsRead(const std::string& newest, const std::vector<OlderLayout>& layouts, const Record& prior,
                            const std::function<Record(int)>& expected) {
    for (const OlderLayout& layout : layouts) {
        const std::string name = std::string("supportrecords/") + layout.name;
        golden_files::ExpectGoldenBytes(name, OlderBytes(newest, layout));
        if (golden_files::Writing()) continue;
        Record back = prior;
        EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
        SCOPED_TRACE(name);
        ExpectSameStoredForms(expected(layout.version), back);
    }
}

constexpr std::size_t kInt = 4;
constexpr std::size_t kDouble = 8;
constexpr std::size_t kLaw = kInt + 3 * kDouble;

TEST(SupportRecordsGolden, OlderArchivesLeaveTheLaterFieldsAsTheyWere) {
    {
        CVND_Support prior;
        prior.m_nSeatID = -1;
        ExpectOlderLayoutsRead<CVND_Support>("supportrecords/support.archive", {{"support-v1.archive", 1, kInt}},
                                             prior, [&](int) {
                                                 CVND_Support expected = GoldenSupport();
                                                 expected.m_nSeatID = prior.m_nSeatID;
                                                 return expected;
                                             });
    }
    {
        CVND_NonlinearSupport prior;
        prior.m_nLeftSeatID = prior.m_nRightSeatID = -1;
        prior.m_nLeftFemNodeID = 90;
        for (auto& law : prior.m_Laws) law = {9, 9.5, 9.25, 9.125};
        prior.m_nExtParam = 91;
        prior.m_dExtParams.fill(92.5);
        // Version 3 lacks the last block; 2 besides it the left node id and
        // laws 1 to 5; 1 besides them the seat ids.
        const std::size_t lastBlock = kInt + 8 * kDouble;
        const std::size_t laws = kInt + 5 * kLaw;
        ExpectOlderLayoutsRead<CVND_NonlinearSupport>(
            "supportrecords/nonlinear.archive",
            {{"nonlinear-v3.archive", 3, lastBlock},
             {"nonlinear-v2.archive", 2, lastBlock + laws},
             {"nonlinear-v1.archive", 1, lastBlock + laws + 2 * kInt}},
            prior, [&](int version) {
                CVND_NonlinearSupport expected = GoldenNonlinearSupport();
                expected.m_nExtParam = prior.m_nExtParam;
                expected.m_dExtParams = prior.m_dExtParams;
                if (version < 3) {
                    expected.m_nLeftFemNodeID = prior.m_nLeftFemNodeID;
                    for (int law = 1; law < 6; ++law) expected.m_Laws[law] = prior.m_Laws[law];
                }
                if (version < 2) expected.m_nLeftSeatID = expected.m_nRightSeatID = -1;
                return expected;
            });
    }
    {
        CVND_Restrain prior;
        prior.m_nMasterSeatID = prior.m_nSlaveSeatID = -1;
        prior.m_nMasterFemNodeID = 90;
        prior.m_nSlaveFemNodeID = 91;
        prior.m_nFemElementID = 92;
        ExpectOlderLayoutsRead<CVND_Restrain>(
            "supportrecords/restrain.archive",
            {{"restrain-v2.archive", 2, 3 * kInt}, {"restrain-v1.archive", 1, 5 * kInt}}, prior, [&](int version) {
                CVND_Restrain expected = GoldenRestrain();
                expected.m_nMasterFemNodeID = 90;
                expected.m_nSlaveFemNodeID = 91;
                expected.m_nFemElementID = 92;
                if (version < 2) expected.m_nMasterSeatID = expected.m_nSlaveSeatID = -1;
                return expected;
            });
    }
    {
        CVND_NodeConnection prior;
        prior.m_nLeftSeatSide = prior.m_nRightSeatSide = 9;
        prior.m_nLeftFemNodeID = 90;
        prior.SetLeftFemNodeID(91, 0);
        prior.SetRightFemNodeID(92, 0);
        prior.SetFemElmentID(93, 0);
        prior.SetLeftFemNodeID(94, 1);
        prior.SetRightFemNodeID(95, 1);
        prior.SetFemElmentID(96, 1);
        ExpectOlderLayoutsRead<CVND_NodeConnection>(
            "supportrecords/connection.archive",
            {{"connection-v3.archive", 3, 6 * kInt},
             {"connection-v2.archive", 2, 7 * kInt},
             {"connection-v1.archive", 1, 9 * kInt}},
            prior, [&](int version) {
                CVND_NodeConnection expected = GoldenConnection();
                expected.m_nLeftFemNodeID_0 = 91;
                expected.m_nRightFemNodeID_0 = 92;
                expected.m_nFemElement_0 = 93;
                expected.m_nLeftFemNodeID_1 = 94;
                expected.m_nRightFemNodeID_1 = 95;
                expected.m_nFemElement_1 = 96;
                if (version < 3) expected.m_nLeftFemNodeID = 90;
                if (version < 2) expected.m_nLeftSeatSide = expected.m_nRightSeatSide = 9;
                return expected;
            });
    }
    {
        CVND_AnalogDamper prior;
        prior.m_nLeftSeatSide = prior.m_nRightSeatSide = 9;
        prior.m_dAuxValue = 90.5;
        prior.m_nLeftFemNodeID = 91;
        ExpectOlderLayoutsRead<CVND_AnalogDamper>(
            "supportrecords/damper.archive",
            {{"damper-v2.archive", 2, kDouble + kInt}, {"damper-v1.archive", 1, kDouble + 3 * kInt}}, prior,
            [&](int version) {
                CVND_AnalogDamper expected = GoldenDamper();
                expected.m_dAuxValue = 90.5;
                expected.m_nLeftFemNodeID = 91;
                if (version < 2) expected.m_nLeftSeatSide = expected.m_nRightSeatSide = 9;
                return expected;
            });
    }
    {
        CVND_TendonGroup prior;
        prior.m_nValue2 = prior.m_nValue3 = 9;
        ExpectOlderLayoutsRead<CVND_TendonGroup>("supportrecords/tendonbatch.archive",
                                                 {{"tendonbatch-v1.archive", 1, 2 * kInt}}, prior, [](int) {
                                                     CVND_TendonGroup expected = GoldenTendonBatch();
                                                     expected.m_nValue2 = expected.m_nValue3 = 9;
                                                     return expected;
                                                 });
    }
    // A cable force's version 2 lacks the adjusted quantity at the end (a
    // length byte and 3 bytes); version 1 besides it the component id and
    // cable index after the two names (at 4 + 3 + 4 bytes).
    {
        CVND_CableForceItem prior;
        prior.m_nComponentID = 81;
        prior.m_nCableIndex = 82;
        prior.m_strAdjustType = "own";
        ExpectOlderLayoutsRead<CVND_CableForceItem>(
            "supportrecords/cableforce.archive",
            {{"cableforce-v2.archive", 2, 4}, {"cableforce-v1.archive", 1, 4, 4 + 3 + 4, 2 * kInt}}, prior,
            [](int version) {
                CVND_CableForceItem expected = GoldenCableForce();
                expected.m_strAdjustType = "own";
                if (version < 2) {
                    expected.m_nComponentID = 81;
                    expected.m_nCableIndex = 82;
                }
                return expected;
            });
    }
    // A hinge's version 4 lacks the host flag (one byte), 3 besides it the
    // push-over base, 2 besides them the host values 3 to 6 and the
    // strength character, and 1 besides them the hoop ratio. A file before
    // the strength character takes the displacement one for it.
    {
        CVND_PlasticHinge prior;
        prior.m_bAuxFlag = false;
        prior.m_nPushoverBase = 0;
        prior.m_dVolumeHoopingRate = 0.25;
        prior.m_dAuxValue3 = prior.m_dAuxValue4 = prior.m_dAuxValue5 = prior.m_dAuxValue6 = 0.5;
        prior.m_strength_hinge_feature = 7;
        prior.m_strength_P0 = prior.m_strength_b = 0.75;
        const std::size_t strength = 4 * kDouble + kInt + 12 * kDouble;
        ExpectOlderLayoutsRead<CVND_PlasticHinge>(
            "supportrecords/hinge.archive",
            {{"hinge-v4.archive", 4, 1},
             {"hinge-v3.archive", 3, 1 + kInt},
             {"hinge-v2.archive", 2, 1 + kInt + strength},
             {"hinge-v1.archive", 1, 1 + kInt + strength + kDouble}},
            prior, [&](int version) {
                CVND_PlasticHinge expected = GoldenHinge();
                expected.m_bAuxFlag = false;
                if (version < 4) expected.m_nPushoverBase = 0;
                if (version < 3) {
                    const std::vector<double*> doubles = HingeDoubles(expected);
                    const std::vector<double*> priors = HingeDoubles(prior);
                    // From m_dAuxValue3 on: the host values and the strength
                    // character's parameters.
                    for (std::size_t index = 36; index < doubles.size(); ++index) *doubles[index] = *priors[index];
                    expected.m_strength_hinge_feature = expected.m_pushover_hinge_feature;
                }
                if (version < 2) expected.m_dVolumeHoopingRate = 0.25;
                return expected;
            });
    }
    // Version 1 of a mass has no host text (here a length byte and 4 bytes).
    {
        CVND_NodeQuality prior;
        prior.m_sAuxText = "own";
        ExpectOlderLayoutsRead<CVND_NodeQuality>("supportrecords/nodemass.archive", {{"nodemass-v1.archive", 1, 5}},
                                                 prior, [](int) {
                                                     CVND_NodeQuality expected = GoldenNodeMass();
                                                     expected.m_sAuxText = "own";
                                                     return expected;
                                                 });
    }
    {
        CVND_CompQuality prior;
        prior.m_sAuxText = "own";
        ExpectOlderLayoutsRead<CVND_CompQuality>("supportrecords/componentmass.archive",
                                                 {{"componentmass-v1.archive", 1, 5}}, prior, [](int) {
                                                     CVND_CompQuality expected = GoldenComponentMass();
                                                     expected.m_sAuxText = "own";
                                                     return expected;
                                                 });
    }
}

// A document without a key: the keys of the record's first JSON form read
// as 0, 0.0, "", an empty node set or the origin; the keys added later (a
// support's name, seat and launch flags, a restraint's seats) keep their
// members, and so does every member outside the JSON form. A null document
// reads as one without keys.

}  // namespace
}  // namespace support_records_golden
