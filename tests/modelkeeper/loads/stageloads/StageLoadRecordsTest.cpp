// The load records of stages and buckling cases: their list routine,
// older archive layouts, and the JSON form keeping what the archive keeps.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_Concload NamedConcload(const char* name, double fz) {
    CVND_Concload load;
    load.m_strName = name;
    load.m_Position.SetExpression("主梁", "", "2", 0, "0", "0", "0");
    load.m_Fz = fz;
    load.set_id(4);
    return load;
}

std::vector<CVND_Concload> StageLoadsThree() {
    return {NamedConcload("P1", -10.0), NamedConcload("P2", -20.0), NamedConcload("P3", -30.0)};
}

Bytes StageLoadsOfCount(int count) {
    return StoreBytes([&](CArchive& ar) { ar << count; });
}

CVND_LinearLoad CurveLoad() {
    CVND_LinearLoad load;
    load.m_strName = "L1";
    load.m_strLoadType = "二期恒载";
    load.m_Dir = 2;
    load.m_StartPos.SetExpression("主梁", "", "1", 0, "0", "0", "0");
    load.m_EndPos.SetExpression("主梁", "", "3", 0, "0", "0", "0");
    load.m_StartLoadValue = -5.0;
    load.m_EndLoadValue = -7.0;
    load.m_strRefLine = "中线";
    load.m_dCurveFactor = 2.5;
    load.m_bCurveLoad = true;
    load.set_id(8);
    load.set_refline_id(12);
    return load;
}

// The fields every layout of a linear load begins with.
void StoreLinearHead(CArchive& ar, int version, CVND_LinearLoad& load) {
    ar << version << load.m_strName << load.m_Dir;
    load.m_StartPos.Serialize(ar);
    ar << load.m_StartLoadValue;
    load.m_EndPos.Serialize(ar);
    ar << load.m_EndLoadValue << load.m_CoordType << load.m_strLoadType;
}

}  // namespace

TEST(StageLoadVectors, LoadingResizesToTheStoredCountAndEveryElementReadsItself) {
    std::vector<CVND_Concload> stored = StageLoadsThree();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ArchiveSerializeVector(ar, stored); });
    std::vector<CVND_Concload> loaded(5, NamedConcload("旧", 1.0));
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { ArchiveSerializeVector(ar, loaded); }), 0u);
    ASSERT_EQ(loaded.size(), 3u);
    // Each list read stores the bytes it was read from: nothing of the
    // five old entries is left.
    const auto storedAgain = [](std::vector<CVND_Concload>& list) {
        return StoreBytes([&](CArchive& ar) { ArchiveSerializeVector(ar, list); });
    };
    EXPECT_TRUE(storedAgain(loaded) == bytes);

    std::vector<CVND_Concload> grown(1, NamedConcload("旧", 1.0));
    LoadBytes(bytes, [&](CArchive& ar) { ArchiveSerializeVector(ar, grown); });
    EXPECT_TRUE(storedAgain(grown) == bytes);
}

TEST(StageLoadVectors, ACountBelowZeroOrAboveAMillionIsAnArchiveError) {
    for (int count : {-1, 1000001}) {
        std::vector<CVND_Concload> list = StageLoadsThree();
        EXPECT_TRUE(RaisesArchiveError(StageLoadsOfCount(count),
                                       [&](CArchive& ar) { ArchiveSerializeVector(ar, list); }))
            << count;
    }
}

TEST(StageLoadRecords, OlderLinearLoadsReadTheirLayoutAndDeriveTheCurveFlag) {
    CVND_LinearLoad written = CurveLoad();
    struct Row {
        int version;
        int direction;
        const char* refLine;
        bool curve;
        unsigned refLineId;
    };
    // Before version 4 the flag follows the reference line and a direction
    // along X, Y or Z; before version 2 there is no reference-line id.
    for (const Row& row : {Row{3, 2, "中线", true, 12}, Row{3, 3, "中线", false, 12}, Row{2, 1, "", false, 12},
                           Row{1, 0, "中线", true, 99}}) {
        written.m_Dir = row.direction;
        written.m_strRefLine = row.refLine;
        const Bytes bytes = StoreBytes([&](CArchive& ar) {
            StoreLinearHead(ar, row.version, written);
            if (row.version <= 2) ar << CString("旧") << 5;
            ar << written.m_strRefLine << written.m_dCurveFactor << written.id();
            if (row.version >= 2) ar << written.refline_id();
        });
        CVND_LinearLoad read;
        read.set_refline_id(99);
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u) << row.version;
        EXPECT_EQ(read.IsCurveLoad(), row.curve) << row.version;
        EXPECT_EQ(read.refline_id(), row.refLineId) << row.version;
        EXPECT_DOUBLE_EQ(read.m_dCurveFactor, 2.5);
        EXPECT_EQ(read.m_strLoadType, "二期恒载");
        EXPECT_EQ(read.id(), 8u);
    }
    CVND_LinearLoad current = CurveLoad();
    stored_forms::ExpectStoredFormsKept(current);
}

