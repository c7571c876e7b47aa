// The seismic settings of an earthquake stage: their older stored layouts,
// their JSON forms, the spectrum cases and the time points of a history.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/loads/earthquake/CVND_EarthQuakeProperty.h"
#include "modelkeeper/loads/earthquake/CVND_EarthQuakeRecords.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/models/SeismicGirder.h"

namespace {

// The first members of a general record, through m_vecAuxNames, as every
// layout stores them.
void StoreGeneralHead(CArchive& ar, int version) {
    ar << version << 1 << 20 << 0.7 << 0.5 << 1;
    ar << 0;  // no dynamic-analysis sets
    ar << 1 << 0.04 << 2 << CString("S1") << 1.5;
    ar << 1 << CString("k") << 0.25;  // one host pair
    ar << 0;                          // no host names
}

std::vector<int> SpectrumKinds(const VND_SpectrumCase& spectrum) {
    std::vector<VND_Spectrum> list;
    spectrum.ToList(list);
    std::vector<int> kinds;
    for (const VND_Spectrum& kind : list) kinds.push_back(kind.m_nDirection);
    return kinds;
}

}  // namespace

TEST(EarthQuakeGeneral, AnOlderLayoutKeepsTheDefaultsOfWhatItLacks) {
    CVND_EarthQuakeGeneral general;
    const Bytes v2 = StoreBytes([](CArchive& ar) {
        StoreGeneralHead(ar, 2);
        ar << CString("附注");
    });
    EXPECT_EQ(LoadBytes(v2, [&](CArchive& ar) { general.Serialize(ar); }), 0u);
    EXPECT_EQ(general.m_nModeNum, 20);
    EXPECT_EQ(general.m_sReferStage, CString("S1"));
    ASSERT_EQ(general.m_vecAuxFactorPairs.size(), 1u);
    EXPECT_EQ(general.m_vecAuxFactorPairs[0].second, 0.25);
    EXPECT_EQ(general.m_sAuxText, CString("附注"));
    EXPECT_EQ(general.m_bConstAxialForce, 0);
    EXPECT_TRUE(general.m_vecAuxFactorPairs2.empty());
    EXPECT_EQ(general.m_nCheckOption, 0);

    general.m_bConstAxialForce = 1;
    general.m_vecAuxFactorPairs2 = {{"x", 2.0}};
    general.m_nCheckOption = 2;
    CVND_EarthQuakeGeneral back =
        ArchiveRoundTrip<CVND_EarthQuakeGeneral>(general, [](CVND_EarthQuakeGeneral& g, CArchive& ar) { g.Serialize(ar); });
    EXPECT_EQ(back.m_vecAuxFactorPairs2, general.m_vecAuxFactorPairs2);
    EXPECT_EQ(back.m_nCheckOption, 2);
    EXPECT_EQ(back.m_bConstAxialForce, 1);
}

TEST(EarthQuakeGeneral, ReadingJsonKeepsTheHostMembers) {
    CVND_EarthQuakeGeneral general;
    general.m_nModeNum = 12;
    general.m_sReferStage = "成桥";
    Json::Value value;
    general.ToJsonValue(value);
    EXPECT_TRUE(value["m_sDynAnalysisCheck"].isNull());
    CVND_EarthQuakeGeneral other;
    other.m_dAuxFactor = 7.0;
    other.m_vecAuxNames = {"a"};
    other.m_nCheckOption = 1;
    other.FromJsonValue(value);
    EXPECT_EQ(other.m_nModeNum, 12);
    EXPECT_EQ(other.m_sReferStage, CString("成桥"));
    EXPECT_EQ(other.m_dAuxFactor, 7.0);
    EXPECT_EQ(other.m_vecAuxNames, std::vector<CString>{"a"});
    EXPECT_EQ(other.m_nCheckOption, 1);
}

// A stage file that leaves its settings out gets a new stage's, never 0:
// a reduction factor of 0 would zero the checked members' seismic forces,
// a mode count of 0 leave the stage without modes.
TEST(EarthQuakeGeneral, KeysLeftOutOfTheJsonKeepANewStagesSettings) {
    const CVND_EarthQuakeGeneral fresh;
    CVND_EarthQuakeGeneral read;
    read.FromJsonValue(Json::Value(Json::objectValue));
    EXPECT_EQ(read.m_nModeNum, 50);
    EXPECT_EQ(read.m_dSpectReduFactor, 0.8);
    EXPECT_EQ(read.m_dInterForceReduFactor, 0.667);
    EXPECT_EQ(read.m_dDampRatio, 0.05);
    EXPECT_EQ(read.m_eNormSectCheck, 1);
    stored_forms::ExpectSameStoredForms(fresh, read);
}

