// The stored forms of a section template and of a section instance, against
// the files written by the code before their fields were tables: the
// archive and the JSON document of each, what the readers make of every
// older version they branch on, and copies that store what their source
// stores.
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "support/bytes/GoldenFiles.h"
#include "support/sections/SectionInstFixture.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectGoldenBytes;
using golden_files::ExpectJsonGolden;

std::unique_ptr<CVND_SubSection> SectionGoldenPart(const char* name, double area) {
    auto part = std::make_unique<CVND_SubSection>();
    part->m_strName = name;
    part->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    part->m_fArea = area;
    return part;
}

std::unique_ptr<CVND_Rib> SectionGoldenRib(const char* name, double height) {
    auto rib = std::make_unique<CVND_PlateRib>();
    rib->m_strName = name;
    rib->m_hs.SetValue(height);
    rib->m_ts.SetValue(CString("T1"));
    return rib;
}

// Every stored member of the template a value of its own; each list a
// record named after it, so that two members changing places shows.
CVND_Section SectionGoldenTemplate() {
    CVND_Section s;
    s.m_VarList = {CVND_SectVariable("B", 401.5)};
    s.m_VarList[0].m_Values.resize(1);
    s.m_VarList[0].m_Values[0].m_strPos = "L/2";
    s.m_VarList[0].m_Values[0].m_dValue = 402.5;
    s.m_PosVarList = {CVND_SectPosVariable("L1", 12.5), CVND_SectPosVariable("L2", 13.5)};
    s.m_vecSubSection.push_back(SectionGoldenPart("顶板", 1.5));
    s.m_vecSubSection.push_back(SectionGoldenPart("腹板", 2.5));
    s.m_Basic.SetName("箱梁");
    s.m_Basic.m_X.SetValue(CString("B/2"));
    s.m_Basic.m_Y.SetValue(101.5);
    s.m_vecSeat.resize(1);
    s.m_vecSeat[0].m_Name = "支座";
    s.m_vecSeat[0].set_id(5);
    s.m_vecAnchorPoint.resize(1);
    s.m_vecAnchorPoint[0].m_Identi = "锚点";
    s.m_vecSteelReferPoint.resize(1);
    s.m_vecSteelReferPoint[0].m_Name = "参考点";
    s.m_vecStressPoint.resize(1);
    s.m_vecStressPoint[0].m_strName = "应力点";
    s.m_vecValidWidth.resize(1);
    s.m_vecValidWidth[0].m_strName = "有效宽度";
    s.m_vecSubSectionInstall = {CVND_SubSectionInstall("顶板", 2, 1)};
    s.m_Script.m_vecScript = {"a = 1", "b = 2"};
    s.m_Script.m_mapText = {{"文本", "值"}};
    s.m_Script.m_mapValue = {{"数", 3.5}};
    s.m_Script.m_mapGroup["组"] = {{"键", "值"}};
    s.m_vecRib.push_back(SectionGoldenRib("板肋", 160));
    s.m_Torsion.m_nType = 1;
    s.m_Torsion.m_Height.SetValue(103.5);
    s.m_vecObliqueSteelPlate.resize(1);
    s.m_vecObliqueSteelPlate[0].m_strName = "斜截面钢板";
    s.m_vecFiberCloth.resize(1);
    s.m_vecFiberCloth[0].m_strName = "纤维布";
    s.m_vecPastedSection.resize(1);
    s.m_vecPastedSection[0].m_strName = "粘贴钢板";
    s.m_vecIsotherm.resize(1);
    s.m_vecIsotherm[0].m_strName = "等温线";
    s.m_vecIsotherm[0].m_strHeatName = "升温1";
    s.m_vecCorrugatedSteelWeb.resize(1);
    s.m_vecCorrugatedSteelWeb[0].m_strName = "波形腹板";
    s.m_bCorrugatedWebSection = true;
    s.m_vecConsPoint.resize(1);
    s.m_vecConsPoint[0].m_strName = "施工缝";
    s.m_mapProperty = {{"面积A", "12.5"}, {"形心Ox", "0.1"}};
    s.m_mapIdTexts[3] = {{"a", "b"}};
    s.m_mapIdTexts[4] = {{"c", "d"}, {"e", "f"}};
    s.m_mapNameTexts["n"] = {{"g", "h"}};
    s.m_nSectionKind = -999;
    s.set_id(42);
    return s;
}

