#pragma once
// What the girder benchmarks share: the clock, the two rectangle sections
// and the rows of a straight girder whose every tenth row names a section,
// alternately 2 m and 3 m deep, the rows between fitted linearly.
#include <memory>
#include <time.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/template/CVND_Section.h"

namespace bench_girder {

constexpr double kRowSpacing = 1000.0;  // mm
constexpr int kRowsPerSection = 10;

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
inline double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline void AddRectSection(CVNM_SynModel& model, const char* name, double height) {
    auto* entry = new CVNM_Section;
    entry->SetName(name);
    model.m_SectionTable.push_back(entry);
    CVND_Section* section = entry->GetSectionData();
    section->m_Basic.SetName(name);
    auto rect = std::make_unique<CVND_SubSection_Rect>();
    rect->m_strName = name;
    rect->m_bMainSection = 1;
    rect->m_Center.m_X.SetValue(0.0);
    rect->m_Center.m_Y.SetValue(0.0);
    rect->m_l.SetValue(1000.0);
    rect->m_h.SetValue(height);
    rect->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    section->m_vecSubSection.push_back(std::move(rect));
}

// The model's C50, the two sections "浅" and "深", and the girder "主梁"
// of the given rows, 1 m apart; the girder's design object comes back.
inline CVND_CurveComponent* AddGirder(CVNM_SynModel& model, int rows) {
    auto* material = new CVND_Material;
    material->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    material->set_id(1);
    material->SetGuifanName("C50");
    material->m_fE = 34500;
    model.m_Material.AddMaterial(material);
    AddRectSection(model, "浅", 2000);
    AddRectSection(model, "深", 3000);
    auto* entry = new CVNM_Component;
    entry->SetName("主梁");
    auto design = std::make_unique<CVND_CurveComponent>();
    CVND_CurveComponent* girder = design.get();
    entry->SetComponent(std::move(design));
    model.m_ComponentTable.push_back(entry);
    girder->SetModel(&model);
    girder->m_strName = "主梁";
    girder->m_CtrlLine.m_Curve.m_strCurveType = "points";
    girder->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint((rows - 1) * kRowSpacing, 0, 0)});
    for (int row = 0; row < rows; ++row) {
        VnCompNodeData& data = girder->m_vecCompNodeDataDefine.emplace_back();
        data.m_strPos.Format("%.0f", row * kRowSpacing);
        data.m_nFitMode = 1;
        if (row % kRowsPerSection == 0 || row == rows - 1) {
            data.m_strLeftSection = (row / kRowsPerSection) % 2 ? "深" : "浅";
            data.m_strRightSection = data.m_strLeftSection;
        }
    }
    return girder;
}

}  // namespace bench_girder
