// The installation of a straight girder of N rows: every tenth row names a
// section, alternately 2 m and 3 m deep rectangles, and the rows between
// are fitted linearly, so that most instances are interpolated. The
// installation should grow about linearly with the rows: "ratio" is the
// time of 2,000 rows over that of 1,000 (target: at most 2.5), both the
// minima of alternated runs so that a busy machine biases neither.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <time.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/RecordingSink.h"

namespace {

constexpr int kAlternations = 3;
constexpr double kRowSpacing = 1000.0;  // mm
constexpr int kRowsPerSection = 10;

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void AddRectSection(CVNM_SynModel& model, const char* name, double height) {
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

struct Girder {
    explicit Girder(int rows) {
        auto* material = new CVND_Material;
        material->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
        material->m_fE = 34500;
        model.m_Material.AddMaterial(material);
        AddRectSection(model, "浅", 2000);
        AddRectSection(model, "深", 3000);
        auto* entry = new CVNM_Component;
        entry->SetName("主梁");
        auto design = std::make_unique<CVND_CurveComponent>();
        girder = design.get();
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
        options.m_bReinstallAll = true;
    }

    void Install() { girder->Install(options); }

    VnModelPreprocessingOptions options;
    CVNM_SynModel model;
    CVND_CurveComponent* girder = nullptr;
};

// Messages of the installation are not what is measured: they are
// recorded, not printed.
struct QuietHost {
    hostlink::MessageSinkScope scope{std::make_shared<hostlink::RecordingSink>()};
};

void BM_CurveGirderInstall(benchmark::State& state) {
    QuietHost quiet;
    Girder girder(static_cast<int>(state.range(0)));
    for (auto _ : state) girder.Install();
    state.counters["instances"] = static_cast<double>(girder.girder->m_mapCompSection.size());
}
BENCHMARK(BM_CurveGirderInstall)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CurveGirderInstallRatio(benchmark::State& state) {
    QuietHost quiet;
    Girder small(1000);
    Girder large(2000);
    double smallTime = std::numeric_limits<double>::max();
    double largeTime = std::numeric_limits<double>::max();
    for (auto _ : state) {
        for (int run = 0; run < kAlternations; ++run) {
            double start = Now();
            small.Install();
            smallTime = std::min(smallTime, Now() - start);
            start = Now();
            large.Install();
            largeTime = std::min(largeTime, Now() - start);
        }
    }
    state.counters["ms_1000"] = smallTime * 1e3;
    state.counters["ms_2000"] = largeTime * 1e3;
    state.counters["ratio"] = largeTime / smallTime;
}
BENCHMARK(BM_CurveGirderInstallRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
