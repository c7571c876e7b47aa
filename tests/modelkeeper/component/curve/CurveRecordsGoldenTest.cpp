// The stored forms of a curve component's records, against the files
// written by the code before their fields were tables: the general
// settings with every record they hold, each small record on its own, and
// the component's project, cache and JSON forms; what the readers make of
// the older versions they branch on; and copies that store what their
// source stores.
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectGoldenBytes;
using golden_files::ExpectJsonGolden;

CVND_Coeff CurveGoldenRow(double position, double value, const char* nodes) {
    CVND_Coeff row;
    row.m_dPos = position;
    row.m_strPos = std::to_string(position / 1000).c_str();
    row.m_dValue = value;
    row.m_NodeSet.m_strExpression = nodes;
    return row;
}

CVND_NodeSet CurveGoldenNodes(const char* expression) {
    CVND_NodeSet set;
    set.m_strExpression = expression;
    return set;
}

CVND_Scope CurveGoldenScope() {
    CVND_Scope scope;
    scope.m_strStart = "5.5";
    scope.m_strEnd = "L-6.5";
    return scope;
}

CCrossCut CurveGoldenCut() {
    CCrossCut cut;
    cut.m_StartNodeSet = CurveGoldenNodes("梁@1");
    cut.m_EndNodeSet = CurveGoldenNodes("梁@2");
    cut.m_nType = 2;
    cut.m_PositiveNodeSet = CurveGoldenNodes("梁@3");
    cut.m_nPositiveEnd = 3;
    cut.m_NegativeNodeSet = CurveGoldenNodes("梁@4");
    cut.m_nNegativeEnd = 4;
    return cut;
}

CMasonryAttribute CurveGoldenMasonry() {
    CMasonryAttribute masonry;
    masonry.m_dValue1 = 9.5;
    masonry.m_dValue2 = 2.25;
    masonry.m_nParam1 = 11;
    masonry.m_nParam2 = 12;
    masonry.m_nParam3 = 13;
    masonry.m_NodeSet1 = CurveGoldenNodes("拱@1");
    masonry.m_NodeSet2 = CurveGoldenNodes("拱@2");
    masonry.m_NodeSet3 = CurveGoldenNodes("拱@3");
    return masonry;
}

CConcreteAttribute CurveGoldenConcrete() {
    CConcreteAttribute concrete;
    concrete.m_vecCoeff = {CurveGoldenRow(1000, 0.6, "梁@5"), CurveGoldenRow(2000, 0.7, "")};
    return concrete;
}

CVND_ShearConnector CurveGoldenConnector() {
    CVND_ShearConnector connector;
    connector.m_dStartPos = 101.5;
    connector.m_dEndPos = 9101.5;
    connector.m_dCount = 61;
    connector.m_dSpacing = 150;
    connector.m_dValue1 = 102.5;
    connector.m_nType = 1;
    connector.m_dPlateStrength = 103.5;
    connector.m_dValue2 = 104.5;
    connector.m_dValue3 = 105.5;
    connector.m_dBarStrength = 106.5;
    connector.m_strName = "开孔板";
    connector.m_nItem = 107;
    connector.m_dValue4 = 108.5;
    return connector;
}

CVND_TransRibsLay CurveGoldenStiffeners() {
    CVND_TransRibsLay stiffeners;
    stiffeners.m_strMasterPlate = "底板";
    stiffeners.m_vecRibLay.resize(2);
    stiffeners.m_vecRibLay[0].m_strRibName = "板肋";
    stiffeners.m_vecRibLay[0].m_nSide = 1;
    stiffeners.m_vecRibLay[1].m_strRibName = "T肋";
    stiffeners.m_vecRibLay[1].m_bForward = 0;
    stiffeners.m_bDiaphragm = 1;
    stiffeners.m_bDoubleSide = 1;
    return stiffeners;
}

std::unique_ptr<CVND_Rib> CurveGoldenRib() {
    auto rib = std::make_unique<CVND_PlateRib>();
    rib->m_strName = "板肋";
    rib->m_hs.SetValue(160);
    rib->m_ts.SetValue(12);
    return rib;
}

