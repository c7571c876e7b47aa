#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/ByteBuilder.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using section_inst_fixture::FillInstance;

// The bytes of what versions 9 to 13 added, for an instance whose later
// fields are all empty: seven parameters, the whole-section flag, two
// counts and xstart.
constexpr size_t kAfterVersion8Bytes = 7 * 8 + 3 * 4 + 8;
// And of what versions 3 to 13 added: four counts, the shape and the
// corrugated-web byte before those.
constexpr size_t kLaterFieldBytes = 5 * 4 + 1 + kAfterVersion8Bytes;
// The whole-section properties record with no stress-point records.
constexpr size_t kPropertiesBytes = 4 + 13 * 8 + 4;

Bytes Stored(CVND_SectionInst& instance) {
    return StoreBytes([&](CArchive& ar) { instance.Serialize(ar); });
}

size_t Load(const Bytes& bytes, CVND_SectionInst& instance) {
    return LoadBytes(bytes, [&](CArchive& ar) { instance.Serialize(ar); });
}

Bytes WithVersion(Bytes bytes, int version) {
    bytes.replace(0, 4, ByteBuilder().Int32(version).bytes());
    return bytes;
}

// Empties what versions 9 to 13 added.
void ClearAfterVersion8(CVND_SectionInst& instance) {
    instance.set_midas_params(0, 0, 0, 0, 0, 0, 0);
    instance.set_total_cross_section(nullptr);
    instance.mutable_cross_section_sums().clear();
    instance.mutable_construct_stage_sectional_properties().clear();
    instance.set_xstart(0);
}

