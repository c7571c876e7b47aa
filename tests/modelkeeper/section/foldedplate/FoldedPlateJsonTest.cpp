// The JSON form of the folded-plate sub-section: its master plates with
// their groups, lays and flags follow the base's keys.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/section/subsection/SubSectionJsonList.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_MasterPlate TopPlateWithRibs() {
    CVND_MasterPlate plate;
    plate.m_Thickness.SetValue(16.0);
    plate.m_vecCoor.emplace_back("P1", 0.0, 0.0, 0);
    plate.m_vecCoor.emplace_back("P2", "B", "0", 0);
    plate.m_strName = "顶板";
    plate.m_nOffsetSide = 1;
    CVND_RibLayGroup group;
    group.m_Start.SetValue(100.0);
    group.m_strRibName = "U肋";
    group.m_nSide = 1;
    group.m_bForward = 0;
    for (auto [count, spacing] : {std::pair{3.0, 200.0}, {2.0, 300.0}}) {
        CVND_RibLayGroup_Item item;
        item.m_Count.SetValue(count);
        item.m_Spacing.SetValue(spacing);
        group.m_vecItem.push_back(item);
    }
    plate.m_vecRibLayGroup.push_back(group);
    CVND_RibLay lay;
    lay.m_Position = SectionCoorValue("B/2");
    lay.m_strRibName = "板肋";
    lay.m_nSide = 2;
    plate.m_vecRibLay.push_back(lay);
    return plate;
}

CVND_MasterPlate Web() {
    CVND_MasterPlate plate;
    plate.m_nType = 2;
    plate.m_Thickness = SectionCoorValue("tw");
    plate.m_vecCoor.emplace_back("W1", 500.0, 0.0, 0);
    plate.m_vecCoor.emplace_back("W2", 500.0, -1500.0, 0);
    plate.m_strName = "腹板";
    plate.m_nAttribute = 1;
    plate.m_nLongiRibStiffType = 2;
    plate.m_bStartConstrained = 1;
    plate.m_bEndConstrained = 1;
    plate.m_nStableReductionFactor = 4;
    plate.m_nAttribute2 = 3;
    plate.m_nAttribute3 = 5;
    plate.m_nOffsetSide = -1;
    plate.m_nId = 7;
    plate.m_vecValidWidth.push_back({100.0, 900.0, 500.0, 12.5});
    return plate;
}

CVND_SubSection_FoldedPlate TwoPlates() {
    CVND_SubSection_FoldedPlate section;
    section.m_strName = "钢箱";
    section.m_vecMasterPlate = {TopPlateWithRibs(), Web()};
    return section;
}

}  // namespace

TEST(FoldedPlateJson, TwoPlatesWithGroupsAndLaysReadBackEqual) {
    std::vector<std::unique_ptr<CVND_SubSection>> list;
    list.push_back(std::make_unique<CVND_SubSection_FoldedPlate>(TwoPlates()));
    Json::Value value;
    SubSectionList2Json(value, list);

    const Json::Value& plates = value[0]["m_vecMasterPlate"];
    ASSERT_TRUE(plates.isArray());
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0]["m_vecRibLayGroup"][0]["m_vecItem"][1]["m_Spacing"]["m_dValue"].asDouble(), 300.0);
    EXPECT_EQ(plates[0]["m_vecRibLay"][0]["m_Position"]["m_strValue"].asString(), "B/2");
    EXPECT_EQ(plates[1]["m_nOffsetSide"].asInt(), -1);
    EXPECT_EQ(plates[1]["m_vecValidWidth"][0]["m_dWidth"].asDouble(), 12.5);

    std::vector<std::unique_ptr<CVND_SubSection>> read;
    Json2SubSectionList(value, read);
    ASSERT_EQ(read.size(), 1u);
    const auto* back = dynamic_cast<const CVND_SubSection_FoldedPlate*>(read[0].get());
    ASSERT_NE(back, nullptr);
    stored_forms::ExpectSameStoredForms<CVND_SubSection>(*list[0], *back);
    EXPECT_EQ(back->m_strName, "钢箱");
    // What equality leaves out comes back as well.
    ASSERT_EQ(back->m_vecMasterPlate.size(), 2u);
    const CVND_MasterPlate& web = back->m_vecMasterPlate[1];
    EXPECT_EQ(web.m_nId, 7);
    EXPECT_EQ(web.getStableReductionFactor(), 4);
    ASSERT_EQ(web.m_vecValidWidth.size(), 1u);
    EXPECT_EQ(web.m_vecValidWidth[0].m_dStart, 100.0);
    EXPECT_EQ(web.m_vecValidWidth[0].m_dEnd, 900.0);
    EXPECT_EQ(web.m_vecValidWidth[0].m_dX, 500.0);
    EXPECT_EQ(web.m_vecValidWidth[0].m_dWidth, 12.5);
}

TEST(FoldedPlateJson, JsonWithoutThePlatesReadsAsBefore) {
    Json::Value value;
    TwoPlates().ToJsonValue(value);
    value.removeMember("m_vecMasterPlate");

    CVND_SubSection_FoldedPlate fresh;
    fresh.FromJsonValue(value);
    EXPECT_EQ(fresh.m_strName, "钢箱");
    EXPECT_TRUE(fresh.m_vecMasterPlate.empty());

    CVND_SubSection_FoldedPlate held = TwoPlates();
    held.FromJsonValue(value);
    EXPECT_EQ(held.m_vecMasterPlate.size(), 2u);

    // A plate written before a member existed takes that member's default.
    Json::Value older;
    TwoPlates().ToJsonValue(older);
    older["m_vecMasterPlate"][1].removeMember("m_nOffsetSide");
    older["m_vecMasterPlate"][1].removeMember("m_nId");
    CVND_SubSection_FoldedPlate back;
    back.FromJsonValue(older);
    ASSERT_EQ(back.m_vecMasterPlate.size(), 2u);
    EXPECT_EQ(back.m_vecMasterPlate[1].m_nOffsetSide, 0);
    EXPECT_EQ(back.m_vecMasterPlate[1].m_nId, -1);
}

TEST(FoldedPlateJson, AValueOfTheWrongTypeFailsTheReadAndKeepsThePlates) {
    const auto damage = [](const char* what) {
        Json::Value value;
        TwoPlates().ToJsonValue(value);
        const std::string kind = what;
        Json::Value& top = value["m_vecMasterPlate"][0];
        if (kind == "list") value["m_vecMasterPlate"] = "两块板";
        if (kind == "entry") value["m_vecMasterPlate"][1] = 3;
        if (kind == "type") top["m_nType"] = "顶板";
        if (kind == "name") top["m_strName"] = 12;
        if (kind == "groups") top["m_vecRibLayGroup"] = 1;
        if (kind == "items") top["m_vecRibLayGroup"][0]["m_vecItem"] = Json::Value(Json::objectValue);
        if (kind == "lay") top["m_vecRibLay"][0]["m_nSide"] = Json::Value(Json::arrayValue);
        if (kind == "width") value["m_vecMasterPlate"][1]["m_vecValidWidth"][0]["m_dX"] = "500";
        return value;
    };
    for (const char* what : {"list", "entry", "type", "name", "groups", "items", "lay", "width"}) {
        CVND_SubSection_FoldedPlate held;
        held.m_vecMasterPlate.push_back(Web());
        EXPECT_THROW(held.FromJsonValue(damage(what)), Json::LogicError) << what;
        ASSERT_EQ(held.m_vecMasterPlate.size(), 1u) << what;
        EXPECT_EQ(held.m_vecMasterPlate[0], Web()) << what;
    }
}
