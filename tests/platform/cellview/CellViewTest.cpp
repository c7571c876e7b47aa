// The grid data of the cell view: variants, cells, named properties and the
// colour palette.
#include <gtest/gtest.h>

#include "platform/cellview/CQVDataBase.h"
#include "platform/cellview/CQVVariant.h"
#include "platform/cellview/GridPalette.h"

namespace {

TEST(CellView, VariantsConvertToTheKindAsked) {
    struct Case {
        CQVVariant value;
        int asInt;
        double asDouble;
        bool asBool;
        const char* asText;
    };
    const Case cases[] = {
        {CQVVariant(12), 12, 12.0, true, "12"},
        {CQVVariant(2.5), 3, 2.5, true, "2.5"},
        {CQVVariant(-2.5), -3, -2.5, true, "-2.5"},
        {CQVVariant(1e12), 2147483647, 1e12, true, "1000000000000"},
        {CQVVariant(false), 0, 0.0, false, "0"},
        {CQVVariant("12mm"), 12, 12.0, true, "12mm"},
        {CQVVariant("0.000001"), 0, 1e-6, true, "0.000001"},
        {CQVVariant(""), 0, 0.0, false, ""},
        {CQVVariant("0"), 0, 0.0, false, "0"},
        {CQVVariant("False"), 0, 0.0, false, "False"},
        {CQVVariant("线框"), 0, 0.0, true, "线框"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asText);
        EXPECT_EQ(c.value.GetInt(), c.asInt);
        EXPECT_EQ(c.value.GetDouble(), c.asDouble);
        EXPECT_EQ(c.value.GetBool(), c.asBool);
        EXPECT_EQ(c.value.GetText(), CString(c.asText));
    }
}

TEST(CellView, AssigningKeepsTheKindAndTheFlags) {
    CQVVariant value(0.5);
    value.SetFlags(CQVVariant::kFlagScientific);
    value.AssignValue(CQVVariant("1e-9"));
    EXPECT_EQ(value.GetKind(), CQVVariant::kDouble);
    EXPECT_EQ(value.GetDouble(), 1e-9);
    EXPECT_EQ(value.GetFlags(), CQVVariant::kFlagScientific);
}

TEST(CellView, CellsOutsideTheGridAreEmpty) {
    CQVDataBase grid;
    grid.SetFixedRows(1);
    grid.SetCellText(0, 0, "名称");
    grid.SetCellText(2, 3, "3");
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColCount(), 4);
    EXPECT_EQ(grid.GetCellText(2, 3), CString("3"));
    EXPECT_EQ(grid.GetCellText(1, 0), CString());
    EXPECT_EQ(grid.GetCellText(2, 9), CString());
    EXPECT_EQ(grid.GetCellText(-1, 0), CString());
    grid.SetRowCount(0);  // never below the fixed rows
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetCellText(0, 0), CString("名称"));
}

TEST(CellView, AMissingPropertyLeavesTheVariantAlone) {
    CQVDataBase grid;
    grid.Set_Prop("var_title_fontheight", CQVVariant("24"));
    CQVVariant height(20);
    EXPECT_TRUE(grid.GetPropValue("var_title_fontheight", height, 0));
    EXPECT_EQ(height.GetKind(), CQVVariant::kInt);
    EXPECT_EQ(height.GetInt(), 24);
    CQVVariant style("实体");
    EXPECT_FALSE(grid.GetPropValue("var_element_style", style, 0));
    EXPECT_EQ(style.GetText(), CString("实体"));
    EXPECT_EQ(grid.Get_Prop("var_element_style"), CString());
    grid.Set_Prop("var_legend_scale", CQVVariant(2.5));
    EXPECT_EQ(grid.Get_Prop("var_legend_scale"), CString("2.5"));
}

TEST(CellView, PaletteColoursGiveTheirIndexOthersTheNearest) {
    for (int index = 0; index < WEX_GRID::GetPaletteSize(); ++index)
        EXPECT_EQ(WEX_GRID::GetIndex(WEX_GRID::GetColor(index)), index);
    EXPECT_EQ(WEX_GRID::GetColor(9), 0x0000FFu);   // red
    EXPECT_EQ(WEX_GRID::GetColor(12), 0xFF0000u);  // blue
    EXPECT_EQ(WEX_GRID::GetIndex(0x0000F0), 9);    // nearly red
    EXPECT_EQ(WEX_GRID::GetIndex(0xF8F8F8), 15);   // nearly white
    EXPECT_EQ(WEX_GRID::GetIndex(0x101010), 0);    // nearly black
    EXPECT_EQ(WEX_GRID::GetColor(16), 0u);
    EXPECT_EQ(WEX_GRID::GetColor(-1), 0u);
}

}  // namespace
