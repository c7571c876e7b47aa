// The stored forms of a component's section placements, the named numbers
// of a section template and its strengthening records (bonded fibre cloth,
// pasted sections, oblique steel plates), against the files written by the
// code before their fields were tables.
#include <gtest/gtest.h>

#include "modelkeeper/section/template/CVND_CompSectionItem.h"
#include "modelkeeper/section/template/CVND_SectPosVariable.h"
#include "modelkeeper/section/template/CVND_SectionStrengthening.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectJsonGolden;

SectionCoorValue Number(double value) { return SectionCoorValue(value); }
SectionCoorValue Formula(const char* text) { return SectionCoorValue(text); }

CVND_NodeSet Nodes(const char* component, const char* nodes) {
    CVND_NodeSet set;
    set.SetExpression(component, "", nodes, 1, 0);
    return set;
}

CVND_CompSectionItem GoldenPlacement() {
    CVND_CompSectionItem item;
    item.m_SectName = "箱梁截面";
    item.m_InsertPos = Nodes("主梁", "J1");
    item.m_StartPos = Nodes("主梁", "J2");
    item.m_EndPos = Nodes("边梁", "J3");
    item.m_dInsertPos = 101.5;
    item.m_dStartPos = 102.5;
    item.m_dEndPos = 103.5;
    return item;
}

VND_MatInfo Material(const char* name, unsigned id) {
    VND_MatInfo material(name, VND_MAT_STEEL);
    material.set_id(id);
    return material;
}

CVND_BondingFiberClothStrengthen GoldenCloth() {
    CVND_BondingFiberClothStrengthen cloth;
    cloth.m_strName = "碳纤维布";
    cloth.m_Thickness = Number(201.5);
    cloth.m_Width = Formula("B/2");
    cloth.m_Angle = Number(202.5);
    cloth.m_LayerCount = Number(203.5);
    cloth.m_UpperStripWidth = Formula("W1");
    cloth.m_UpperAnchorDistance = Number(204.5);
    cloth.m_CountAcross = Number(205.5);
    cloth.m_Spacing = Formula("S");
    cloth.m_Start = Number(206.5);
    cloth.m_End = Number(207.5);
    cloth.m_Material = Material("CFRP", 208);
    cloth.m_LowerStripWidth = Formula("W2");
    return cloth;
}

CVND_PastedSection GoldenPasted() {
    CVND_PastedSection pasted;
    pasted.m_strName = "粘贴钢板";
    pasted.m_Thickness = Number(301.5);
    pasted.m_Width = Formula("B");
    pasted.m_VerticalPos = Number(302.5);
    pasted.m_Start = Formula("L/4");
    pasted.m_End = Number(303.5);
    pasted.m_Material = Material("Q345", 304);
    return pasted;
}

CVND_ObliqueSectionSteelPlate GoldenOblique() {
    CVND_ObliqueSectionSteelPlate plate;
    plate.m_strName = "斜截面钢板";
    plate.m_Thickness = Number(401.5);
    plate.m_PlateWidth = Formula("P");
    plate.m_Angle = Number(402.5);
    plate.m_CountAcross = Number(403.5);
    plate.m_Spacing = Formula("S2");
    plate.m_Start = Number(404.5);
    plate.m_End = Number(405.5);
    plate.m_Material = Material("Q235", 406);
    return plate;
}

TEST(SectionPartsGolden, ArchivesAsWrittenBefore) {
    CVND_CompSectionItem placement = GoldenPlacement();
    ExpectArchiveGolden("sectionparts/placement.archive", placement);
    CVND_SectPosVariable variable("H1", 501.5);
    ExpectArchiveGolden("sectionparts/namednumber.archive", variable);
    CVND_BondingFiberClothStrengthen cloth = GoldenCloth();
    ExpectArchiveGolden("sectionparts/cloth.archive", cloth);
    CVND_PastedSection pasted = GoldenPasted();
    ExpectArchiveGolden("sectionparts/pasted.archive", pasted);
    CVND_ObliqueSectionSteelPlate plate = GoldenOblique();
    ExpectArchiveGolden("sectionparts/oblique.archive", plate);
}

TEST(SectionPartsGolden, DocumentsAsWrittenBefore) {
    ExpectJsonGolden("sectionparts/placement.json", GoldenPlacement());
}

template <class Record>
void ExpectArchiveReadsBack(const std::string& name, const Record& expected) {
    Record back;
    EXPECT_EQ(LoadBytes(golden_files::Golden(name), [&](CArchive& ar) { back.Serialize(ar); }), 0u) << name;
    EXPECT_TRUE(back.IsDataSame(expected)) << name;
}

TEST(SectionPartsGolden, ArchivesReadBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    ExpectArchiveReadsBack("sectionparts/placement.archive", GoldenPlacement());
    ExpectArchiveReadsBack("sectionparts/namednumber.archive", CVND_SectPosVariable("H1", 501.5));
    ExpectArchiveReadsBack("sectionparts/cloth.archive", GoldenCloth());
    ExpectArchiveReadsBack("sectionparts/pasted.archive", GoldenPasted());
    ExpectArchiveReadsBack("sectionparts/oblique.archive", GoldenOblique());
}

// What each comparison looks at: the placements' and the named numbers'
// numbers within 1e-6 (strictly), the materials by name, type and id.
TEST(SectionPartsGolden, ComparisonsTellFieldsApart) {
    const auto differs = [](auto record, auto change) {
        auto other = record;
        change(other);
        return !record.IsDataSame(other);
    };
    const CVND_CompSectionItem placement = GoldenPlacement();
    EXPECT_TRUE(differs(placement, [](auto& r) { r.m_EndPos = Nodes("主梁", "J3"); }));
    EXPECT_TRUE(differs(placement, [](auto& r) { r.m_dEndPos += 2e-6; }));
    EXPECT_FALSE(differs(placement, [](auto& r) { r.m_dEndPos += 5e-7; }));
    const CVND_SectPosVariable variable("H1", 501.5);
    EXPECT_TRUE(differs(variable, [](auto& r) { r.m_dValue += 2e-6; }));
    EXPECT_FALSE(differs(variable, [](auto& r) { r.m_dValue += 5e-7; }));
    EXPECT_TRUE(differs(GoldenCloth(), [](auto& r) { r.m_LowerStripWidth = Number(1); }));
    EXPECT_TRUE(differs(GoldenCloth(), [](auto& r) { r.m_Material.set_id(1); }));
    EXPECT_TRUE(differs(GoldenPasted(), [](auto& r) { r.m_Material.m_MatType = VND_MAT_NONE; }));
    EXPECT_TRUE(differs(GoldenOblique(), [](auto& r) { r.m_End = Number(1); }));
}

}  // namespace
