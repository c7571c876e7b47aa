// The small records of a curve component's settings and of a lattice
// member: their stored forms with the items older versions lack, versions
// they do not know, comparison and JSON.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <json/value.h>

#include "modelkeeper/component/curve/CConcreteAttribute.h"
#include "modelkeeper/component/curve/CCrossCut.h"
#include "modelkeeper/component/curve/CMasonryAttribute.h"
#include "modelkeeper/component/lattice/CVND_CFTBranchPipeItem.h"
#include "modelkeeper/component/lattice/CVND_CFTLayoutItem.h"
#include "modelkeeper/component/base/CVND_Coeff.h"
#include "modelkeeper/component/curve/CVND_Scope.h"
#include "modelkeeper/component/curve/CVND_ShearConnector.h"
#include "modelkeeper/component/curve/CVND_TransRibsLay.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

template <class Record>
Bytes RecordsStore(Record record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

Bytes RecordsAtVersion(Bytes bytes, int version) {
    std::memcpy(bytes.data(), &version, sizeof version);
    return bytes;
}

CVND_ShearConnector RecordsPerforatedPlate() {
    CVND_ShearConnector c;
    c.m_dStartPos = 1000;
    c.m_dEndPos = 4000;
    c.m_dCount = 2;
    c.m_dSpacing = 1500;
    c.m_nType = 1;
    c.m_dPlateStrength = 275;
    c.m_dBarStrength = 330;
    c.m_strName = "PBL";
    c.m_nItem = 3;
    c.m_dValue4 = 60;
    return c;
}

TEST(ShearConnectorArchive, OlderVersionsEndEarlierAndKeepTheRest) {
    const Bytes v3 = RecordsStore(RecordsPerforatedPlate());
    struct Case {
        int version;
        size_t unread;
        bool nameRead, value4Read;
    };
    // The name (one length byte and three bytes), the item int, the fourth value.
    for (const Case& c : {Case{1, 4 + 4 + 8, false, false}, Case{2, 8, true, false}, Case{3, 0, true, true}}) {
        SCOPED_TRACE(c.version);
        CVND_ShearConnector reader;
        reader.m_strName = "旧";
        reader.m_dValue4 = -1;
        EXPECT_EQ(LoadBytes(RecordsAtVersion(v3, c.version), [&](CArchive& ar) { reader.Serialize(ar); }), c.unread);
        EXPECT_EQ(reader.m_dBarStrength, 330.0);
        EXPECT_EQ(reader.m_strName == "PBL", c.nameRead);
        EXPECT_EQ(reader.m_dValue4 == 60.0, c.value4Read);
    }
}

TEST(TransRibsLayArchive, VersionOneHasNoDoubleSidedFlagAndOthersAreRefused) {
    CVND_TransRibsLay lay;
    lay.m_strMasterPlate = "腹板";
    lay.m_vecRibLay.resize(2);
    lay.m_vecRibLay[1].m_strRibName = "板肋";
    lay.m_bDiaphragm = 1;
    lay.m_bDoubleSide = 1;
    const Bytes v2 = RecordsStore(lay);

    CVND_TransRibsLay reader;
    reader.m_bDoubleSide = 7;
    EXPECT_EQ(LoadBytes(RecordsAtVersion(v2, 1), [&](CArchive& ar) { reader.Serialize(ar); }), 4u);
    EXPECT_EQ(reader.m_bDoubleSide, 7);
    reader.m_bDoubleSide = 1;
    stored_forms::ExpectSameStoredForms(lay, reader);
    for (int version : {0, 3, -1})
        EXPECT_TRUE(RaisesArchiveError(RecordsAtVersion(v2, version), [&](CArchive& ar) { reader.Serialize(ar); }))
            << version;
}

// Every record refuses a version above the one it writes: the items that
// version added would be read as the next record's.
TEST(CurveCompRecords, AVersionAboveTheWrittenOneRaises) {
    struct Case {
        const char* record;
        Bytes bytes;
        std::function<void(CArchive&)> read;
    };
    CVND_Coeff coeff;
    CVND_Scope scope;
    CCrossCut cut;
    CMasonryAttribute masonry;
    CConcreteAttribute concrete;
    CVND_ShearConnector connector;
    CVND_CFTLayoutItem layout;
    CVND_CFTBranchPipeItem pipe;
    const Case cases[] = {
        {"coefficient", RecordsAtVersion(RecordsStore(coeff), 3), [&](CArchive& ar) { coeff.Serialize(ar); }},
        {"scope", RecordsAtVersion(RecordsStore(scope), 2), [&](CArchive& ar) { scope.Serialize(ar); }},
        {"cross cut", RecordsAtVersion(RecordsStore(cut), 2), [&](CArchive& ar) { cut.Serialize(ar); }},
        {"masonry", RecordsAtVersion(RecordsStore(masonry), 2), [&](CArchive& ar) { masonry.Serialize(ar); }},
        {"concrete", RecordsAtVersion(RecordsStore(concrete), 2), [&](CArchive& ar) { concrete.Serialize(ar); }},
        {"connector", RecordsAtVersion(RecordsStore(connector), 4), [&](CArchive& ar) { connector.Serialize(ar); }},
        {"layout", RecordsAtVersion(RecordsStore(layout), 2), [&](CArchive& ar) { layout.Serialize(ar); }},
        {"branch pipe", RecordsAtVersion(RecordsStore(pipe), 2), [&](CArchive& ar) { pipe.Serialize(ar); }},
    };
    for (const Case& c : cases) EXPECT_TRUE(RaisesArchiveError(c.bytes, c.read)) << c.record;
}

TEST(CurveCompRecords, ACoefficientOfVersionOneKeepsItsNodeSet) {
    CVND_Coeff row;
    row.m_dPos = 5000;
    row.m_strPos = "5";
    row.m_dValue = 1.2;
    const Bytes v1 = ByteBuilder().Int32(1).F64(5000).F64(1.2).Text("5").bytes();
    CVND_Coeff reader;
    reader.m_NodeSet.m_strExpression = "梁@1";
    EXPECT_EQ(LoadBytes(v1, [&](CArchive& ar) { reader.Serialize(ar); }), 0u);
    EXPECT_EQ(reader.m_NodeSet.m_strExpression, "梁@1");
    reader.m_NodeSet = row.m_NodeSet;
    stored_forms::ExpectSameStoredForms(row, reader);
}

TEST(CurveCompRecords, RoundTripsKeepEveryMember) {
    CCrossCut cut;
    cut.m_StartNodeSet.m_strExpression = "梁@1";
    cut.m_NegativeNodeSet.m_strExpression = "梁@5";
    cut.m_nType = 1;
    cut.m_nNegativeEnd = 0;
    stored_forms::ExpectStoredFormsKept(cut);
    CMasonryAttribute masonry;
    masonry.m_dValue2 = 1.5;
    masonry.m_nParam1 = 2;
    masonry.m_NodeSet2.m_strExpression = "墩@1";
    stored_forms::ExpectStoredFormsKept(masonry);
    CVND_CFTLayoutItem layout;
    layout.m_vecPos = {0, 2500.5, 5000};
    layout.m_nPosType = 1;
    stored_forms::ExpectStoredFormsKept(layout);
    CVND_CFTBranchPipeItem pipe;
    pipe.m_strName = "腹杆";
    pipe.m_strStartEnd = "T1.1,3";
    pipe.m_strEndEnd = "B1.2,4";
    pipe.m_dRadius = 150;
    pipe.m_dThickness = 12;
    pipe.m_nBranchType = 2;
    stored_forms::ExpectStoredFormsKept(pipe);
}

TEST(CurveCompRecords, LatticeLayoutPositionsCompareExactlyAndPipesWithinTolerance) {
    CVND_CFTLayoutItem layout;
    layout.m_vecPos = {0, 2500};
    CVND_CFTLayoutItem nearly = layout;
    nearly.m_vecPos[1] += 1e-9;
    EXPECT_FALSE(nearly.IsDataSame(layout));
    CVND_CFTBranchPipeItem pipe;
    pipe.m_dRadius = 150;
    CVND_CFTBranchPipeItem close = pipe;
    close.m_dRadius += 1e-7;
    EXPECT_TRUE(close.IsDataSame(pipe));
    close.m_strEndEnd = "b";
    EXPECT_FALSE(close.IsDataSame(pipe));
}

TEST(CurveCompRecords, JsonRoundTripsAndKeepsMembersWithoutKeys) {
    CVND_ShearConnector connector = RecordsPerforatedPlate();
    Json::Value value;
    connector.ToJsonValue(value);
    CVND_ShearConnector back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));

    CVND_TransRibsLay lay;
    lay.m_strMasterPlate = "顶板";
    lay.m_vecRibLay.resize(1);
    lay.m_vecRibLay[0].m_strRibName = "U肋";
    lay.m_bDoubleSide = 1;
    Json::Value layValue;
    lay.ToJsonValue(layValue);
    CVND_TransRibsLay layBack;
    layBack.FromJsonValue(layValue);
    stored_forms::ExpectSameDocument(layValue, stored_forms::JsonOf(layBack));

    CCrossCut cut;
    cut.m_nPositiveEnd = 0;
    Json::Value partial;
    partial["m_nType"] = 2;
    cut.FromJsonValue(partial);
    EXPECT_EQ(cut.m_nType, 2);
    EXPECT_EQ(cut.m_nPositiveEnd, 0);

    CVND_CFTLayoutItem layout;
    layout.m_vecPos = {1, 2};
    Json::Value layoutValue;
    layout.ToJsonValue(layoutValue);
    CVND_CFTLayoutItem layoutBack;
    layoutBack.FromJsonValue(layoutValue);
    stored_forms::ExpectSameDocument(layoutValue, stored_forms::JsonOf(layoutBack));
}

}  // namespace