template <class Record>
Bytes RecordBytes(Record record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

TEST(SectionInstArchive, FieldsAreStoredInTheirOrder) {
    CVND_SectionInst instance;
    instance.set_id(17);
    instance.m_nSectionKind = -999;
    instance.SetKeptRect(CVnRect2D(-1, -2, 3, 4));
    instance.set_shape(1);
    instance.m_bCorrugatedWebSection = true;
    instance.set_midas_params(1, 2, 3, 4, 5, 6, 7);
    instance.set_xstart(2500);
    ByteBuilder expected;
    expected.Int32(13).Int32(0).Int32(0).Int32(0).Append(RecordBytes(CVND_SectionBasic()));
    for (int list = 0; list < 5; ++list) expected.Int32(0);
    expected.Append(RecordBytes(CVnSectMesh()));
    // The rectangle's version, then its corners, each with its version.
    expected.Int32(1);
    for (const auto& [x, y] : {std::pair{-1.0, 4.0}, {-1.0, -2.0}, {3.0, 4.0}, {3.0, -2.0}}) expected.Int32(1).F64(x).F64(y);
    expected.Append(RecordBytes(CVND_SectionScript())).Int32(0).Append(RecordBytes(CVND_SectionTorsion()));
    expected.Int32(0).Int32(0).Int32(17).Int32(0).Int32(-999).Append(RecordBytes(CVND_SectionalProperties()));
    expected.Int32(0).Int32(0).Int32(1).Int32(0).U8(1).Int32(0).F64s({1, 2, 3, 4, 5, 6, 7});
    expected.Int32(0).Int32(0).Int32(0).F64(2500);
    EXPECT_EQ(Stored(instance), expected.bytes());
}

TEST(SectionInstArchive, RoundTripKeepsEveryStoredMember) {
    CVND_SectionInst instance;
    FillInstance(instance);
    const Bytes bytes = Stored(instance);
    CVND_SectionInst back;
    EXPECT_EQ(Load(bytes, back), 0u);
    // Storing again gives the same bytes: nothing was lost or changed.
    EXPECT_EQ(Stored(back), bytes);
    EXPECT_TRUE(back.IsEqual(instance));

    ASSERT_EQ(back.GetSubSectionCount(), 2);
    EXPECT_TRUE(back.GetSubSection(0)->IsKindOf(RUNTIME_CLASS(CVND_SubSection_Rect)));
    EXPECT_TRUE(back.GetSubSection(1)->IsKindOf(RUNTIME_CLASS(CVND_SubSection_Coord)));
    EXPECT_EQ(back.GetSubSection(1)->GetSectionInst(), &back);
    ASSERT_EQ(back.m_vecRib.size(), 2u);
    EXPECT_TRUE(back.m_vecRib[1]->IsKindOf(RUNTIME_CLASS(CVND_UShapeRib)));
    EXPECT_DOUBLE_EQ(static_cast<CVND_UShapeRib&>(*back.m_vecRib[1]).m_bs.GetValue(), 300);
    EXPECT_EQ(back.m_mapUserProperty, instance.m_mapUserProperty);
    EXPECT_EQ(back.m_vecIsotherm.size(), 1u);
    EXPECT_TRUE(back.IsCorrugatedSteelWebSection());
    EXPECT_EQ(back.m_vecConsPoint.at(0).m_strName, "J1");
    EXPECT_EQ(back.id(), 17);
    EXPECT_EQ(back.m_nSectionKind, -999);
    EXPECT_EQ(back.shape(), 1);
    EXPECT_EQ(back.sectional_properties(), instance.sectional_properties());
    EXPECT_EQ(back.construct_stage_sectional_properties(), instance.construct_stage_sectional_properties());
    EXPECT_DOUBLE_EQ(back.midas_z3(), 7);
    ASSERT_NE(back.total_cross_section(), nullptr);
    EXPECT_EQ(back.total_cross_section()->m_strName, "全截面");
    ASSERT_EQ(back.cross_section_sums().size(), 2u);
    EXPECT_TRUE(back.cross_section_sums()[1]->IsKindOf(RUNTIME_CLASS(CVND_SubSection_Coord)));
    EXPECT_DOUBLE_EQ(back.xstart(), 2500);
}

TEST(SectionInstArchive, VersionOneTurnsStoredNumbersIntoTexts) {
    CVND_SectionInst instance;
    FillInstance(instance);
    instance.m_mapUserProperty.clear();
    ClearAfterVersion8(instance);
    instance.m_vecIsotherm.clear();
    instance.m_vecPastedSection.clear();
    instance.set_shape(0);
    instance.m_vecCorrugatedWeb.clear();
    instance.m_bCorrugatedWebSection = false;
    instance.m_vecConsPoint.clear();
    Bytes version1 = WithVersion(Stored(instance), 1);
    version1.resize(version1.size() - kLaterFieldBytes);
    // The map's count stands before the kind and the properties record.
    const size_t mapAt = version1.size() - kPropertiesBytes - 4 - 4;
    version1 = version1.substr(0, mapAt) + ByteBuilder().Int32(2).Text("面积A").F64(12.5).Text("形心Oy").F64(1.0 / 3).bytes() +
               version1.substr(mapAt + 4);
    CVND_SectionInst back;
    back.m_mapUserProperty = {{"惯性矩Ix", "9"}};
    EXPECT_EQ(Load(version1, back), 0u);
    const std::map<CString, CString> expected = {{"面积A", "12.5"}, {"形心Oy", "0.33333333"}};
    EXPECT_EQ(back.m_mapUserProperty, expected);
    EXPECT_EQ(back.m_nSectionKind, -999);
    EXPECT_EQ(back.GetSubSectionCount(), 2);
}

TEST(SectionInstArchive, VersionEightKeepsTheLaterFieldsAtTheirDefaults) {
    CVND_SectionInst instance;
    FillInstance(instance);
    ClearAfterVersion8(instance);
    Bytes version8 = WithVersion(Stored(instance), 8);
    version8.resize(version8.size() - kAfterVersion8Bytes);
    CVND_SectionInst back;
    EXPECT_EQ(Load(version8, back), 0u);
    EXPECT_EQ(back.m_vecConsPoint.size(), 1u);
    EXPECT_TRUE(back.m_bCorrugatedWebSection);
    for (double parameter : {back.midas_t1(), back.midas_t2(), back.midas_bt(), back.midas_ht(), back.midas_tw(),
                             back.midas_z1(), back.midas_z3()})
        EXPECT_EQ(parameter, 0);
    EXPECT_EQ(back.total_cross_section(), nullptr);
    EXPECT_TRUE(back.cross_section_sums().empty());
    EXPECT_TRUE(back.construct_stage_sectional_properties().empty());
    EXPECT_EQ(back.xstart(), 0);
}

TEST(SectionInstArchive, LaterVersionsAndDamagedCountsRaiseTheArchiveError) {
    CVND_SectionInst empty;
    const Bytes bytes = Stored(empty);
    CVND_SectionInst target;
    EXPECT_TRUE(RaisesArchiveError(WithVersion(bytes, 14), [&](CArchive& ar) { target.Serialize(ar); }));

    struct Case {
        const char* list;
        size_t at;
    };
    const Case cases[] = {
        {"variables", 4},
        {"position variables", 8},
        {"sub-sections", 12},
        {"user properties", bytes.size() - kLaterFieldBytes - kPropertiesBytes - 8},
        {"merged sub-sections", bytes.size() - 16},
        {"stage properties", bytes.size() - 12},
    };
    for (const Case& row : cases) {
        for (int count : {-1, 1000001}) {
            Bytes damaged = bytes;
            damaged.replace(row.at, 4, ByteBuilder().Int32(count).bytes());
            EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { target.Serialize(ar); }))
                << row.list << " " << count;
        }
    }
}