// Every field of each load record set apart from its default: the archive
// stores what it loads, and the JSON document, read back alone or from the
// record the archive loaded, is the document written.
TEST(StageLoadRecords, EveryLoadRecordKeepsEachFieldInBothStoredForms) {
    CVND_Concload point = NamedConcload("P1", -10.0);
    point.m_Fx = 1;
    point.m_Fy = 2;
    point.m_Mx = 3;
    point.m_My = 4;
    point.m_Mz = 5;
    point.m_CoordType = 1;
    point.m_strLoadType = "结构重力";
    point.m_strMemo = "栏杆";
    point.m_Position.SetExpression("主梁", "段1", "2", 1, "0.5", "0.3", "0.2");
    {
        SCOPED_TRACE("concentrated");
        stored_forms::ExpectStoredFormsKept(point);
    }

    CVND_LinearLoad linear = CurveLoad();
    linear.m_CoordType = 1;
    {
        SCOPED_TRACE("linear");
        stored_forms::ExpectStoredFormsKept(linear);
    }

    CVND_UniformLoad uniform;
    uniform.m_strName = "铺装";
    uniform.m_Dir = 1;
    uniform.m_StartPos.SetExpression("主梁", "", "1", 0, "1", "0.5", "");
    uniform.m_EndPos.SetExpression("主梁", "", "3", 0, "", "0.5", "");
    uniform.m_LoadValue = -12.5;
    uniform.m_CoordType = 1;
    uniform.m_strLoadType = "结构重力";
    uniform.m_strMemo = "二期";
    uniform.m_nExtra = 3;
    uniform.set_id(5);
    {
        SCOPED_TRACE("uniform");
        stored_forms::ExpectStoredFormsKept(uniform);
    }

    CVND_ForcedDisplace displace;
    displace.m_strName = "沉降";
    displace.m_strSupportName = "支座1";
    displace.m_Dx = 0.001;
    displace.m_Dy = 0.002;
    displace.m_Dz = -0.01;
    displace.m_Rx = 0.0001;
    displace.m_Ry = 0.0002;
    displace.m_Rz = 0.0003;
    displace.set_support_id(3);
    displace.set_id(6);
    {
        SCOPED_TRACE("displacement");
        stored_forms::ExpectStoredFormsKept(displace);
    }

    CVND_GradientTemperature gradient;
    gradient.m_strName = "梯度";
    gradient.m_sComponent.SetExpression("主梁", "", "1-3", 0);
    gradient.m_bVertical = 0;
    gradient.m_strPattern = "横向梯度温度";
    gradient.SetIsotherm(true);
    gradient.set_id(7);
    {
        SCOPED_TRACE("gradient");
        stored_forms::ExpectStoredFormsKept(gradient);
    }
}

TEST(StageLoadRecords, AVersionNoLayoutIsKnownForIsAnArchiveError) {
    struct Row {
        const char* record;
        int version;
        std::function<void(CArchive&)> read;
    };
    CVND_LinearLoad linear;
    CVND_ForcedDisplace displace;
    CVND_GradientTemperature gradient;
    for (const Row& row : {Row{"linear", 5, [&](CArchive& ar) { linear.Serialize(ar); }},
                           Row{"linear", 0, [&](CArchive& ar) { linear.Serialize(ar); }},
                           Row{"displacement", 3, [&](CArchive& ar) { displace.Serialize(ar); }},
                           Row{"gradient", 3, [&](CArchive& ar) { gradient.Serialize(ar); }},
                           Row{"gradient", 0, [&](CArchive& ar) { gradient.Serialize(ar); }}}) {
        const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << row.version << CString("名") << 0 << 0 << 0; });
        EXPECT_TRUE(RaisesArchiveError(bytes, row.read)) << row.record << " " << row.version;
    }
}

