// Installing a bar set and recomputing its shapes, the offsets of the
// inclined bars, the items' messages, and following a layout onto other
// components.
#include <cmath>
#include <limits>
#include <set>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "platform/routines/QVAlgorTempl.h"
#include "platform/win32/SystemServices.h"

namespace {

// Runs the task for every item; a single item on the calling thread.
template <typename Task>
void BarSetForEachItem(const std::vector<CVnSteelBarItem*>& items, const Task& task) {
    if (items.size() == 1) {
        task(*items.front());
        return;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, items.size()), [&](const tbb::blocked_range<std::size_t>& r) {
        for (std::size_t i = r.begin(); i != r.end(); ++i) task(*items[i]);
    });
}

// Whether the edge has a vertical step: two consecutive samples at one x.
bool BarSetHasStep(const CQVCurve& curve, double eps) {
    std::vector<CDblPoint> points;
    SampleCurvePoints(curve, points, -1);
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (std::fabs(points[k].x - points[k - 1].x) < eps && std::fabs(points[k].y - points[k - 1].y) >= eps)
            return true;
    }
    return false;
}

}  // namespace

void CVnSteelBar::Install(bool force) { RunItems(true, force); }

void CVnSteelBar::ReCalcAllSteelsShape() { RunItems(false, false); }

void CVnSteelBar::RunItems(bool install, bool force) {
    if (!IsCompnentValidate()) return;
    SetModel(GetModel());
    const int refDataDirty = IsRefDataDirty();
    const bool full = (install && force) || refDataDirty;
    if (m_pModel) m_pModel->m_Material.PrepareCacheData();
    if (!full && !IsDirty()) return;
    const DWORD start = GetTickCount();
    const CString name = GetCurComponentName();
    if (install)
        vn_print_info(hostlink::kMessageDetail, "安装钢筋<%s>", name.GetString());
    else
        vn_print_info(hostlink::kMessageInformation, "计算钢筋形状<%s>", name.GetString());
    if (full || IsFrameRefLinesIsEmpty())
        UpdateFrameRefLinesAndElements(0);
    else
        ClearElementInfo(0);
    UpdateSteelShape(full);
    for (CVnSteelBarItem* item : m_vecSteelBarItem) {
        item->GenSteelForCircle(m_RefComList, install ? full : 1);
        item->ReMallocIDs();
        item->ClearErrorMessage();
    }
    const RefComList& list = m_RefComList;
    if (!install) {
        BarSetForEachItem(m_vecSteelBarItem, [&](CVnSteelBarItem& item) { item.RecalcShape(*this, list); });
    } else if (CVNM_SynModel::steel_parallel_install()) {
        BarSetForEachItem(m_vecSteelBarItem, [&](CVnSteelBarItem& item) { item.Install(*this, list, full); });
    } else {
        for (CVnSteelBarItem* item : m_vecSteelBarItem) {
            // A stop leaves the bar set dirty (the rebuilt lines cleared the
            // reference-data flag), so that the next recalculation installs
            // it again.
            if (vn_global_parameters::need_stop_calculate()) {
                SetDirty(1);
                SetRefDataDirty(refDataDirty);
                return;
            }
            item->Install(*this, list, full);
        }
    }
    OutputErrorMessage();
    if (install) {
        std::vector<unsigned> ids;
        GetSteelBarIDList(ids);
        UpdateInstalledSteel(ids, 1);
    }
    const int elapsed = static_cast<int>(static_cast<DWORD>(GetTickCount() - start));
    vn_print_info(hostlink::kMessageDetail, install ? "安装钢筋<%s>完成，耗时 : %d ms" : "计算钢筋形状<%s>完成，耗时 : %d ms",
                  name.GetString(), elapsed);
    SetDirty(0);
    SetRefDataDirty(0);
}

