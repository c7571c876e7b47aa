// The runs of a tendon object: installing its item tables into the
// sections of the elements they pass, recomputing shapes alone, the
// vertical bends' shapes, the messages the items collected, and removing
// what a run computed.
#include <set>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "platform/win32/SystemServices.h"

namespace {

// Runs the task for every entry of the list, in parallel; a single entry
// on the calling thread.
template <typename Entry, typename Task>
void TendonRunForEach(const std::vector<Entry*>& list, const Task& task) {
    if (list.empty()) return;
    if (list.size() == 1) {
        task(*list.front());
        return;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, list.size()), [&](const tbb::blocked_range<std::size_t>& r) {
        for (std::size_t i = r.begin(); i != r.end(); ++i) task(*list[i]);
    });
}

}  // namespace

void CVnTendon::Install(bool force) { RunInstallation(TendonRun::Install, force); }

void CVnTendon::InstallElements(bool force) { RunInstallation(TendonRun::InstallElements, force); }

void CVnTendon::ReCalcAllTendonShape() { RunInstallation(TendonRun::Recalc, false); }

void CVnTendon::RunInstallation(TendonRun run, bool force) {
    if (!m_pModel || !IsCompnentValidate()) return;
    SetModel(m_pModel);
    const int refDataDirty = IsRefDataDirty();
    const bool full = (run != TendonRun::Recalc && force) || refDataDirty;
    if (IsNeedReCalc()) SetDirty(1);
    m_pModel->m_TendonMaterial.PrepareCacheData();
    if (!full && !IsDirty()) return;

    const bool install = run != TendonRun::Recalc;
    const DWORD start = GetTickCount();
    const CString name = GetCurComponentName();
    vn_print_info(hostlink::kMessageDetail, install ? "安装钢束<%s>" : "计算钢束形状<%s>", name.GetString());
    // A stop leaves the object as dirty as it was before the run (the
    // rebuilt lines cleared the reference-data flag), so that the next
    // regeneration does the work again.
    const auto stopped = [&] {
        SetDirty(1);
        SetRefDataDirty(refDataDirty);
    };

    if (full || IsFrameRefLinesIsEmpty())
        UpdateFrameRefLinesAndElements(1);
    else
        ClearElementInfo(1);
    UpdateTendonShape(full ? 1 : 0);

    const bool parallel = CVNM_SynModel::steel_parallel_install();
    const bool renumber = run != TendonRun::InstallElements || !full;
    std::vector<CVnTendonItemTable*> tables;
    for (auto& [group, table] : m_mapItemTable) {
        if (!table) continue;
        if (run == TendonRun::InstallElements && parallel && vn_global_parameters::need_stop_calculate()) {
            stopped();
            return;
        }
        if (renumber) table->ReMallocIDs();
        table->ClearErrorMessage();
        tables.push_back(table.get());
    }

    const RefComList& list = m_RefComList;
    if (!install) {
        TendonRunForEach(tables, [&](CVnTendonItemTable& table) { table.RecalcShape(this, list); });
    } else if (parallel) {
        TendonRunForEach(tables, [&](CVnTendonItemTable& table) { table.Install(this, list, full); });
    } else {
        for (CVnTendonItemTable* table : tables) {
            if (vn_global_parameters::need_stop_calculate()) {
                stopped();
                return;
            }
            table->Install(this, list, full);
        }
    }

    OutputErrorMessage();
    if (install) CalcMaoguInfo();
    UpdateWanModifyFlag();
    if (install && full) {
        std::vector<unsigned> ids;
        GetTendonIDList(ids);
        UpdateInstalledSteel(ids, 1);
    }
    UpdateCacheData();
    const int elapsed = static_cast<int>(static_cast<DWORD>(GetTickCount() - start));
    vn_print_info(hostlink::kMessageDetail, install ? "安装钢束<%s>完成，耗时 : %d ms" : "计算钢束形状<%s>完成，耗时 : %d ms",
                  name.GetString(), elapsed);
    SetDirty(0);
    SetRefDataDirty(0);
}

int CVnTendon::IsNeedReCalc() const {
    for (const auto& [group, table] : m_mapItemTable) {
        if (!table) continue;
        for (const CVnTendonItem& item : table->m_vecItems) {
            for (const CVnLayoutItem& layout : item.GetLayout()) {
                std::vector<CDblPoint3> points;
                item.GetOneTendonShape(layout.m_nInstanceID, points, 1);
                if (points.empty()) return 1;
            }
        }
    }
    return 0;
}

int CVnTendon::UpdateTendonShape(int force) {
    std::vector<CVnTendonWan*> bends;
    for (auto& bend : m_vecSWWan)
        if (bend) bends.push_back(bend.get());
    TendonRunForEach(bends, [&](CVnTendonWan& bend) {
        if (force || bend.GetCurve().GetSegmentCount() == 0) {
            bend.SetModifyFlag(bend.GetModifyFlag() | CVnTendonWan::kModifiedShape);
            bend.CalcTendonWanShapeSW(this);
        } else if (bend.GetModifyFlag() & CVnTendonWan::kModifiedShape) {
            bend.CalcTendonWanShapeSW(this);
        }
    });
    UpdateLJQSteelIns();
    return 1;
}

void CVnTendon::OutputErrorMessage() {
    std::set<CString> printed;
    for (auto& [group, table] : m_mapItemTable) {
        if (vn_global_parameters::need_stop_calculate()) return;
        if (!table) continue;
        for (CVnTendonItem& item : table->m_vecItems) {
            for (const auto& [kind, text] : item.GetErrorMessage())
                if (printed.insert(text).second) vn_print_info(kind, "%s", text.GetString());
            item.ClearErrorMessage();
        }
    }
}

void CVnTendon::UpdateInstall(const CString& name) {
    CVnTendonWan* bend = FindWan(name, 0);
    if (!bend) return;
    bend->CalcTendonWanShapeSW(this);
    const auto found = m_mapItemTable.find(name);
    if (found != m_mapItemTable.end() && found->second) found->second->Install(this, m_RefComList, true);
    UpdateCacheData();
}

void CVnTendon::ClearTendonsShape() {
    m_mapPatch.clear();
    m_mapInstance.clear();
    for (auto& [group, table] : m_mapItemTable) {
        if (!table) continue;
        for (CVnTendonItem& item : table->m_vecItems) {
            item.ClearThroughElements();
            item.ClearCacheData();
            item.ResetIDs();
        }
    }
}
