// The boundary-condition records of a stage: supports, nonlinear supports,
// master-slave restraints and freedom releases.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/fem/design/CVND_FreedomRelease.h"
#include "modelkeeper/fem/design/CVND_NonlinearSupport.h"
#include "modelkeeper/fem/design/CVND_Restrain.h"
#include "modelkeeper/fem/model/FemModelIndex.h"
#include "modelkeeper/stage/records/CVND_Support.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/models/TrussModel.h"

namespace {

template <class Record>
Record SupportRecordsJsonRoundTrip(const Record& record, Record back = Record()) {
    Json::Value json;
    record.ToJsonValue(json);
    back.FromJsonValue(json);
    return back;
}

CVND_Support SupportRecordsOnNode(const char* component, const char* node, int seatId) {
    CVND_Support support;
    support.m_NodeSet.SetExpression(component, "", node, 0, 0);
    support.m_nSeatID = seatId;
    return support;
}

}  // namespace

TEST(SupportRecords, ASupportsJsonCarriesItsNameSeatAndLaunchFlags) {
    CVND_Support support = SupportRecordsOnNode("G", "2", 3);
    support.m_strName = "Z1";
    support.m_strSeatName = "左座";
    support.m_bFz = 1;
    support.m_nMzDir = -1;
    support.m_bLaunchFx = 1;
    support.m_SY.m_SY = 5e6;
    support.m_nRightFemNodeID = 12;
    support.m_nReserved1 = 4;
    support.m_nID = 9;
    const CVND_Support back = SupportRecordsJsonRoundTrip(support);
    EXPECT_EQ(back.m_strName, CString("Z1"));
    EXPECT_EQ(back.m_strSeatName, CString("左座"));
    EXPECT_EQ(back.m_nSeatID, 3);
    EXPECT_EQ(back.m_bLaunchFx, 1);
    EXPECT_EQ(back.m_bFz, 1);
    EXPECT_EQ(back.m_nMzDir, -1);
    EXPECT_EQ(back.m_SY.m_SY, 5e6);
    EXPECT_EQ(back.m_nRightFemNodeID, 12u);
    EXPECT_EQ(back.m_NodeSet.m_strExpression, support.m_NodeSet.m_strExpression);
    EXPECT_EQ(back.m_nID, 9u);
    // Neither stored in JSON nor read from it.
    EXPECT_EQ(back.m_nReserved1, 0);

    // A file written without the new keys keeps those members; the older
    // keys read as 0 when absent.
    Json::Value older;
    support.ToJsonValue(older);
    for (const char* key : {"m_strName", "m_strSeatName", "m_nSeatID", "m_bLaunchFx", "m_bFz"}) older.removeMember(key);
    CVND_Support kept;
    kept.m_strName = "旧";
    kept.m_nSeatID = 8;
    kept.m_bLaunchFx = 1;
    kept.m_bFz = 1;
    kept.FromJsonValue(older);
    EXPECT_EQ(kept.m_strName, CString("旧"));
    EXPECT_EQ(kept.m_nSeatID, 8);
    EXPECT_EQ(kept.m_bLaunchFx, 1);
    EXPECT_EQ(kept.m_bFz, 0);
}

TEST(SupportRecords, ASupportArchiveRoundTripsAndVersionOneKeepsTheSeatId) {
    CVND_Support support = SupportRecordsOnNode("G", "1", 4);
    support.m_strName = "Z";
    support.m_bSpring = 1;
    support.m_Z.m_X = 2.5;
    support.m_nID = 3;
    CVND_Support back =
        ArchiveRoundTrip<CVND_Support>(support, [](CVND_Support& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(support);

    Bytes bytes = StoreBytes([&](CArchive& ar) { support.Serialize(ar); });
    bytes.replace(0, 4, ByteBuilder().Int32(1).bytes());
    bytes.resize(bytes.size() - 4);
    CVND_Support older;
    older.m_nSeatID = -1;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { older.Serialize(ar); }), 0u);
    EXPECT_EQ(older.m_nSeatID, -1);
    EXPECT_EQ(older.m_Z.m_X, 2.5);
    bytes.replace(0, 4, ByteBuilder().Int32(3).bytes());
    EXPECT_TRUE(RaisesArchiveError(bytes, [](CArchive& ar) { CVND_Support().Serialize(ar); }));
}

TEST(SupportRecords, SpringsAndRigidityFollowTheFixitiesAndStiffnesses) {
    CVND_Support support;
    EXPECT_EQ(support.IsRigidity(), 0);
    support.m_Z.m_Z = 5e-11;
    EXPECT_FALSE(support.HasSpring());
    support.m_Z.m_Z = 2e-10;
    EXPECT_TRUE(support.HasSpring());
    support.m_Z.m_Z = 0;
    support.m_bFz = 1;
    EXPECT_FALSE(support.HasSpring());
    EXPECT_EQ(support.IsRigidity(), 1);
    EXPECT_EQ(support.IsPureRigidity(), 0);
    support.m_nFzDir = 1;
    EXPECT_TRUE(support.HasSpring());

    CVND_Support elastic;
    elastic.m_bSpring = 1;
    EXPECT_EQ(elastic.IsRigidity(), 0);
    EXPECT_EQ(elastic.IsPureRigidity(), 1);
    elastic.m_SX.m_Y = 1e-20;
    EXPECT_EQ(elastic.IsPureRigidity(), 0);
    EXPECT_FALSE(elastic.IsLaunchBearing());
    elastic.m_bLaunchMy = 1;
    EXPECT_TRUE(elastic.IsLaunchBearing());
}

