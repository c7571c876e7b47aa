// The recalculation of a model whose girder has 1,000 elements: every
// tenth row names a section, alternately 2 m and 3 m deep rectangles, and
// the rows between are fitted linearly, so that most of the 2,000 element
// ends are instanced sections of their own. "parallel_speedup" is the time
// of the recalculation on one thread over its time on every thread the
// process may use (target: at least 5 on 8 cores, 1.7 on 2), both the
// minima of alternated runs so that a busy machine biases neither; "threads"
// says how many that was. Run it under taskset to choose the cores.
#include <benchmark/benchmark.h>

#include <tbb/global_control.h>
#include <tbb/info.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <time.h>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/CVND_SynModel.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/stage/CVNM_ConstructStage.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/RecordingSink.h"

namespace {

constexpr int kRecalcElements = 1000;
constexpr int kRecalcAlternations = 10;
constexpr double kRecalcRowSpacing = 1000.0;  // mm
constexpr int kRecalcRowsPerSection = 10;

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
double RecalcNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void AddRecalcRectSection(CVNM_SynModel& model, const char* name, double height) {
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

// A road-code model with one concrete, one construction stage and the
// girder.
struct RecalcGirderModel {
    explicit RecalcGirderModel(int elements) {
        model.SetName("桥");
        model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
        model.SetRelationPointer();
        auto* material = new CVND_Material;
        material->m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
        material->set_id(1);
        material->SetGuifanName("C50");
        material->m_fE = 34500;
        model.m_Material.AddMaterial(material);
        auto* stage = new CVNM_ConstructStage;
        stage->SetName("一期");
        model.m_ConsStageDefineTable.push_back(stage);
        model.SetDesignModel(new CVND_SynModel);
        AddRecalcRectSection(model, "浅", 2000);
        AddRecalcRectSection(model, "深", 3000);
        auto* entry = new CVNM_Component;
        entry->SetName("主梁");
        auto design = std::make_unique<CVND_CurveComponent>();
        girder = design.get();
        entry->SetComponent(std::move(design));
        model.m_ComponentTable.push_back(entry);
        girder->SetModel(&model);
        girder->m_strName = "主梁";
        girder->m_CtrlLine.m_Curve.m_strCurveType = "points";
        girder->m_CtrlLine.m_Curve.SetPoint(
            {CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(elements * kRecalcRowSpacing, 0, 0)});
        for (int row = 0; row <= elements; ++row) {
            VnCompNodeData& data = girder->m_vecCompNodeDataDefine.emplace_back();
            data.m_strPos.Format("%.0f", row * kRecalcRowSpacing);
            data.m_nFitMode = 1;
            if (row % kRecalcRowsPerSection == 0 || row == elements) {
                data.m_strLeftSection = (row / kRecalcRowsPerSection) % 2 ? "深" : "浅";
                data.m_strRightSection = data.m_strLeftSection;
            }
        }
        options.m_bReinstallAll = true;
    }

    void Recalc() { model.Recalc(options); }

    VnModelPreprocessingOptions options;
    CVNM_SynModel model;
    CVND_CurveComponent* girder = nullptr;
};

// Messages of the recalculation are not what is measured: they are
// recorded, not printed.
struct RecalcQuietHost {
    hostlink::MessageSinkScope scope{std::make_shared<hostlink::RecordingSink>()};
};

double TimedRecalc(RecalcGirderModel& girder, int threads) {
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(threads));
    const double start = RecalcNow();
    girder.Recalc();
    return RecalcNow() - start;
}

void BM_GirderRecalc(benchmark::State& state) {
    RecalcQuietHost quiet;
    RecalcGirderModel girder(kRecalcElements);
    const int threads = state.range(0) == 0 ? tbb::info::default_concurrency() : static_cast<int>(state.range(0));
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(threads));
    for (auto _ : state) girder.Recalc();
    state.counters["threads"] = threads;
    state.counters["instances"] = static_cast<double>(girder.girder->m_mapCompSection.size());
}
BENCHMARK(BM_GirderRecalc)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_GirderRecalcParallelSpeedup(benchmark::State& state) {
    RecalcQuietHost quiet;
    RecalcGirderModel girder(kRecalcElements);
    const int threads = tbb::info::default_concurrency();
    double sequential = std::numeric_limits<double>::max();
    double parallel = std::numeric_limits<double>::max();
    for (auto _ : state) {
        for (int run = 0; run < kRecalcAlternations; ++run) {
            sequential = std::min(sequential, TimedRecalc(girder, 1));
            parallel = std::min(parallel, TimedRecalc(girder, threads));
        }
    }
    state.counters["threads"] = threads;
    state.counters["ms_sequential"] = sequential * 1e3;
    state.counters["ms_parallel"] = parallel * 1e3;
    state.counters["parallel_speedup"] = sequential / parallel;
}
BENCHMARK(BM_GirderRecalcParallelSpeedup)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
