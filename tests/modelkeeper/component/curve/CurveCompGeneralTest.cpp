// The general settings of a curve component: defaults, the stored form with
// the items each version adds, the JSON and XML forms, comparison and copy.
#include "modelkeeper/component/curve/CVND_CurveCompGeneral.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <json/value.h>

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"
#include "support/bytes/XmlText.h"

namespace {

CVND_Coeff Row(const char* position, double value, const char* nodes = "") {
    CVND_Coeff row;
    row.m_strPos = position;
    row.m_dPos = std::atof(position) * 1000;
    row.m_dValue = value;
    row.m_NodeSet.m_strExpression = nodes;
    return row;
}

std::unique_ptr<CVND_Rib> PlateRib(const char* name, double height) {
    auto rib = std::make_unique<CVND_PlateRib>();
    rib->m_strName = name;
    rib->m_hs.SetValue(height);
    rib->m_ts.SetValue(12);
    return rib;
}

// Settings holding a value of its own in every stored member.
CVND_CurveCompGeneral GirderSettings() {
    CVND_CurveCompGeneral s;
    s.m_strForceType = "受弯构件";
    s.m_strHNTConstructType = "现浇";
    s.m_strCheckType = "部分预应力A类构件";
    s.m_strCompTemplate = "空间梁";
    s.m_dWeightFactor = 1.04;
    s.m_dLoadAge = 7;
    s.m_dCalcLength = 12500;
    s.m_dCalcLength_Y = 8000.5;
    s.m_fBeta = 0.5;
    s.m_bVerticalSect = 1;
    s.m_nBetaType = 2;
    s.m_bStartShearTransfer = 0;
    s.m_dStartShearTransferLength = 1200;
    s.m_dEndShearTransferLength = 900;
    s.m_vecStabilityCoeff1 = {Row("0", 0.8, "梁@1")};
    s.m_vecStabilityCoeff2 = {Row("2", 0.7)};
    s.m_vecStabilityCoeff3 = {Row("0", 1.2), Row("10", 1.3)};
    s.m_vecStabilityCoeff7 = {Row("0", 5000)};
    s.m_vecStabilityCoeff8 = {Row("0", 6000)};
    CVND_Scope cracked;
    cracked.m_strStart = "5";
    cracked.m_strEnd = "L-5";
    s.m_vecCrackScope = {cracked};
    s.m_vecShearCoeff = {Row("0", 1.1)};
    s.m_nNoCheckStress = 1;
    s.m_nMirror = 1;
    s.m_dShrinkAge = 5;
    s.m_bShearArea = 1;
    s.m_bN = s.m_bMx = s.m_bMy = 1;
    s.m_nStrengthCheckMode = 1;
    s.m_CheckMethod = 2;
    s.m_nSwitch1 = 3;
    s.m_nWarpingShear = 1;
    s.m_dSpare1 = 16;
    s.m_strSpare = "备用";
    s.m_vecBendingMomentInfluCoeff = {Row("0", 0.95)};
    s.m_dTopFlangeCoeff = 1.2;
    s.m_dStirrupCoverTop = 40;
    s.m_dStirrupCoverBottom = 45;
    s.m_dStirrupCoverLeft = 50;
    s.m_dStirrupCoverRight = 55;
    s.m_vecRib.push_back(PlateRib("板肋", 160));
    CVND_TransRibsLay stiffeners;
    stiffeners.m_strMasterPlate = "底板";
    stiffeners.m_vecRibLay.resize(1);
    stiffeners.m_vecRibLay[0].m_strRibName = "板肋";
    stiffeners.m_bDiaphragm = stiffeners.m_bDoubleSide = 1;
    s.m_vecTransRibsLay = {stiffeners};
    s.m_dSpare5 = 2.5;
    s.m_nBendPlate = 1;
    s.m_strElementType = "桁架";
    s.m_bMz = 1;
    CVND_ShearConnector studs;
    studs.m_dEndPos = 9000;
    studs.m_dCount = 4;
    studs.m_dSpacing = 150;
    studs.m_strName = "栓钉";
    studs.m_dValue4 = 22;
    s.m_vecShearConnector = {studs};
    s.m_nWarping = 1;
    CCrossCut cut;
    cut.m_StartNodeSet.m_strExpression = "梁@1";
    cut.m_nType = 2;
    s.m_vecCrossCut = {cut};
    s.m_MasonryAttribute.m_dValue1 = 9.5;
    s.m_MasonryAttribute.m_NodeSet3.m_strExpression = "梁@3";
    s.m_ConcreteAttribute.m_vecCoeff = {Row("1", 0.6)};
    s.m_nTemplateInt1 = 1;
    s.m_nTemplateInt4 = 4;
    s.m_nExclude = 1;
    return s;
}

Bytes StoreSettings(CVND_CurveCompGeneral& settings) {
    return StoreBytes([&](CArchive& ar) { settings.Serialize(ar); });
}

Bytes WithVersion(Bytes bytes, int version) {
    std::memcpy(bytes.data(), &version, sizeof version);
    return bytes;
}

TEST(CurveCompGeneral, DefaultsAndClear) {
    CVND_CurveCompGeneral s;
    EXPECT_EQ(s.m_dWeightFactor, 1.0);
    EXPECT_EQ(s.m_dLoadAge, 28.0);
    EXPECT_EQ(s.m_nBetaType, 1);
    EXPECT_EQ(s.m_dStirrupCoverRight, 30.0);
    EXPECT_EQ(s.m_strElementType, "梁单元");
    EXPECT_EQ(s.m_MasonryAttribute.m_nParam3, 1);
    ASSERT_EQ(s.m_vecBendingMomentInfluCoeff.size(), 1u);
    EXPECT_EQ(s.m_vecBendingMomentInfluCoeff[0].m_dValue, 1.0);
    ASSERT_EQ(s.m_vecPrestressIncCoeff.size(), 1u);
    EXPECT_EQ(s.m_vecPrestressIncCoeff[0].m_dValue, 0.9);
    for (const auto* list : {&s.m_vecStabilityCoeff3, &s.m_vecStabilityCoeff4, &s.m_vecStabilityCoeff5,
                             &s.m_vecStabilityCoeff6})
        EXPECT_EQ(list->size(), 1u);
    EXPECT_TRUE(s.m_vecStabilityCoeff1.empty());

    CVND_CurveCompGeneral girder = GirderSettings();
    girder.m_vecVolumeHoopingRate = {Row("0", 0.01)};
    girder.Clear();
    EXPECT_TRUE(girder.m_vecRib.empty() && girder.m_vecBendingMomentInfluCoeff.empty() &&
                girder.m_vecPrestressIncCoeff.empty() && girder.m_vecStabilityCoeff3.empty() &&
                girder.m_vecCrossCut.empty() && girder.m_vecShearCoeff.empty());
    // Scalars, the attributes and the hoop ratios stay.
    EXPECT_EQ(girder.m_dStirrupCoverLeft, 50.0);
    EXPECT_EQ(girder.m_ConcreteAttribute.m_vecCoeff.size(), 1u);
    EXPECT_EQ(girder.m_vecVolumeHoopingRate.size(), 1u);
}

TEST(CurveCompGeneral, SettingAnEmptyCoefficientListWarns) {
    CapturingSink sink;
    CVND_CurveCompGeneral s;
    s.SetBendingMomentInfluCoeff({});
    s.SetPrestressIncCoeff({Row("0", 0.8)});
    EXPECT_TRUE(s.m_vecBendingMomentInfluCoeff.empty());
    EXPECT_EQ(s.m_vecPrestressIncCoeff.size(), 1u);
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageWarning, "异号弯矩影响系数为空，请检查。"));
}