TEST(SupportRecords, SupportsCoincideOnOneNodeWithAgreeingSeats) {
    CVNM_SynModel model;
    truss_model::AddChord(model, "G", {{0}, {1000}, {2000}});
    struct Case {
        int first;
        int second;
        bool coincide;
    };
    for (const Case& each : {Case{0, 5, true}, Case{-1, -2, false}, Case{3, 3, true}, Case{3, 4, false},
                             Case{0, -1, true}, Case{-2, 0, false}}) {
        const CVND_Support first = SupportRecordsOnNode("G", "2", each.first);
        EXPECT_EQ(first.IsCoincide(&model, SupportRecordsOnNode("G", "2", each.second), ""), each.coincide)
            << each.first << "," << each.second;
    }
    EXPECT_FALSE(SupportRecordsOnNode("G", "2", 0).IsCoincide(&model, SupportRecordsOnNode("G", "3", 0), ""));
    EXPECT_FALSE(SupportRecordsOnNode("G", "2", 0).IsCoincide(nullptr, SupportRecordsOnNode("G", "2", 0), ""));
    EXPECT_DOUBLE_EQ(SupportRecordsOnNode("G", "3", 0).GetPoint(&model).x, 2000);

    CVND_Support named = SupportRecordsOnNode("G", "2", 0);
    named.m_strName = "Z";
    CVND_Support moved = SupportRecordsOnNode("G", "3", 0);
    moved.m_strName = "Z";
    bool changed = true;
    EXPECT_TRUE(named.IsIdentical(&model, named, "", "", &changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(named.IsIdentical(&model, moved, "", "", &changed));
    EXPECT_TRUE(changed);
    moved.m_strName = "Y";
    EXPECT_FALSE(named.IsIdentical(&model, moved, "", "", &changed));
    EXPECT_FALSE(changed);
}

TEST(SupportRecords, SeatKeysAndLoadCasePrefixes) {
    EXPECT_EQ(CVND_Support::SeatFemNodeIndexName("主梁", 12, "", "S1"), CString("主梁@12@S1"));
    EXPECT_EQ(CVND_Support::SeatFemNodeIndexName("主梁", 12, "跨中", "S1"), CString("主梁@12(跨中)@S1"));
    EXPECT_EQ(FemModelIndex(1, 3, 0).GetLoadCasePrefix(), CString("施工分析3"));
    EXPECT_EQ(FemModelIndex(2, 0, 0).GetLoadCasePrefix(), CString("运营分析"));
    EXPECT_EQ(FemModelIndex(4, 1, 2).GetLoadCasePrefix(), CString("地震分析PushOver1"));
    EXPECT_EQ(FemModelIndex(4, 2, 0).GetLoadCasePrefix(), CString("地震分析2"));
    for (int kind : {3, 5, 100}) EXPECT_TRUE(FemModelIndex(kind, 0, 0).GetLoadCasePrefix().IsEmpty()) << kind;
}

TEST(SupportRecords, RestraintsWriteDirectionsAsBooleansAndKeepTheirSeats) {
    CVND_Restrain restrain;
    restrain.m_name = "主从";
    restrain.m_bFx = 2;
    restrain.m_bMz = 1;
    restrain.m_strMasterSeatName = "上";
    restrain.m_nSlaveSeatID = 6;
    restrain.m_nMasterFemNodeID = 4;
    Json::Value json;
    restrain.ToJsonValue(json);
    EXPECT_EQ(json["m_bFx"], Json::Value(false));
    EXPECT_EQ(json["m_bMz"], Json::Value(true));
    const CVND_Restrain back = SupportRecordsJsonRoundTrip(restrain);
    EXPECT_EQ(back.m_bFx, 0);
    EXPECT_EQ(back.m_bMz, 1);
    EXPECT_EQ(back.m_strMasterSeatName, CString("上"));
    EXPECT_EQ(back.m_nSlaveSeatID, 6);
    EXPECT_EQ(back.m_nMasterFemNodeID, 0u);
    EXPECT_EQ(back.m_dStiffness, 1e8);

    // Version 2 has no finite-element ids: they keep their values.
    CVND_Restrain full = restrain;
    Bytes bytes = StoreBytes([&](CArchive& ar) { full.Serialize(ar); });
    bytes.replace(0, 4, ByteBuilder().Int32(2).bytes());
    bytes.resize(bytes.size() - 12);
    CVND_Restrain older;
    older.m_nMasterFemNodeID = 77;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { older.Serialize(ar); }), 0u);
    EXPECT_EQ(older.m_nMasterFemNodeID, 77u);
    EXPECT_EQ(older.m_nSlaveSeatID, 6);
}

TEST(SupportRecords, AnOlderNonlinearSupportKeepsItsLaterLaws) {
    CVND_NonlinearSupport support;
    support.m_strName = "N";
    support.m_Laws[0].m_K_Ks = 3;
    support.m_Laws[2].m_Dir = 5;
    support.m_dExtParams[7] = 1.5;
    CVND_NonlinearSupport back = ArchiveRoundTrip<CVND_NonlinearSupport>(
        support, [](CVND_NonlinearSupport& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(support);
    EXPECT_EQ(back.m_dExtParams[7], 1.5);

    // Version 2 ends after the seat ids.
    Bytes bytes = StoreBytes([&](CArchive& ar) { support.Serialize(ar); });
    const size_t laterFields = 4 + 5 * (4 + 3 * 8) + 4 + 8 * 8;
    bytes.replace(0, 4, ByteBuilder().Int32(2).bytes());
    bytes.resize(bytes.size() - laterFields);
    CVND_NonlinearSupport older;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { older.Serialize(ar); }), 0u);
    EXPECT_EQ(older.m_Laws[0].m_K_Ks, 3);
    EXPECT_EQ(older.m_Laws[2].m_Dir, -1);
}