TEST(StageLoadRecords, AFirstLayoutDisplacementDropsItsNodeSetAndText) {
    CVND_NodeSet node;
    node.SetExpression("墩1", "", "1", 0, 0);
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << 1 << CString("沉降");
        node.Serialize(ar);
        ar << CString("支座1") << 0.0 << 0.0 << -0.01 << 0.0 << 0.0 << 0.0 << CString("旧") << 3u << 6u;
    });
    CVND_ForcedDisplace read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_strName, "沉降");
    EXPECT_EQ(read.getSupportName(), "支座1");
    EXPECT_DOUBLE_EQ(read.m_Dz, -0.01);
    EXPECT_EQ(read.support_id(), 3u);
    EXPECT_EQ(read.id(), 6u);
}

TEST(StageLoadRecords, AFirstLayoutGradientKeepsItsFirstTextAsTheMode) {
    CVND_ConstructSet set;
    set.SetExpression("主梁", "", "1-3", 0);
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << 1 << CString("梯度");
        set.Serialize(ar);
        ar << 1 << CString("竖向梯度温度") << 1 << CString("a") << CString("b") << CString("旧") << 0 << 9u;
    });
    CVND_GradientTemperature read;
    read.SetIsotherm(true);
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_strPattern, "竖向梯度温度");
    EXPECT_EQ(read.id(), 9u);
    EXPECT_TRUE(read.IsIsotherm()) << "version 1 reads no flag";
}

TEST(StageLoadRecords, JsonCarriesWhatTheArchiveKeepsAndMissingKeysKeepTheirMembers) {
    const CVND_LinearLoad curve = CurveLoad();
    Json::Value linearJson;
    curve.ToJsonValue(linearJson);
    CVND_LinearLoad linear;
    linear.FromJsonValue(linearJson);
    EXPECT_EQ(linear.m_EndPos.m_strExpression, curve.m_EndPos.m_strExpression);
    EXPECT_DOUBLE_EQ(linear.m_EndLoadValue, -7.0);
    EXPECT_EQ(linear.m_strRefLine, "中线");
    EXPECT_DOUBLE_EQ(linear.m_dCurveFactor, 2.5);
    EXPECT_TRUE(linear.IsCurveLoad());
    EXPECT_EQ(linear.id(), 8u);
    EXPECT_EQ(linear.refline_id(), 12u);

    CVND_ForcedDisplace displace;
    displace.m_strName = "沉降";
    displace.m_strSupportName = "支座1";
    displace.set_support_id(3);
    displace.m_Dz = -0.01;
    Json::Value displaceJson;
    displace.ToJsonValue(displaceJson);
    CVND_ForcedDisplace displaceRead;
    displaceRead.FromJsonValue(displaceJson);
    EXPECT_EQ(displaceRead.getSupportName(), "支座1");
    EXPECT_EQ(displaceRead.support_id(), 3u);
    EXPECT_DOUBLE_EQ(displaceRead.m_Dz, -0.01);

    CVND_GradientTemperature gradient;
    gradient.m_strName = "梯度";
    gradient.m_strPattern = "横向梯度温度";
    gradient.SetIsotherm(true);
    Json::Value gradientJson;
    gradient.ToJsonValue(gradientJson);
    CVND_GradientTemperature gradientRead;
    gradientRead.FromJsonValue(gradientJson);
    EXPECT_EQ(gradientRead.m_strPattern, "横向梯度温度");
    EXPECT_TRUE(gradientRead.IsIsotherm());

    // A project written before these keys reads them as it always did.
    Json::Value older;
    older["m_strName"] = "L2";
    CVND_LinearLoad kept = CurveLoad();
    kept.FromJsonValue(older);
    EXPECT_EQ(kept.m_strName, "L2");
    EXPECT_EQ(kept.m_strRefLine, "中线");
    EXPECT_TRUE(kept.IsCurveLoad());
    EXPECT_EQ(kept.refline_id(), 12u);
}

TEST(StageLoadRecords, ADisplacementFollowsOnlyTheRenameOfItsOwnSupport) {
    CVND_ForcedDisplace displace;
    displace.m_strSupportName = "支座1";
    displace.set_support_id(3);
    displace.ReplaceSupportName(4, "支座4");
    EXPECT_EQ(displace.getSupportName(), "支座1");
    displace.ReplaceSupportName(3, "新支座");
    EXPECT_EQ(displace.getSupportName(), "新支座");
}

TEST(StageLoadRecords, AGradientIsListedUnderItsNameInUpperCase) {
    CVND_GradientTemperature gradient;
    gradient.m_strName = "梯度t1";
    EXPECT_EQ(gradient.GetName(), "梯度T1");
}