TEST(CurveCompGeneral, RibsAreFoundByExactNameSkippingNullEntries) {
    CVND_CurveCompGeneral s;
    s.m_vecRib.push_back(nullptr);
    s.m_vecRib.push_back(PlateRib("板肋", 100));
    s.m_vecRib.push_back(PlateRib("板肋", 200));
    EXPECT_EQ(s.GetRibStruct("板肋"), s.m_vecRib[1].get());
    EXPECT_EQ(s.GetRibStruct("U肋"), nullptr);
}

TEST(CurveCompGeneral, ArchiveRoundTripKeepsEveryStoredMember) {
    CVND_CurveCompGeneral girder = GirderSettings();
    girder.m_vecVolumeHoopingRate = {Row("0", 0.01)};
    girder.m_nTemplateInt = 7;
    const CVND_CurveCompGeneral back = ArchiveRoundTrip<CVND_CurveCompGeneral>(
        girder, [](CVND_CurveCompGeneral& s, CArchive& ar) { s.Serialize(ar); });
    girder.m_vecVolumeHoopingRate.clear();  // not stored
    stored_forms::ExpectStoredFormsKept(girder);
    EXPECT_EQ(back.m_nTemplateInt, 0);
    // The uncompared members are stored too.
    ASSERT_EQ(back.m_vecBendingMomentInfluCoeff.size(), 1u);
    EXPECT_EQ(back.m_vecBendingMomentInfluCoeff[0].m_dValue, 0.95);
    ASSERT_EQ(back.m_vecRib.size(), 1u);
    const auto* rib = dynamic_cast<const CVND_PlateRib*>(back.m_vecRib[0].get());
    ASSERT_NE(rib, nullptr);
    EXPECT_EQ(rib->m_strName, "板肋");
    EXPECT_EQ(rib->m_hs.GetValue(), 160.0);
}