TEST(SectionInstJson, RoundTripKeepsTheJsonMembers) {
    CVND_SectionInst instance;
    FillInstance(instance);
    Json::Value value;
    instance.ToJsonValue(value);
    ASSERT_EQ(value["m_vecSubSection"].size(), 2u);
    EXPECT_EQ(value["m_vecSubSection"][0]["classname"].asString(), "CVND_SubSection_Rect");
    EXPECT_EQ(value["m_vecSubSection"][1]["classname"].asString(), "CVND_SubSection_Coord");
    EXPECT_EQ(value["m_vecSeat"].size(), 1u);
    EXPECT_FALSE(value.isMember("m_vecRib"));

    CVND_SectionInst back;
    back.FromJsonValue(value);
    Json::Value again;
    back.ToJsonValue(again);
    EXPECT_EQ(again, value);
    EXPECT_TRUE(back.IsEqual(instance));
    EXPECT_EQ(back.GetSubSection(1)->GetSectionInst(), &back);
    EXPECT_EQ(back.m_vecValidWidth.size(), 1u);
}

TEST(SectionInstJson, EmptyListsAreNullAndUnknownClassesAreDropped) {
    CVND_SectionInst empty;
    Json::Value value;
    empty.ToJsonValue(value);
    for (const char* key : {"m_VarList", "m_vecSubSection", "m_vecSeat", "m_vecAnchorPoint", "m_vecSteelReferPoint",
                            "m_vecValidWidth"})
        EXPECT_TRUE(value.isMember(key) && value[key].isNull()) << key;

    CVND_SectionInst instance;
    FillInstance(instance);
    instance.ToJsonValue(value);
    Json::Value unknown;
    unknown["classname"] = "CVND_NoSuchSubSection";
    value["m_vecSubSection"].append(unknown);
    Json::Value rib;
    rib["classname"] = "CVND_PlateRib";
    value["m_vecSubSection"].append(rib);
    CVND_SectionInst back;
    back.FromJsonValue(value);
    EXPECT_EQ(back.GetSubSectionCount(), 2);
}

// The instance's position variables, sub-sections' installation,
// construction joints, isotherms (with their evaluated points), corrugated
// webs (with the values the instance derives) and the flag that takes the
// webs, and its strengthening records: its JSON form once left them
// out, so that an instance read back from its document lost them.
TEST(SectionInstJson, KeepsWhatTheUserGivesBesideTheSubSections) {
    CVND_SectionInst instance;
    instance.m_vecPosVar = {CVND_SectPosVariable("L1", 12.5)};
    instance.m_vecConsPoint.resize(1);
    instance.m_vecConsPoint[0].m_strName = "J1";
    instance.m_vecConsPoint[0].m_Pos.SetValue(1500.0);
    instance.m_vecIsotherm.resize(1);
    instance.m_vecIsotherm[0].m_strHeatName = "升温1";
    instance.m_vecIsotherm[0].m_dHeatTemp = 25;
    instance.m_vecIsotherm[0].m_vecPointText = {{"0", "H"}, {"B/2", "H-100"}};
    instance.m_vecIsotherm[0].m_vecPoint = {CDblPoint(0, 2000), CDblPoint(600, 1900)};
    instance.m_vecCorrugatedWeb.resize(1);
    instance.m_vecCorrugatedWeb[0].m_strName = "波形腹板";
    instance.m_vecCorrugatedWeb[0].m_tw.SetValue(16.0);
    instance.m_vecCorrugatedWeb[0].m_nWebCount = 2;
    instance.m_vecCorrugatedWeb[0].m_vecWebPlate = {CDblPoint(1800, 16), CDblPoint(1750, 18)};
    instance.m_bCorrugatedWebSection = true;
    instance.m_vecSubSectionInstall = {CVND_SubSectionInstall("腹板", 3, 2)};
    instance.m_vecFiberCloth.resize(1);
    instance.m_vecFiberCloth[0].m_Angle.SetValue(45.0);
    instance.m_vecPastedSection.resize(1);
    instance.m_vecPastedSection[0].m_strName = "粘贴钢板";
    instance.m_vecObliquePlate.resize(1);
    instance.m_vecObliquePlate[0].m_Spacing.SetValue(CString("S"));
    Json::Value value;
    instance.ToJsonValue(value);
    CVND_SectionInst back;
    back.FromJsonValue(value);
    const auto stored = [](CVND_SectionInst& record) {
        return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
    };
    EXPECT_TRUE(stored(back) == stored(instance)) << "the instance read back stores another instance";
    ASSERT_EQ(back.m_vecIsotherm.size(), 1u);
    EXPECT_EQ(back.m_vecIsotherm[0].m_vecPoint[1].y, 1900);
}

}  // namespace
