#pragma once
// The girder that reinforcement is laid out along: a straight curve girder
// "主梁" from (0, 0, 0) to (30000, 0, 0) with node rows every 3,000 (nodes
// 1 to 11, elements 1 to 10), supports "ZD0" at 0 and "ZD1" at 30000 and
// "跨中" at 15000, all of one concrete rectangle "矩形" 800 wide and 1,200
// high centred at (0, 600): in elevation the top edge lies at 1200 and the
// bottom at 0, in the section the sides at -400 and 400. The chained
// variant adds an identical "边梁" from (30000, 0, 0) to (60000, 0, 0).
// Girders of other lengths and named nodes are built the same way.
#include <utility>
#include <vector>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/models/ThreeSpanGirder.h"

namespace steel_girder {

constexpr double kLength = 30000;
constexpr double kWidth = 800;
constexpr double kHeight = 1200;

// A node at the position (mm, from the girder's start) with its feature
// name ("ZD…" a support).
using Feature = std::pair<double, const char*>;

// The section template, entered once in the model's section table.
inline void AddRectangle(CVNM_SynModel& model) {
    if (!model.m_SectionTable.empty()) return;
    auto* entry = new CVNM_Section;
    entry->SetName("矩形");
    model.m_SectionTable.push_back(entry);
    CVND_Section* section = entry->GetSectionData();
    section->m_Basic.SetName("矩形");
    auto rect = section_inst_fixture::RectPart("矩形", 0, kHeight / 2, kWidth, kHeight, 1);
    rect->m_MatInfo = truss_model::Concrete(model);
    section->m_vecSubSection.push_back(std::move(rect));
}

// A girder of the name from x0 along x with nodes at the features, entered
// in the table and installed.
inline CVND_CurveComponent* AddGirder(CVNM_SynModel& model, CVNM_ComponentTable& table, const char* name, double x0,
                                      double length, const std::vector<Feature>& features) {
    AddRectangle(model);
    auto* entry = new CVNM_Component;
    entry->SetName(name);
    auto design = std::make_unique<CVND_CurveComponent>();
    CVND_CurveComponent* girder = design.get();
    entry->SetComponent(std::move(design));
    table.push_back(entry);
    girder->SetModel(&model);
    girder->m_strName = name;
    girder->m_CtrlLine.m_Curve.m_strCurveType = "points";
    girder->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(x0, 0, 0), CVND_KeyPoint(x0 + length, 0, 0)});
    std::vector<VnCompNodeData> rows;
    for (const auto& [at, feature] : features) {
        CString position;
        position.Format("%g", at);
        rows.push_back(three_span_girder::GirderRow(position, feature, "矩形"));
    }
    girder->m_vecCompNodeDataDefine = rows;
    VnModelPreprocessingOptions options;
    options.m_bReinstallAll = true;
    girder->Install(options);
    return girder;
}

// The standard girder's nodes: every 3,000, supports at the ends, "跨中"
// at 15000.
inline std::vector<Feature> StandardFeatures() {
    std::vector<Feature> features;
    for (int i = 0; i <= 10; ++i)
        features.emplace_back(i * 3000.0, i == 0 ? "ZD0" : i == 10 ? "ZD1" : i == 5 ? "跨中" : "");
    return features;
}

inline CVND_CurveComponent* AddGirder(CVNM_SynModel& model, CVNM_ComponentTable& table, const char* name,
                                      double x0) {
    return AddGirder(model, table, name, x0, kLength, StandardFeatures());
}

inline CVND_CurveComponent* AddMainGirder(CVNM_SynModel& model) {
    return AddGirder(model, model.m_ComponentTable, "主梁", 0);
}

// "主梁" and behind it "边梁".
inline void AddChainedGirders(CVNM_SynModel& model) {
    AddMainGirder(model);
    AddGirder(model, model.m_ComponentTable, "边梁", kLength);
}

}  // namespace steel_girder