// A version stops after its last item; what a reader does not meet keeps the
// value it held, except the three covers an old file gives the first one.
TEST(CurveCompGeneral, OlderVersionsStopAfterTheirLastItem) {
    CVND_CurveCompGeneral girder = GirderSettings();
    const Bytes v5 = StoreSettings(girder);
    auto listBytes = [](std::vector<CVND_Coeff> list) {
        return StoreBytes([&](CArchive& ar) { SerializeRecordList(ar, list); }).size();
    };
    const size_t lists12 = listBytes(girder.m_vecStabilityCoeff1) + listBytes(girder.m_vecStabilityCoeff2);
    const size_t lists78 = listBytes(girder.m_vecStabilityCoeff7) + listBytes(girder.m_vecStabilityCoeff8);
    const size_t shear = listBytes(girder.m_vecShearCoeff);
    const size_t covers = 3 * sizeof(double);
    struct Case {
        int version;
        size_t unread;
        bool lists12, lists78, shear;
    };
    for (const Case& c : {Case{1, lists12 + lists78 + shear + covers, false, false, false},
                          Case{2, lists78 + shear + covers, true, false, false},
                          Case{3, shear + covers, true, true, false}, Case{4, covers, true, true, true}}) {
        SCOPED_TRACE(c.version);
        CVND_CurveCompGeneral reader;
        reader.m_vecStabilityCoeff1 = reader.m_vecStabilityCoeff7 = reader.m_vecShearCoeff = {Row("9", 9)};
        const size_t left =
            LoadBytes(WithVersion(v5, c.version), [&](CArchive& ar) { reader.Serialize(ar); });
        EXPECT_EQ(left, c.unread);
        // The no-check and mirror switches end every version.
        EXPECT_EQ(reader.m_nNoCheckStress, 1);
        EXPECT_EQ(reader.m_nMirror, 1);
        EXPECT_EQ(reader.m_vecStabilityCoeff1.size() == 1 && reader.m_vecStabilityCoeff1[0].m_dValue == 0.8,
                  c.lists12);
        EXPECT_EQ(reader.m_vecStabilityCoeff7[0].m_dValue == 5000, c.lists78);
        EXPECT_EQ(reader.m_vecShearCoeff[0].m_dValue == 1.1, c.shear);
        for (double cover : {reader.m_dStirrupCoverTop, reader.m_dStirrupCoverBottom, reader.m_dStirrupCoverLeft,
                             reader.m_dStirrupCoverRight})
            EXPECT_EQ(cover, 40.0);
    }
}

TEST(CurveCompGeneral, ARibStoredAsAbsentIsDropped) {
    CVND_CurveCompGeneral s;
    s.m_vecRib.push_back(PlateRib("板肋", 100));
    s.m_vecRib.push_back(nullptr);
    s.m_vecRib.push_back(PlateRib("T肋", 200));
    const CVND_CurveCompGeneral back =
        ArchiveRoundTrip<CVND_CurveCompGeneral>(s, [](CVND_CurveCompGeneral& g, CArchive& ar) { g.Serialize(ar); });
    ASSERT_EQ(back.m_vecRib.size(), 2u);
    EXPECT_EQ(back.m_vecRib[0]->m_strName, "板肋");
    EXPECT_EQ(back.m_vecRib[1]->m_strName, "T肋");
}