TEST(EarthQuakeResponseSpectrum, TheDirectionsAndCaseValuesGiveTheSpectrumCases) {
    CVND_EarthQuakeResponseSpectrum spectrum;
    struct Case {
        std::vector<CString> directions;
        std::vector<double> values;
        int x, y, z;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {{"2", "x"}, {0.5}, 1, 0, 1, {0, 2}},
        {{"0", "2"}, {0.7, 1.0}, 1, 0, 1, {0, 2}},
        {{"1", "1"}, {0.3}, 0, 1, 0, {1}},
        {{"7"}, {0.3}, 0, 0, 0, {}},
    };
    for (const Case& test : cases) {
        spectrum.m_eEqDir = test.directions;
        spectrum.m_vecCaseValue = test.values;
        std::vector<VND_SpectrumCase> out(3);
        spectrum.GetSpectrums(out);
        ASSERT_EQ(out.size(), test.values.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].m_bX, test.x);
            EXPECT_EQ(out[i].m_bY, test.y);
            EXPECT_EQ(out[i].m_bZ, test.z);
            EXPECT_EQ(out[i].m_dValue, test.values[i]);
            EXPECT_EQ(out[i].m_nIndex, static_cast<int>(i) + 1);
            EXPECT_EQ(SpectrumKinds(out[i]), test.kinds);
            EXPECT_EQ(out[i].IsValid(), !test.kinds.empty());
        }
    }
    std::vector<VND_Spectrum> kinds;
    spectrum.m_eEqDir = {"1", "abc", "2"};
    spectrum.GetSpectrums(kinds);
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[1].m_nDirection, 0);
    EXPECT_EQ(spectrum.GetDirectionCombFactor(), 0.3);
}

TEST(EarthQuakeResponseSpectrum, TheFirstLayoutHasNoCasesAndEachLaterOneAddsItsMembers) {
    CVND_EarthQuakeResponseSpectrum spectrum;
    spectrum.m_eEqDir = {"0", "2"};
    spectrum.m_vecCaseValue = {0.7, 1.0};
    spectrum.m_mapAuxValue = {{"a", 1.0}, {"b", 2.0}};
    spectrum.m_vecAuxRecord = {{3.5, "r", 9}};
    spectrum.m_sAuxText = "补1";
    spectrum.m_nAuxOption = 4;
    spectrum.m_HorSpectrumFunc.m_left_param = {{"Ci", "1.3"}};
    spectrum.m_HorSpectrumFunc.m_HorSpectrumPoint = {{0.1, 0.45}};
    const CVND_EarthQuakeResponseSpectrum back = ArchiveRoundTrip<CVND_EarthQuakeResponseSpectrum>(
        spectrum, [](CVND_EarthQuakeResponseSpectrum& s, CArchive& ar) { s.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(spectrum);
    EXPECT_EQ(back.m_mapAuxValue, spectrum.m_mapAuxValue);
    ASSERT_EQ(back.m_vecAuxRecord.size(), 1u);
    EXPECT_EQ(back.m_vecAuxRecord[0].m_nID, 9);
    EXPECT_EQ(back.m_sAuxText, CString("补1"));
    EXPECT_EQ(back.m_nAuxOption, 4);

    // Version 1 ends after the combination members.
    const Bytes first = StoreBytes([&](CArchive& ar) {
        ar << 1;
        spectrum.m_HorSpectrumFunc.Serialize(ar);
        spectrum.m_VerSpectrumFunc.Serialize(ar);
        ar << 0.0 << 2 << CString("0") << CString("2") << 0 << 0 << 0;
    });
    CVND_EarthQuakeResponseSpectrum old;
    old.m_mapAuxValue = {{"z", 1.0}};
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    std::vector<VND_SpectrumCase> cases;
    old.GetSpectrums(cases);
    EXPECT_TRUE(cases.empty());
    EXPECT_TRUE(old.m_mapAuxValue.empty());
    EXPECT_EQ(old.m_HorSpectrumFunc.m_left_param, spectrum.m_HorSpectrumFunc.m_left_param);
}

TEST(EarthQuakeResponseSpectrum, AFunctionKeepsItsParametersAndPointsThroughJson) {
    CVND_EarthQuakeResponseSpectrumFunc function;
    function.m_bCustom = 1;
    function.m_eRespSpecType = "JTG";
    function.m_left_param = {{"Ci", "1.3"}, {"Cs", "1.0"}};
    function.m_HorSpectrumPoint = {{0.1, 0.45}, {1.0, 0.2}};
    Json::Value value;
    function.ToJsonValue(value);
    EXPECT_EQ(value["m_left_param"][1]["first"].asString(), "Cs");
    EXPECT_EQ(value["m_HorSpectrumPoint"][1]["m_dvalue"].asDouble(), 0.2);
    CVND_EarthQuakeResponseSpectrumFunc back;
    back.m_left_param = {{"old", "x"}};
    back.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));
    back.m_HorSpectrumPoint[0].m_dvalue += 1e-7;
    EXPECT_TRUE(back.IsDataSame(function));
    back.m_HorSpectrumPoint[0].m_dvalue += 1e-5;
    EXPECT_FALSE(back.IsDataSame(function));
}