// Every stored member a value of its own, and each list as long as its
// position in the archive, so that two members changing places shows.
CVND_CurveCompGeneral CurveGoldenSettings() {
    CVND_CurveCompGeneral s;
    s.m_strForceType = "受弯构件";
    s.m_strHNTConstructType = "现浇";
    s.m_strCheckType = "部分预应力A类构件";
    s.m_dCalcLength = 12500.5;
    s.m_dCalcLength_Y = 8000.5;
    s.m_dWeightFactor = 1.04;
    s.m_bVerticalSect = 2;
    s.m_fBeta = 0.5;
    s.m_nBetaType = 3;
    s.m_dLoadAge = 7.5;
    s.m_dShrinkAge = 5.5;
    s.m_bShearArea = 4;
    s.m_bN = 5;
    s.m_bMx = 6;
    s.m_bMy = 7;
    s.m_CheckMethod = 3;
    s.m_nSwitch1 = 8;
    s.m_nWarpingShear = 9;
    s.m_dSpare1 = 16.5;
    s.m_strSpare = "备用";
    s.m_vecBendingMomentInfluCoeff = {CurveGoldenRow(0, 0.95, "梁@1")};
    s.m_vecPrestressIncCoeff = {CurveGoldenRow(0, 0.85, ""), CurveGoldenRow(3000, 0.8, "")};
    s.m_vecStabilityCoeff3 = {CurveGoldenRow(0, 1.3, "")};
    s.m_vecStabilityCoeff4 = {CurveGoldenRow(0, 1.4, ""), CurveGoldenRow(4000, 1.45, "")};
    s.m_vecStabilityCoeff5 = {CurveGoldenRow(5000, 1.5, "梁@5")};
    s.m_vecStabilityCoeff6 = {CurveGoldenRow(6000, 1.6, "")};
    s.m_vecCrackScope = {CurveGoldenScope()};
    s.m_dTopFlangeCoeff = 1.2;
    s.m_dBottomFlangeCoeff = 1.05;
    s.m_dStirrupCoverTop = 40.5;
    s.m_vecRib.push_back(CurveGoldenRib());
    s.m_vecTransRibsLay = {CurveGoldenStiffeners()};
    s.m_dSpare2 = 0.75;
    s.m_dSpare3 = 3.5;
    s.m_dSpare4 = 4.5;
    s.m_dSpare5 = 5.5;
    s.m_nBendPlate = 10;
    s.m_strElementType = "桁架";
    s.m_bMz = 11;
    s.m_nStrengthCheckMode = 2;
    s.m_vecShearConnector = {CurveGoldenConnector()};
    s.m_nWarping = 12;
    s.m_bStartShearTransfer = 13;
    s.m_bEndShearTransfer = 14;
    s.m_dStartShearTransferLength = 1200.5;
    s.m_dEndShearTransferLength = 900.5;
    s.m_vecCrossCut = {CurveGoldenCut()};
    s.m_MasonryAttribute = CurveGoldenMasonry();
    s.m_ConcreteAttribute = CurveGoldenConcrete();
    s.m_strCompTemplate = "空间梁";
    s.m_nTemplateInt1 = 15;
    s.m_nTemplateInt2 = 16;
    s.m_nTemplateInt3 = 17;
    s.m_nTemplateInt4 = 18;
    s.m_nExclude = 19;
    s.m_nNoCheckStress = 20;
    s.m_nMirror = 21;
    s.m_vecStabilityCoeff1 = {CurveGoldenRow(1000, 0.8, "梁@1")};
    s.m_vecStabilityCoeff2 = {CurveGoldenRow(2000, 0.7, ""), CurveGoldenRow(2500, 0.75, "")};
    s.m_vecStabilityCoeff7 = {CurveGoldenRow(0, 5000, "")};
    s.m_vecStabilityCoeff8 = {CurveGoldenRow(0, 6000, ""), CurveGoldenRow(8000, 6500, "")};
    s.m_vecShearCoeff = {CurveGoldenRow(0, 1.1, "梁@2")};
    s.m_dStirrupCoverBottom = 45.5;
    s.m_dStirrupCoverLeft = 50.5;
    s.m_dStirrupCoverRight = 55.5;
    // Neither is stored; the hoop ratios are compared only.
    s.m_vecVolumeHoopingRate = {CurveGoldenRow(0, 0.02, "")};
    s.m_nTemplateInt = 22;
    return s;
}