TEST(CurveCompGeneral, ALaterVersionOrADamagedCountRaisesTheArchiveError) {
    CVND_CurveCompGeneral girder = GirderSettings();
    const Bytes v5 = StoreSettings(girder);
    CVND_CurveCompGeneral reader;
    EXPECT_TRUE(RaisesArchiveError(WithVersion(v5, 6), [&](CArchive& ar) { reader.Serialize(ar); }));
    // The first list count sits after the three texts, five doubles, two
    // ints, the seven switches, a double and a text.
    CVND_CurveCompGeneral plain;
    Bytes bytes = StoreSettings(plain);
    const size_t count = 4 + 3 + 8 * 3 + 4 + 8 + 4 + 8 * 2 + 4 * 7 + 8 + 1;
    const int huge = 1000001;
    std::memcpy(bytes.data() + count, &huge, sizeof huge);
    EXPECT_TRUE(RaisesArchiveError(bytes, [&](CArchive& ar) { reader.Serialize(ar); }));
}

TEST(CurveCompGeneral, XmlOfAGirdersSettings) {
    CVND_CurveCompGeneral s = GirderSettings();
    auto write = [&](CXmlFileWriter& writer) {
        writer.BeginElement("基本信息", false);
        s.ExportXmlFile(&writer);
        writer.EndElement();
    };
    EXPECT_EQ(XmlBody(write),
              "<基本信息>\n"
              "<受力类型>受弯构件</受力类型>\n"
              "<混凝土施工类型>现浇</混凝土施工类型>\n"
              "<验算类型>部分预应力A类构件</验算类型>\n"
              "<构件模板>空间梁</构件模板>\n"
              "<自重系数>1.04</自重系数>\n"
              "<混凝土加载龄期>7</混凝土加载龄期>\n"
              "<x方向计算长度>12500</x方向计算长度>\n"
              "<y方向计算长度>8000.5</y方向计算长度>\n"
              "<截面Beta角>0.5</截面Beta角>\n"
              "<垂直截面>YES</垂直截面>\n"
              "<截面Beta角>0.5</截面Beta角>\n"
              "</基本信息>\n");
    s.m_bVerticalSect = 0;
    s.m_dCalcLength = 1.5e7;
    const std::string plain = XmlBody(write);
    EXPECT_EQ(plain.find("垂直截面"), std::string::npos);
    EXPECT_NE(plain.find("<x方向计算长度>1.5E+07</x方向计算长度>"), std::string::npos) << plain;

    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    TempFolder folder;
    const auto path = folder / "settings.xml";
    {
        CXmlFileWriter writer;
        ASSERT_TRUE(writer.Open(path.string().c_str()));
        s.m_strForceType = "<受弯&构件>";
        write(writer);
    }
    EXPECT_EQ(std::system(("xmllint --noout '" + path.string() + "' 2>/dev/null").c_str()), 0);
}

TEST(CurveCompGeneral, JsonCarriesEveryStoredMember) {
    CVND_CurveCompGeneral girder = GirderSettings();
    auto trough = std::make_unique<CVND_UShapeRib>();
    trough->m_bRigid = 1;
    trough->m_bsTop.SetValue(CString("B+20"));
    girder.m_vecRib.push_back(std::move(trough));
    Json::Value value;
    girder.ToJsonValue(value);
    CVND_CurveCompGeneral back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));
    ASSERT_EQ(back.m_vecBendingMomentInfluCoeff.size(), 1u);
    EXPECT_EQ(back.m_vecBendingMomentInfluCoeff[0].m_dValue, 0.95);
    EXPECT_EQ(back.m_vecTransRibsLay[0].m_vecRibLay[0].m_strRibName, "板肋");
    // The ribs came back empty: a steel girder read from JSON lost the
    // transverse ribs its plate checks stand on.
    stored_forms::ExpectSameStoredForms(girder, back);
    ASSERT_EQ(back.m_vecRib.size(), 2u);
    const auto* plate = dynamic_cast<const CVND_PlateRib*>(back.m_vecRib[0].get());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->m_hs.GetValue(), 160.0);
    const auto* troughBack = dynamic_cast<const CVND_UShapeRib*>(back.m_vecRib[1].get());
    ASSERT_NE(troughBack, nullptr);
    EXPECT_EQ(troughBack->m_bRigid, 1);
    EXPECT_EQ(troughBack->m_bsTop.m_strValue, "B+20");

    // A rib of a class this build does not know is passed over; a document
    // without the ribs leaves them as the settings hold them.
    value["m_vecRib"][0]["classname"] = "CVND_NoSuchRib";
    back.FromJsonValue(value);
    ASSERT_EQ(back.m_vecRib.size(), 1u);
    value.removeMember("m_vecRib");
    back.FromJsonValue(value);
    EXPECT_EQ(back.m_vecRib.size(), 1u);
}