int CVnSteelBar::UpdateSteelShape(int force) {
    for (CVnSteelBarItem* item : m_vecSteelBarItem) item->m_line.m_nLineID = CVnSteelBarLine::m_sSteelLineID++;
    CalcXieJinTopBotOffset();
    const RefComList& list = m_RefComList;
    BarSetForEachItem(m_vecSteelBarItem, [&](CVnSteelBarItem& item) {
        CVnSteelBarLine& line = item.m_line;
        if (!force && !(line.GetModifyFlag() & CVnSteelBarLine::kPointsChanged) && line.GetCurve().GetSegmentCount() != 0)
            return;
        item.CalcSteelRealShape(*this, list);
        line.SetModifyFlag(line.GetModifyFlag() & ~CVnSteelBarLine::kPointsChanged);
    });
    return 1;
}

void CVnSteelBar::CalcXieJinTopBotOffset() {
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    CConstructionLine topLine, bottomLine;
    m_RefComList.FindRefLine("顶缘线", kPlaneElevation, topLine);
    m_RefComList.FindRefLine("底缘线", kPlaneElevation, bottomLine);
    const bool topStep = BarSetHasStep(topLine.m_Curve, eps);
    const bool bottomStep = BarSetHasStep(bottomLine.m_Curve, eps);
    const double none = std::numeric_limits<double>::max();
    double top = none, bottom = none;
    for (const CVnSteelBarItem* item : m_vecSteelBarItem) {
        if (item->m_bInclined || item->m_bSideBar || item->m_nCircleLayout || item->m_line.GetSegments().empty())
            continue;
        const CVnSteelBarPoint& point = item->m_line.GetSegments().front();
        const bool onTop = point.m_strRefLineY == "顶缘线";
        const CQVCurve& edge = onTop ? topLine.m_Curve : bottomLine.m_Curve;
        double c = std::fabs(point.m_dDistY);
        // On a stepped edge the bar's distance is taken from the edge just
        // beyond its start, not from the step.
        if ((onTop ? topStep : bottomStep) && qv::IsPointOnCurve(edge, point.m_ptLocated)) {
            std::vector<double> ys;
            if (edge.EvaluateY(point.m_ptLocated.x + 1.0, ys) > 0) c = std::fabs(ys.front() - point.m_ptLocated.y);
        }
        double& best = onTop ? top : bottom;
        if (IsLessEps(c, best, eps)) best = c;
    }
    m_vecXieJinOffset = {top == none ? 0.0 : top, bottom == none ? 0.0 : bottom};
}

void CVnSteelBar::OutputErrorMessage() {
    std::set<CString> printed;
    for (CVnSteelBarItem* item : m_vecSteelBarItem) {
        for (const auto& [kind, text] : item->GetErrorMessage()) {
            if (!printed.insert(text).second) continue;
            vn_print_info(kind, "%s", text.GetString());
        }
        item->ClearErrorMessage();
    }
}

void CVnSteelBar::ApplyComp(CVnSteel* source, const RefComList& components, int force) {
    CVnSteel::ApplyComp(source, components, force);
    ClearElementInfo(0);
    const NameMap& elevation = m_RefComList.m_mapOldRefLineNameLM;
    const NameMap& plan = m_RefComList.m_mapOldRefLineNamePM;
    if (!force && elevation.empty() && plan.empty() && components.m_mapLayoutReplace.empty() &&
        !m_RefComList.IsHorMirror() && !m_RefComList.IsAlongMirror())
        return;
    for (CVnSteelBarItem* item : m_vecSteelBarItem) {
        item->m_line.ReplaceRefLine(elevation);
        if (m_RefComList.IsAlongMirror()) item->m_line.DisposeMirrorSW();
        item->m_line.SetModifyFlag(CVnSteelBarLine::kPointsChanged);
    }
    for (CVnSteelBarItem* item : m_vecSteelBarItem) {
        item->m_vecThroughElement.clear();
        item->ClearCacheData();
        item->ReplaceRefLine(plan, m_RefComList.IsHorMirror());
        item->SetModifyFlag(1);
    }
    if (m_pModel) {
        const CVNM_SteelTable& table = m_pModel->m_SteelTable;
        const CString name = GetCurComponentName();
        for (int i = 0; i < table.size(); ++i) {
            auto* entry = dynamic_cast<CVNM_Steel*>(table[i]);
            if (!entry || entry->GetName() != name) continue;
            entry->ReplaceRefLine(elevation);
            break;
        }
    }
    SetDirty(1);
}