template <class Record>
Bytes CurveGoldenStore(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

Bytes CurveGoldenWithVersion(Bytes bytes, int version) {
    std::memcpy(bytes.data(), &version, sizeof version);
    return bytes;
}

// The record reads the newest bytes marked as an older version (it stops
// after that version's last item), and stores what it read in the newest
// version: the bytes kept under name.
template <class Record>
void ExpectOlderReadGolden(const std::string& name, const Bytes& newest, int version) {
    SCOPED_TRACE(name);
    Record reader;
    LoadBytes(CurveGoldenWithVersion(newest, version), [&](CArchive& ar) { reader.Serialize(ar); });
    ExpectGoldenBytes(name, CurveGoldenStore(reader));
}

TEST(CurveRecordsGolden, SmallRecordsAsWrittenBefore) {
    CVND_Scope scope = CurveGoldenScope();
    ExpectArchiveGolden("curverecords/scope.archive", scope);
    ExpectJsonGolden("curverecords/scope.json", scope);
    CCrossCut cut = CurveGoldenCut();
    ExpectArchiveGolden("curverecords/crosscut.archive", cut);
    ExpectJsonGolden("curverecords/crosscut.json", cut);
    CMasonryAttribute masonry = CurveGoldenMasonry();
    ExpectArchiveGolden("curverecords/masonry.archive", masonry);
    ExpectJsonGolden("curverecords/masonry.json", masonry);
    CConcreteAttribute concrete = CurveGoldenConcrete();
    ExpectArchiveGolden("curverecords/concrete.archive", concrete);
    ExpectJsonGolden("curverecords/concrete.json", concrete);
    CVND_ShearConnector connector = CurveGoldenConnector();
    ExpectArchiveGolden("curverecords/connector.archive", connector);
    ExpectJsonGolden("curverecords/connector.json", connector);
    CVND_TransRibsLay stiffeners = CurveGoldenStiffeners();
    ExpectArchiveGolden("curverecords/stiffeners.archive", stiffeners);
    ExpectJsonGolden("curverecords/stiffeners.json", stiffeners);
}

TEST(CurveRecordsGolden, OlderSmallRecordsReadAsBefore) {
    CVND_ShearConnector connector = CurveGoldenConnector();
    const Bytes connectorBytes = CurveGoldenStore(connector);
    ExpectOlderReadGolden<CVND_ShearConnector>("curverecords/connector-v1-read.archive", connectorBytes, 1);
    ExpectOlderReadGolden<CVND_ShearConnector>("curverecords/connector-v2-read.archive", connectorBytes, 2);
    CVND_TransRibsLay stiffeners = CurveGoldenStiffeners();
    ExpectOlderReadGolden<CVND_TransRibsLay>("curverecords/stiffeners-v1-read.archive",
                                             CurveGoldenStore(stiffeners), 1);
}

TEST(CurveRecordsGolden, SettingsAsWrittenBefore) {
    CVND_CurveCompGeneral settings = CurveGoldenSettings();
    ExpectArchiveGolden("curverecords/settings.archive", settings);
    ExpectJsonGolden("curverecords/settings.json", settings);
    if (golden_files::Writing()) return;
    CVND_CurveCompGeneral back;
    EXPECT_EQ(LoadBytes(golden_files::Golden("curverecords/settings.archive"),
                        [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    stored_forms::ExpectSameJsonForm(settings, back);
}

// Each older version ends after its last item; before version 5 the top
// cover stood for all four sides.
TEST(CurveRecordsGolden, OlderSettingsReadAsBefore) {
    CVND_CurveCompGeneral settings = CurveGoldenSettings();
    const Bytes newest = CurveGoldenStore(settings);
    for (int version = 1; version <= 4; ++version) {
        ExpectOlderReadGolden<CVND_CurveCompGeneral>(
            "curverecords/settings-v" + std::to_string(version) + "-read.archive", newest, version);
    }
}

// A copy, a copy-construction and an assignment store what the settings
// they came from store; the hoop ratios and the template integer stay as
// the target held them.
TEST(CurveRecordsGolden, CopiesStoreWhatTheirSourceStores) {
    const CVND_CurveCompGeneral settings = CurveGoldenSettings();
    CVND_CurveCompGeneral copied;
    copied.m_vecVolumeHoopingRate = {CurveGoldenRow(0, 0.03, "")};
    copied.m_nTemplateInt = 23;
    copied.Copy(settings);
    stored_forms::ExpectSameStoredForms(settings, copied);
    ASSERT_EQ(copied.m_vecRib.size(), 1u);
    EXPECT_NE(copied.m_vecRib[0].get(), settings.m_vecRib[0].get());
    EXPECT_EQ(copied.m_vecVolumeHoopingRate.at(0).m_dValue, 0.03);
    EXPECT_EQ(copied.m_nTemplateInt, 23);
    const CVND_CurveCompGeneral constructed(settings);
    stored_forms::ExpectSameStoredForms(settings, constructed);
    EXPECT_TRUE(constructed.m_vecVolumeHoopingRate.empty());
}

VnCompNodeData CurveGoldenNodeRow(const char* position, double millimetres, const char* feature) {
    VnCompNodeData row;
    row.m_strPos = position;
    row.m_dPos = millimetres;
    row.m_sFeatureName = feature;
    return row;
}

// A girder of 20 m along a two-point control line, with one section, mesh
// settings, two definition rows and the rows computed from them.
class CurveGoldenGirder : public CVND_CurveComponent {
public:
    CurveGoldenGirder() {
        m_strName = "主梁";
        m_CtrlLine.m_strName = "路线1";
        m_CtrlLine.m_Curve.m_strCurveType = "points";
        m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(20000, 500, 0)});
        m_General = CurveGoldenSettings();
        CVND_CompSectionItem section;
        section.m_SectName = "箱梁";
        section.m_StartPos.m_strExpression = "ZD1";
        section.m_EndPos.m_strExpression = "ZD2";
        section.m_dEndPos = 20000;
        m_vecCompSection.push_back(section);
        m_MeshInfo.m_nNum = 4;
        m_MeshInfo.m_dEqualLen = 2.5;
        m_MeshInfo.m_Mode = 1;
        m_LengthType = COMP_LENGTH_CONTROL_LINE;
        m_vecCompNodeDataDefine = {CurveGoldenNodeRow("0", 0, "ZD1"), CurveGoldenNodeRow("20", 20000, "ZD2")};
        m_vecCompNodeData = {CurveGoldenNodeRow("0", 0, "ZD1"), CurveGoldenNodeRow("10", 10000, ""),
                             CurveGoldenNodeRow("20", 20000, "ZD2")};
    }
};

// The curve stores its segment lengths, which reading drops to refill them
// on demand: the girder's forms are kept as a component that read it once
// stores them, which reading and storing again keeps byte for byte.
TEST(CurveRecordsGolden, ComponentAsWrittenBefore) {
    CurveGoldenGirder girder;
    const Bytes design = StoreBytes([&](CArchive& ar) { girder.Serialize(ar); });
    const Bytes cache = StoreBytes([&](CArchive& ar) { girder.SerializeCacheData(ar); });
    CVND_CurveComponent settled;
    EXPECT_EQ(LoadBytes(design, [&](CArchive& ar) { settled.Serialize(ar); }), 0u);
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { settled.SerializeCacheData(ar); }), 0u);
    ExpectArchiveGolden("curverecords/component.archive", settled);
    ExpectArchiveGolden<CVND_CurveComponent>(
        "curverecords/component-cache.archive", settled,
        [](CVND_CurveComponent& component, CArchive& ar) { component.SerializeCacheData(ar); });
    ExpectJsonGolden<CVND_CurveComponent>("curverecords/component.json", girder);
    stored_forms::ExpectSameJsonForm<CVND_CurveComponent>(girder, settled);
}

}  // namespace