TEST(CurveCompGeneral, JsonWithTheFirstKeysOnlyReadsAsBefore) {
    Json::Value value;
    value["m_strCheckType"] = "钢构件";
    value["m_dWeightFactor"] = 1.1;
    CVND_CurveCompGeneral reader = GirderSettings();
    reader.FromJsonValue(value);
    EXPECT_EQ(reader.m_strCheckType, "钢构件");
    EXPECT_EQ(reader.m_dWeightFactor, 1.1);
    // A missing first key reads as empty or 0 ...
    EXPECT_EQ(reader.m_strForceType, "");
    EXPECT_EQ(reader.m_dLoadAge, 0.0);
    EXPECT_EQ(reader.m_bVerticalSect, 0);
    // ... a missing later one keeps the member.
    const CVND_CurveCompGeneral girder = GirderSettings();
    EXPECT_EQ(reader.m_strCompTemplate, "空间梁");
    EXPECT_EQ(reader.m_dStirrupCoverRight, 55.0);
    stored_forms::ExpectSameStoredLists(girder.m_vecCrossCut, reader.m_vecCrossCut);
    stored_forms::ExpectSameStoredForms(girder.m_MasonryAttribute, reader.m_MasonryAttribute);
}

TEST(CurveCompGeneral, JsonWithoutTheWeightFactorWeighsTheComponentWhole) {
    CVND_CurveCompGeneral reader;
    reader.m_dWeightFactor = 0.5;
    reader.FromJsonValue(Json::Value(Json::objectValue));
    EXPECT_EQ(reader.m_dWeightFactor, 1.0);
}

