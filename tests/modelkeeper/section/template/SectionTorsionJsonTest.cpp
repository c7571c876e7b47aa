// The torsion data of a section in the JSON form of its template and of
// its instances: a project or a template read from JSON keeps the torsion
// box that the torsion check is made from.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "support/bytes/StoredForms.h"

namespace {

// A box with formulas over the section's variables, its two materials and
// two groups of longitudinal bars.
CVND_SectionTorsion TorsionBox() {
    CVND_SectionTorsion torsion;
    torsion.m_nType = 1;
    torsion.m_Height = SectionCoorValue("H");
    torsion.m_Width = SectionCoorValue("Bd+500");
    torsion.m_TopThickness = SectionCoorValue(250.0);
    torsion.m_BottomThickness = SectionCoorValue(300.0);
    torsion.m_WebThickness = SectionCoorValue("500+T");
    torsion.m_CoreWidth = SectionCoorValue("Bd+380");
    torsion.m_CoreHeight = SectionCoorValue("H-120");
    torsion.m_StirrupMat.m_strName = "HRB400";
    torsion.m_StirrupMat.m_MatType = VND_MAT_BAR;
    torsion.m_LongBarMat.m_strName = "HPB300";
    torsion.m_LongBarMat.m_MatType = VND_MAT_BAR;
    torsion.m_StirrupDia = SectionCoorValue(12.0);
    torsion.m_StirrupSpace = SectionCoorValue(100.0);
    torsion.m_vecLongBarDia = {SectionCoorValue(20.0), SectionCoorValue(16.0)};
    torsion.m_vecLongBarNum = {SectionCoorValue(19.0), SectionCoorValue(21.0)};
    return torsion;
}

TEST(SectionTorsionJson, TemplateAndInstanceKeepTheirTorsionBox) {
    CVND_Section section;
    section.m_Torsion = TorsionBox();
    Json::Value value;
    section.ToJsonValue(value);
    EXPECT_EQ(value["m_Torsion"]["m_nType"].asInt(), 1);
    EXPECT_EQ(value["m_Torsion"]["m_WebThickness"]["m_strValue"].asString(), "500+T");
    CVND_Section back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameStoredForms(section.m_Torsion, back.m_Torsion);
    EXPECT_EQ(back.m_Torsion.m_LongBarMat.m_strName, "HPB300");
    ASSERT_EQ(back.m_Torsion.m_vecLongBarNum.size(), 2u);
    EXPECT_EQ(back.m_Torsion.m_vecLongBarNum[1].GetValue(), 21.0);

    CVND_SectionInst instance;
    instance.m_Torsion = TorsionBox();
    Json::Value placed;
    instance.ToJsonValue(placed);
    CVND_SectionInst placedBack;
    placedBack.FromJsonValue(placed);
    stored_forms::ExpectSameStoredForms(instance.m_Torsion, placedBack.m_Torsion);
}

// A file written before the torsion data had a JSON form holds no key:
// what the section holds stays; a section without torsion data writes
// type 2 with empty bar lists. Within the torsion entry an absent key
// reads its default.
TEST(SectionTorsionJson, AFileWithoutTheKeyKeepsWhatIsHeld) {
    CVND_Section none;
    Json::Value value;
    none.ToJsonValue(value);
    EXPECT_EQ(value["m_Torsion"]["m_nType"].asInt(), 2);
    EXPECT_TRUE(value["m_Torsion"]["m_vecLongBarDia"].isNull());
    value.removeMember("m_Torsion");
    CVND_Section held;
    held.m_Torsion = TorsionBox();
    held.FromJsonValue(value);
    stored_forms::ExpectSameStoredForms(TorsionBox(), held.m_Torsion);

    Json::Value entry;
    entry["m_nType"] = 0;
    CVND_SectionTorsion read = TorsionBox();
    read.FromJsonValue(entry);
    EXPECT_EQ(read.m_nType, 0);
    EXPECT_TRUE(read.m_vecLongBarDia.empty());
    EXPECT_EQ(read.m_Height.GetValue(), 0.0);
    EXPECT_TRUE(read.m_StirrupMat.m_strName.IsEmpty());
}

}  // namespace