// A reader whose members the older versions do not store hold values of
// their own, which they keep.
CVND_Section SectionGoldenKeptTemplate() {
    CVND_Section s;
    s.m_vecIsotherm.resize(1);
    s.m_vecIsotherm[0].m_strName = "保留";
    s.m_vecPastedSection.resize(1);
    s.m_vecPastedSection[0].m_strName = "保留";
    s.m_vecCorrugatedSteelWeb.resize(1);
    s.m_vecCorrugatedSteelWeb[0].m_strName = "保留";
    s.m_bCorrugatedWebSection = true;
    s.m_vecConsPoint.resize(1);
    s.m_vecConsPoint[0].m_strName = "保留";
    s.m_mapIdTexts[9] = {{"保留", "1"}};
    s.m_mapNameTexts["保留"] = {{"保留", "2"}};
    return s;
}

// The instance of the fixture, with its kept rectangle and a mesh.
void SectionGoldenInstance(CVND_SectionInst& instance) {
    section_inst_fixture::FillInstance(instance);
    instance.SetKeptRect(CVnRect2D(-100, 0, 100, 120));
    instance.m_Mesh.m_nMeshKind = 2;
    instance.m_Mesh.m_vecNode = {{1, -100, 0}, {2, 100, 0}, {3, 0, 120}};
    instance.m_Mesh.m_vecTriangle = {{1, 1, 2, 3, 1.0, 1}};
}

void SectionGoldenKeptInstance(CVND_SectionInst& instance) {
    instance.m_vecIsotherm.resize(1);
    instance.m_vecIsotherm[0].m_strName = "保留";
    instance.m_vecPastedSection.resize(1);
    instance.m_vecPastedSection[0].m_strName = "保留";
    instance.set_shape(2);
    instance.m_vecCorrugatedWeb.resize(1);
    instance.m_vecCorrugatedWeb[0].m_strName = "保留";
    instance.m_bCorrugatedWebSection = true;
    instance.m_vecConsPoint.resize(1);
    instance.m_vecConsPoint[0].m_strName = "保留";
    instance.set_midas_params(11, 12, 13, 14, 15, 16, 17);
    instance.set_total_cross_section(section_inst_fixture::RectPart("保留", 0, 1, 2, 3, 1));
    instance.mutable_cross_section_sums().push_back(section_inst_fixture::RectPart("保留", 0, 1, 2, 3, 1));
    instance.mutable_construct_stage_sectional_properties().resize(1);
    instance.mutable_construct_stage_sectional_properties()[0].m_fArea = 99;
    instance.set_xstart(99);
}