// A list held as anything but an array, and a negative shear-area flag,
// are refused before anything is read; a null list empties its member.
TEST(CurveCompGeneral, JsonRefusesAListThatIsNoArrayAndANegativeShearAreaFlag) {
    const CVND_CurveCompGeneral girder = GirderSettings();
    struct Case {
        const char* key;
        Json::Value held;
        const char* message;
    };
    const Case cases[] = {
        {"m_vecShearCoeff", Json::Value(5), "m_vecShearCoeff: an array is expected"},
        {"m_vecCrossCut", Json::Value(Json::objectValue), "m_vecCrossCut: an array is expected"},
        {"m_vecRib", Json::Value("板肋"), "m_vecRib: an array is expected"},
        {"m_bShearArea", Json::Value(-1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Json::Value value = stored_forms::JsonOf(girder);
        value[c.key] = c.held;
        value.removeMember("m_strForceType");
        CVND_CurveCompGeneral reader = GirderSettings();
        try {
            reader.FromJsonValue(value);
            ADD_FAILURE() << "read without an error";
        } catch (const Json::LogicError& error) {
            if (*c.message) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
        stored_forms::ExpectSameStoredForms(girder, reader);
    }

    Json::Value nested = stored_forms::JsonOf(girder);
    nested["m_vecTransRibsLay"][0]["m_vecRibLay"] = "板肋";
    CVND_CurveCompGeneral reader;
    EXPECT_THROW(reader.FromJsonValue(nested), Json::LogicError);

    Json::Value emptied = stored_forms::JsonOf(girder);
    emptied["m_vecShearCoeff"] = Json::Value();
    reader.FromJsonValue(emptied);
    EXPECT_TRUE(reader.m_vecShearCoeff.empty());
}

// The influence and prestress lists and the ribs used to be left out: a
// component whose lists or ribs changed was taken as current, its checks
// stale.
TEST(CurveCompGeneral, ComparisonLeavesOutTheTemplateIntegerAlone) {
    const CVND_CurveCompGeneral girder = GirderSettings();
    struct Case {
        const char* change;
        void (*apply)(CVND_CurveCompGeneral&);
        bool same;
    };
    const Case cases[] = {
        {"influence list", [](CVND_CurveCompGeneral& s) { s.m_vecBendingMomentInfluCoeff.clear(); }, false},
        {"prestress list", [](CVND_CurveCompGeneral& s) { s.m_vecPrestressIncCoeff[0].m_dValue = 0.5; }, false},
        {"ribs", [](CVND_CurveCompGeneral& s) { s.m_vecRib.clear(); }, false},
        {"rib height", [](CVND_CurveCompGeneral& s) { static_cast<CVND_PlateRib&>(*s.m_vecRib[0]).m_hs.SetValue(170); },
         false},
        {"rib formula", [](CVND_CurveCompGeneral& s) { static_cast<CVND_PlateRib&>(*s.m_vecRib[0]).m_ts.SetValue(CString("t")); },
         false},
        {"rib kind", [](CVND_CurveCompGeneral& s) { s.m_vecRib[0] = std::make_unique<CVND_LShapeRib>(); }, false},
        {"rib name", [](CVND_CurveCompGeneral& s) { s.m_vecRib[0]->m_strName = "板肋2"; }, false},
        {"null rib", [](CVND_CurveCompGeneral& s) { s.m_vecRib.push_back(nullptr); }, true},
        {"template integer", [](CVND_CurveCompGeneral& s) { s.m_nTemplateInt = 3; }, true},
        {"cover within 1e-6", [](CVND_CurveCompGeneral& s) { s.m_dStirrupCoverLeft += 1e-7; }, true},
        {"one cover", [](CVND_CurveCompGeneral& s) { s.m_dStirrupCoverLeft += 1e-3; }, false},
        {"hoop ratios", [](CVND_CurveCompGeneral& s) { s.m_vecVolumeHoopingRate = {Row("0", 1)}; }, false},
        {"masonry", [](CVND_CurveCompGeneral& s) { s.m_MasonryAttribute.m_nParam2 = 1; }, false},
        {"concrete", [](CVND_CurveCompGeneral& s) { s.m_ConcreteAttribute.m_vecCoeff.clear(); }, false},
        {"connector", [](CVND_CurveCompGeneral& s) { s.m_vecShearConnector[0].m_dValue4 = 0; }, false},
        {"element type", [](CVND_CurveCompGeneral& s) { s.m_strElementType = "梁单元"; }, false},
        {"exclusion", [](CVND_CurveCompGeneral& s) { s.m_nExclude = 0; }, false},
    };
    for (const Case& c : cases) {
        CVND_CurveCompGeneral changed = girder;
        c.apply(changed);
        EXPECT_EQ(changed.IsDataSame(girder), c.same) << c.change;
    }
}

TEST(CurveCompGeneral, CopyClonesTheRibsAndLeavesOutTheHoopRatios) {
    CVND_CurveCompGeneral girder = GirderSettings();
    girder.m_vecRib.insert(girder.m_vecRib.begin(), nullptr);
    girder.m_vecVolumeHoopingRate = {Row("0", 0.01)};
    girder.m_nTemplateInt = 7;
    CVND_CurveCompGeneral copy;
    copy.m_vecVolumeHoopingRate = {Row("0", 0.02)};
    copy = girder;
    ASSERT_EQ(copy.m_vecRib.size(), 1u);
    EXPECT_NE(copy.m_vecRib[0].get(), girder.m_vecRib[1].get());
    EXPECT_EQ(copy.m_vecRib[0]->m_strName, "板肋");
    EXPECT_EQ(copy.m_vecBendingMomentInfluCoeff[0].m_dValue, 0.95);
    EXPECT_EQ(copy.m_vecVolumeHoopingRate[0].m_dValue, 0.02);
    EXPECT_EQ(copy.m_nTemplateInt, 0);
    copy.m_vecVolumeHoopingRate = girder.m_vecVolumeHoopingRate;
    copy.m_nTemplateInt = girder.m_nTemplateInt;
    // The empty rib is not copied; all else is.
    girder.m_vecRib.erase(girder.m_vecRib.begin());
    stored_forms::ExpectSameStoredForms(girder, copy);
    const CVND_CurveCompGeneral constructed(girder);
    EXPECT_TRUE(constructed.m_vecVolumeHoopingRate.empty());
    EXPECT_EQ(constructed.m_vecRib.size(), 1u);
}

}  // namespace