// A stage written as JSON and read back had lost its spectrum's angles and
// its time histories' angle lists: a stage of spectrum cases at 0° and 90°
// came back with none, a history of three angles with the single angle of
// m_dLongEqAngle. A document written before the keys leaves the lists.
TEST(EarthQuakeResponseSpectrum, TheCaseValuesAndTheHistoryAnglesGoThroughJson) {
    CVND_EarthQuakeResponseSpectrum spectrum;
    spectrum.m_eEqDir = {"0"};
    spectrum.m_vecCaseValue = {0.0, 90.0};
    CVND_EarthQuakeTimeHistory history;
    history.m_sLoadCase = "TH1";
    history.m_vecAuxValues = {0.0, 45.5, 90.0};
    Json::Value spectrumDocument = stored_forms::JsonOf(spectrum);
    Json::Value historyDocument = stored_forms::JsonOf(history);

    CVND_EarthQuakeResponseSpectrum spectrumBack;
    spectrumBack.FromJsonValue(spectrumDocument);
    EXPECT_EQ(spectrumBack.m_vecCaseValue, spectrum.m_vecCaseValue);
    CVND_EarthQuakeTimeHistory historyBack;
    historyBack.FromJsonValue(historyDocument);
    EXPECT_EQ(historyBack.m_vecAuxValues, history.m_vecAuxValues);

    spectrumDocument.removeMember("m_vecCaseValue");
    historyDocument.removeMember("m_vecAuxValues");
    CVND_EarthQuakeResponseSpectrum spectrumKept;
    spectrumKept.m_vecCaseValue = {30.0};
    spectrumKept.FromJsonValue(spectrumDocument);
    EXPECT_EQ(spectrumKept.m_vecCaseValue, std::vector<double>{30.0});
    CVND_EarthQuakeTimeHistory historyKept;
    historyKept.m_vecAuxValues = {60.0};
    historyKept.FromJsonValue(historyDocument);
    EXPECT_EQ(historyKept.m_vecAuxValues, std::vector<double>{60.0});
}

TEST(EarthQuakeTimeHistory, TheTimePointsCountTheWholeStepsAndTheStart) {
    struct Case {
        double total;
        double step;
        int ticks;
    };
    for (const Case& test : {Case{10, 0.02, 501}, Case{0.3, 0.1, 4}, Case{10, 0, 1}, Case{1, 0.3, 4}, Case{0, 0.1, 1}}) {
        CVND_EarthQuakeTimeHistory history;
        history.m_dTotalTime = test.total;
        history.m_dAnalysisStepTime = test.step;
        EXPECT_EQ(history.GetTimeTickCount(), test.ticks) << test.total << " / " << test.step;
    }
}

TEST(EarthQuakeTimeHistory, TheFirstLayoutEndsAfterTheHostValue) {
    CVND_EarthQuakeTimeHistory history;
    history.m_sLoadCase = "TH1";
    history.m_Longitudinal = "A";
    history.m_Ksi = {0.05, 0.05};
    history.m_nAuxOption = 3;
    history.m_vecAuxValues = {0.0, 90.0};
    const CVND_EarthQuakeTimeHistory back = ArchiveRoundTrip<CVND_EarthQuakeTimeHistory>(
        history, [](CVND_EarthQuakeTimeHistory& h, CArchive& ar) { h.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(history);
    EXPECT_EQ(back.m_nAuxOption, 3);

    Bytes bytes = StoreBytes([&](CArchive& ar) { history.Serialize(ar); });
    bytes.resize(bytes.size() - (4 + 2 * 8));
    bytes[0] = 1;
    CVND_EarthQuakeTimeHistory old;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nAuxOption, 3);
    EXPECT_TRUE(old.m_vecAuxValues.empty());
    EXPECT_EQ(old.m_Ksi, history.m_Ksi);
}

TEST(EarthQuakeProperty, TheMemberListsGiveEachElementOnceInIdOrder) {
    SeismicGirder girder("墩", {0, 1000, 2000, 3000});
    CVND_EarthQuakeProperty property;
    CVND_ConstructSet upper;
    upper.SetExpression("墩", "", "2-3", 0);
    CVND_ConstructSet lower;
    lower.SetExpression("墩", "", "1-2", 0);
    property.m_sDuctile = {upper, lower};
    std::vector<CVNF_Element*> elements;
    ASSERT_TRUE(property.GetElementList(*girder.m_pStage, true, elements));
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0]->GetFemID(), 101u);
    EXPECT_EQ(elements[1]->GetFemID(), 102u);
    EXPECT_EQ(elements[2]->GetFemID(), 103u);
    EXPECT_FALSE(property.GetElementList(*girder.m_pStage, false, elements));
    EXPECT_TRUE(elements.empty());

    const CVND_EarthQuakeProperty back = ArchiveRoundTrip<CVND_EarthQuakeProperty>(
        property, [](CVND_EarthQuakeProperty& p, CArchive& ar) { p.Serialize(ar); });
    ASSERT_EQ(back.m_sDuctile.size(), 2u);
    stored_forms::ExpectSameStoredForms(lower, back.m_sDuctile[1]);
}