template <class Record>
Bytes SectionGoldenStore(Record& record) {
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

Bytes SectionGoldenWithVersion(Bytes bytes, int version) {
    std::memcpy(bytes.data(), &version, sizeof version);
    return bytes;
}

// The first version held the user-given properties as numbers, in the
// place of the texts: the bytes of a record without them, with that
// version and a count and numbers where the empty map's count stood (the
// offset where the stores with and without them part). The version ends
// after the section kind; what follows is left unread.
Bytes SectionGoldenVersionOne(const Bytes& withProperties, const Bytes& withoutProperties) {
    std::size_t at = 0;
    while (withProperties[at] == withoutProperties[at]) ++at;
    const Bytes numbers = ByteBuilder().Int32(2).Text("面积A").F64(12.5).Text("形心Oy").F64(1.0 / 3);
    return SectionGoldenWithVersion(withoutProperties.substr(0, at) + numbers + withoutProperties.substr(at + 4), 1);
}

TEST(SectionTemplateGolden, TemplateAsWrittenBefore) {
    CVND_Section section = SectionGoldenTemplate();
    ExpectArchiveGolden("sectiontemplate/template.archive", section);
    ExpectJsonGolden("sectiontemplate/template.json", section);
    ExpectJsonGolden("sectiontemplate/template-empty.json", CVND_Section());
    if (golden_files::Writing()) return;
    CVND_Section back;
    EXPECT_EQ(LoadBytes(golden_files::Golden("sectiontemplate/template.archive"),
                        [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    stored_forms::ExpectSameJsonForm(section, back);
}

// Each older version ends after its last item and leaves the later members
// as the reader held them; the first held its properties as numbers.
TEST(SectionTemplateGolden, OlderTemplatesReadAsBefore) {
    CVND_Section section = SectionGoldenTemplate();
    const Bytes newest = SectionGoldenStore(section);
    CVND_Section plain = SectionGoldenTemplate();
    plain.m_mapProperty.clear();
    const Bytes versionOne = SectionGoldenVersionOne(newest, SectionGoldenStore(plain));
    for (int version = 1; version <= 8; ++version) {
        const std::string name = "sectiontemplate/template-v" + std::to_string(version) + "-read.archive";
        SCOPED_TRACE(name);
        CVND_Section reader = SectionGoldenKeptTemplate();
        LoadBytes(version == 1 ? versionOne : SectionGoldenWithVersion(newest, version),
                  [&](CArchive& ar) { reader.Serialize(ar); });
        ExpectGoldenBytes(name, SectionGoldenStore(reader));
    }
}

TEST(SectionTemplateGolden, CopiesStoreWhatTheirSourceStores) {
    const CVND_Section section = SectionGoldenTemplate();
    CVND_Section copied = SectionGoldenKeptTemplate();
    copied.Copy(section);
    stored_forms::ExpectSameStoredForms(section, copied);
    EXPECT_NE(copied.m_vecSubSection[0].get(), section.m_vecSubSection[0].get());
    EXPECT_NE(copied.m_vecRib[0].get(), section.m_vecRib[0].get());
    std::unique_ptr<CVND_Section> clone(section.Clone());
    stored_forms::ExpectSameStoredForms(section, *clone);
}

TEST(SectionInstanceGolden, InstanceAsWrittenBefore) {
    CVND_SectionInst instance;
    SectionGoldenInstance(instance);
    ExpectArchiveGolden("sectiontemplate/instance.archive", instance);
    ExpectJsonGolden("sectiontemplate/instance.json", instance);
    ExpectJsonGolden("sectiontemplate/instance-empty.json", CVND_SectionInst());
    if (golden_files::Writing()) return;
    CVND_SectionInst back;
    EXPECT_EQ(LoadBytes(golden_files::Golden("sectiontemplate/instance.archive"),
                        [&](CArchive& ar) { back.Serialize(ar); }),
              0u);
    stored_forms::ExpectSameJsonForm(instance, back);
    EXPECT_EQ(back.GetSubSection(1)->GetSectionInst(), &back);
}

TEST(SectionInstanceGolden, OlderInstancesReadAsBefore) {
    CVND_SectionInst instance;
    SectionGoldenInstance(instance);
    const Bytes newest = SectionGoldenStore(instance);
    instance.m_mapUserProperty.clear();
    const Bytes versionOne = SectionGoldenVersionOne(newest, SectionGoldenStore(instance));
    for (int version = 1; version <= 12; ++version) {
        const std::string name = "sectiontemplate/instance-v" + std::to_string(version) + "-read.archive";
        SCOPED_TRACE(name);
        CVND_SectionInst reader;
        SectionGoldenKeptInstance(reader);
        LoadBytes(version == 1 ? versionOne : SectionGoldenWithVersion(newest, version),
                  [&](CArchive& ar) { reader.Serialize(ar); });
        ExpectGoldenBytes(name, SectionGoldenStore(reader));
    }
}

// A copy stores what its source stores, owned objects cloned and linked to
// the copy.
TEST(SectionInstanceGolden, CopiesStoreWhatTheirSourceStores) {
    CVND_SectionInst instance;
    SectionGoldenInstance(instance);
    instance.set_position("x=1.5");
    CVND_SectionInst copied;
    SectionGoldenKeptInstance(copied);
    copied.Copy(instance);
    stored_forms::ExpectSameStoredForms(instance, copied);
    EXPECT_NE(copied.GetSubSection(0), instance.GetSubSection(0));
    EXPECT_EQ(copied.GetSubSection(0)->GetSectionInst(), &copied);
    EXPECT_NE(copied.total_cross_section(), instance.total_cross_section());
    EXPECT_EQ(copied.positon(), instance.positon());
}

}  // namespace
