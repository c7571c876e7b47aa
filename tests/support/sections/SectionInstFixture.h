#pragma once
// Section instances for the tests of their data, stored forms and queries:
// rectangular and polygonal sub-sections, and an instance holding
// something in every member that is stored.
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"

namespace section_inst_fixture {

// A solid rectangle l wide and h high about (x, y).
inline std::unique_ptr<CVND_SubSection_Rect> RectPart(const char* name, double x, double y, double l, double h,
                                                      int main) {
    auto rect = std::make_unique<CVND_SubSection_Rect>();
    rect->m_strName = name;
    rect->m_bMainSection = main;
    rect->m_Center.m_X.SetValue(x);
    rect->m_Center.m_Y.SetValue(y);
    rect->m_l.SetValue(l);
    rect->m_h.SetValue(h);
    return rect;
}

struct Loop {
    const char* name;
    std::vector<std::pair<double, double>> points;
};

// A coordinate sub-section with one solid edge per loop, in order, its
// points numbered from 1 across all loops.
inline std::unique_ptr<CVND_SubSection_Coord> LoopsPart(const char* name, const std::vector<Loop>& loops) {
    auto coord = std::make_unique<CVND_SubSection_Coord>();
    coord->m_strName = name;
    unsigned number = 0;
    for (const Loop& loop : loops) {
        auto edge = std::make_unique<CVND_SectionPolygon>();
        edge->m_strName = loop.name;
        edge->m_bSolid = 1;
        for (const auto& [x, y] : loop.points) {
            CString pointName;
            pointName.Format("%u", ++number);
            coord->m_CoorList.emplace_back(pointName, x, y, 0.0);
            edge->m_nPointList.push_back(number);
        }
        coord->m_EdgeList.push_back(std::move(edge));
    }
    return coord;
}

// A solid polygon "外轮廓" through the points.
inline std::unique_ptr<CVND_SubSection_Coord> PolygonPart(const char* name,
                                                          const std::vector<std::pair<double, double>>& points) {
    return LoopsPart(name, {{"外轮廓", points}});
}

// Two sub-sections (a main rectangle and a polygonal slab), a plate rib and
// a U rib, and a value in every stored list, map and number.
inline void FillInstance(CVND_SectionInst& instance) {
    instance.m_VarList = {CVND_SectVariable("B", 400)};
    instance.m_vecPosVar = {CVND_SectPosVariable("L1", 12.5)};
    instance.AddSubSection(RectPart("梁", 0, 50, 200, 100, 1));
    instance.AddSubSection(PolygonPart("板", {{-100, 100}, {100, 100}, {100, 120}, {-100, 120}}));
    instance.m_Basic.SetName("组合梁");
    instance.m_Basic.m_X.SetValue(0.0);
    instance.m_Basic.m_Y.SetValue(120.0);
    CVND_SectionSeat seat;
    seat.m_Name = "S1";
    seat.m_X.SetValue(-80.0);
    seat.m_Y.SetValue(0.0);
    instance.m_vecSeat = {seat};
    CVND_SectionCableAnchorPoint anchor;
    anchor.m_Identi = "M1";
    anchor.m_X.SetValue(30.0);
    anchor.m_Y.SetValue(20.0);
    anchor.m_YMethod = "截取法";
    instance.m_vecAnchorPoint = {anchor};
    CVND_SectionSteelReferPoint refer;
    refer.m_Name = "PHT";
    refer.m_X.SetValue(10.0);
    refer.m_Y.SetValue(90.0);
    instance.m_vecSteelReferPoint = {refer};
    CVND_SectionValidWidth line;
    line.m_strName = "W1";
    line.m_TopPos.SetValue(-60.0);
    line.m_BotPos.SetValue(-50.0);
    line.m_BotPosRight.SetValue(-40.0);
    instance.m_vecValidWidth = {line};
    instance.m_vecSubSectionInstall = {CVND_SubSectionInstall("梁", 1, 0), CVND_SubSectionInstall("板", 2, 0)};
    instance.m_Script.m_vecScript = {"line"};
    auto plate = std::make_unique<CVND_PlateRib>();
    plate->m_strName = "板肋";
    instance.m_vecRib.push_back(std::move(plate));
    auto trough = std::make_unique<CVND_UShapeRib>();
    trough->m_strName = "U肋";
    trough->m_bs.SetValue(300.0);
    instance.m_vecRib.push_back(std::move(trough));
    instance.m_Torsion.m_nType = 1;
    instance.m_vecObliquePlate.resize(1);
    instance.m_vecObliquePlate[0].m_strName = "斜板";
    instance.m_vecFiberCloth.resize(1);
    instance.m_vecPastedSection.resize(1);
    CVND_SectionIsotherm isotherm;
    isotherm.m_strName = "T1";
    isotherm.m_strHeatName = "升温";
    isotherm.m_dHeatTemp = 20;
    isotherm.m_vecPointText = {{"-100", "110"}, {"100", "110"}};
    isotherm.DoEval(nullptr);
    instance.m_vecIsotherm = {isotherm};
    instance.m_vecCorrugatedWeb.resize(1);
    instance.m_vecCorrugatedWeb[0].m_strName = "波形腹板";
    instance.m_bCorrugatedWebSection = true;
    CVND_SectionConsPoint joint;
    joint.m_strName = "J1";
    joint.m_Pos.SetValue(20.0);
    instance.m_vecConsPoint = {joint};
    instance.m_mapUserProperty = {{"面积A", "24000"}, {"形心Oy", "60"}};
    instance.m_nSectionKind = -999;
    instance.set_id(17);
    instance.set_shape(1);
    instance.mutable_sectional_properties().m_fArea = 24000;
    instance.mutable_sectional_properties().m_fyC = 60;
    instance.mutable_construct_stage_sectional_properties().resize(2);
    instance.mutable_construct_stage_sectional_properties()[1].m_fArea = 20000;
    instance.set_midas_params(1, 2, 3, 4, 5, 6, 7);
    instance.set_total_cross_section(RectPart("全截面", 0, 60, 200, 120, 1));
    instance.mutable_cross_section_sums().push_back(RectPart("状态1", 0, 50, 200, 100, 1));
    instance.mutable_cross_section_sums().push_back(PolygonPart("状态2", {{0, 0}, {10, 0}, {10, 10}}));
    instance.set_xstart(2500);
}

}  // namespace section_inst_fixture
