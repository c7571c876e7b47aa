// The context menu of an elevation bar entity: quick edits of the operated
// bars (name, diameter, grade, transverse count, skeleton, reference mode),
// the viewport's show and hide commands and the show toggles.
#include <cmath>

#include "modelkeeper/steel/CVnSteelBar.h"
#include "platform/inputshell/SVTool.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/RefLineTools.h"
#include "rebardesk/core/SteelWriteBack.h"
#include "rebardesk/drawing/CGuJinObj.h"
#include "rebardesk/drawing/CLMSteelObject.h"
#include "rebardesk/drawing/DistributedEntityTools.h"
#include "rebardesk/objects/CGuJinRefObj.h"

namespace {

enum LMSteelObjectMenuNumber {
    LMSteelRenameMenu = 1,
    LMSteelDiameterMenu = 3,
    LMSteelGradeMenu = 4,
    LMSteelTransverseCountMenu = 5,
    LMSteelClearSkeletonMenu = 6,
    LMSteelSetSkeletonMenu = 7,
    LMSteelAutoReferenceMenu = 10,
    LMSteelHideMenu = 104,
    LMSteelShowAloneMenu = 105,
    LMSteelShowAllMenu = 106,
    LMSteelHideAllMenu = 107,
};

std::vector<CLMSteelRefDataObject*> LMSteelMenuBars(const CGeneralSteelP0Data& document,
                                                    const std::vector<unsigned>& ids) {
    std::vector<CLMSteelRefDataObject*> bars;
    for (unsigned id : ids) {
        if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(document.Find(id))) bars.push_back(bar);
    }
    return bars;
}

// The transverse count of a bar: the circular count, with its spacing
// worked out again, for a circular layout; the section items otherwise.
void LMSteelMenuSetCount(CLMSteelRefDataObject& bar, int count) {
    if (bar.m_nCircleLayout == 0) {
        bar.SetTransverseBarCount(count);
        return;
    }
    bar.m_nCircleLayout = -1;
    bar.m_nCircleCount = count;
    const double cover = bar.m_vecControlPoint.empty() ? 0 : std::fabs(bar.m_vecControlPoint[0].GetYOffset());
    const CP0DataBase* document = bar.GetP0Data();
    if (const CVnSteelBar* steel = document ? FindSteelData(document->GetSteelPath()) : nullptr)
        bar.m_dCircleSpacing = steel->GetCurComponentInfo().CalcCircleLayoutSteelSpace(cover, count);
}

}  // namespace

void CLMSteelObject::GetMenuItems(std::vector<SV2::CObjectMenuItem>& items) {
    items.clear();
    ClearMenuNumbers();
    const CLMSteelRefDataObject* bar = GetLMSteelRefObj();
    if (IsEditable()) {
        AddMenu("修改名称", LMSteelRenameMenu, items, 0);
        AddMenu("修改直径", LMSteelDiameterMenu, items, 0);
        AddMenu("修改钢种", LMSteelGradeMenu, items, 0);
        if (m_Object.m_nIgnore == 0) AddMenu("修改横向根数", LMSteelTransverseCountMenu, items, 0);
        if (bar->m_nFirstAttribute != 0)
            AddMenu("取消骨架", LMSteelClearSkeletonMenu, items, 0);
        else
            AddMenu("设置骨架", LMSteelSetSkeletonMenu, items, 0);
        if (bar->GetXieJin() != 0 && !bar->IsStraightXieJin())
            AddMenu("全部智能改为参考模式", LMSteelAutoReferenceMenu, items, 0);
        items.emplace_back();
    }
    AddMenu("隐藏", LMSteelHideMenu, items, 0);
    AddMenu("单独显示", LMSteelShowAloneMenu, items, 0);
    AddMenu("全部显示", LMSteelShowAllMenu, items, 0);
    if (!IsMultiOperataedObject()) AddMenu("全部隐藏", LMSteelHideAllMenu, items, 0);
    items.emplace_back();
    const CDrawSetting* settings = GetP0Data() ? GetP0Data()->GetDrawSetting() : nullptr;
    const auto shown = [settings](const char* kind) { return settings ? settings->GetObjShowFlag(kind) : 1; };
    AddMenu("显示箍筋", kShowGuJinMenu, items, shown("GJObj"));
    AddMenu("显示斜筋", kShowXieJinMenu, items, shown("XJObj"));
    AddMenu("显示纵筋", kShowZongJinMenu, items, shown("ZJObj"));
}

void CLMSteelObject::OnMenuCommand(int index) {
    if (!GetP0Data()) return;
    const int number = GetMenuItemNumber(index);
    // The edits stay closed to a bar that may not change, whatever number
    // reaches the entity.
    if (number >= LMSteelRenameMenu && number <= LMSteelAutoReferenceMenu && !IsEditable()) return;
    const unsigned planeID = m_Object.GetRefPlaneKey();
    switch (number) {
    case LMSteelRenameMenu: RenameLMSteels(); break;
    case LMSteelDiameterMenu: EditLMSteelDiameter(); break;
    case LMSteelGradeMenu: EditLMSteelGrade(); break;
    case LMSteelTransverseCountMenu: EditLMSteelTransverseCount(); break;
    case LMSteelClearSkeletonMenu: SetLMSteelSkeleton(0); break;
    case LMSteelSetSkeletonMenu: SetLMSteelSkeleton(1); break;
    case LMSteelAutoReferenceMenu: AutoReferenceLMSteels(); break;
    case LMSteelHideMenu: HideOperatedLMSteels(); break;
    case LMSteelShowAloneMenu: BindViewportObjects(true, 0); break;
    case LMSteelShowAllMenu: BindViewportObjects(true, 1); break;
    case LMSteelHideAllMenu: BindViewportObjects(false, 0); break;
    case kShowGuJinMenu: ToggleEntityShowFlag(*this, planeID, "GJObj"); break;
    case kShowXieJinMenu: ToggleEntityShowFlag(*this, planeID, "XJObj"); break;
    case kShowZongJinMenu: ToggleEntityShowFlag(*this, planeID, "ZJObj"); break;
    case kShowPropDimMenu: ToggleEntityDimShow(*this, "PropDim"); break;
    case kShowRefDimMenu: ToggleEntityDimShow(*this, "RefDim"); break;
    case kShowDxdDimMenu: ToggleEntityDimShow(*this, "DxdDim"); break;
    default: break;
    }
}

CGeneralSteelP0Data* CLMSteelObject::EditableOperatedIDs(std::vector<unsigned>& ids) const {
    ids.clear();
    CGeneralSteelP0Data* document = GetSteelEntityDocument(*this);
    if (!document) return nullptr;
    std::vector<CLMSteelRefDataObject*> bars;
    GetOperatedLMSteelObjects(bars);
    for (const CLMSteelRefDataObject* bar : bars) {
        if (IsDistributedObjectEditable(*bar, bar->m_nLinkState)) ids.push_back(bar->GetID());
    }
    return document;
}

void CLMSteelObject::RenameLMSteels() {
    std::vector<unsigned> ids;
    CGeneralSteelP0Data* document = EditableOperatedIDs(ids);
    if (!document || ids.empty()) return;
    std::vector<CString> names;
    for (const CLMSteelRefDataObject* bar : LMSteelMenuBars(*document, ids)) names.push_back(bar->GetName());
    // One text for all: the typed names are dealt out in order.
    std::vector<CString> typed;
    const int count = static_cast<int>(ids.size());
    EditDistributedText(*document, ids, "修改名称", {JoinNameList(names)}, {},
                        [&, index = 0](CRefDataObject& object, const CString& text) mutable {
                            if (typed.empty()) SVTool::StringToStrVector(text, typed, count);
                            const size_t at = static_cast<size_t>(index++);
                            if (at < typed.size() && !typed[at].IsEmpty()) object.SetName(typed[at]);
                        });
}

void CLMSteelObject::EditLMSteelDiameter() {
    std::vector<unsigned> ids;
    CGeneralSteelP0Data* document = EditableOperatedIDs(ids);
    if (!document) return;
    std::vector<double> current;
    for (const CLMSteelRefDataObject* bar : LMSteelMenuBars(*document, ids)) current.push_back(bar->m_dDiameter);
    EditDistributedNumbers(*document, ids, "钢筋直径", current, false, [](CRefDataObject& object, double value) {
        if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(&object)) bar->m_dDiameter = value;
    });
}

void CLMSteelObject::EditLMSteelGrade() {
    std::vector<unsigned> ids;
    CGeneralSteelP0Data* document = EditableOperatedIDs(ids);
    if (!document) return;
    std::vector<CString> current, names;
    for (const CLMSteelRefDataObject* bar : LMSteelMenuBars(*document, ids)) current.push_back(bar->m_strGrade);
    if (const CVnSteelBar* steel = FindSteelData(document->GetSteelPath())) steel->GetMaterialNameVec(names);
    EditDistributedText(*document, ids, "钢种", current, names, [](CRefDataObject& object, const CString& grade) {
        if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(&object)) bar->m_strGrade = grade;
    });
}

void CLMSteelObject::EditLMSteelTransverseCount() {
    std::vector<unsigned> ids;
    CGeneralSteelP0Data* document = EditableOperatedIDs(ids);
    if (!document) return;
    std::vector<double> current;
    for (const CLMSteelRefDataObject* bar : LMSteelMenuBars(*document, ids))
        current.push_back(bar->m_nCircleLayout != 0 ? bar->m_nCircleCount
                                                    : static_cast<double>(bar->m_vecSectionItemID.size()));
    EditDistributedNumbers(*document, ids, "横向根数", current, true, [](CRefDataObject& object, double value) {
        if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(&object)) LMSteelMenuSetCount(*bar, static_cast<int>(value));
    });
}

void CLMSteelObject::SetLMSteelSkeleton(int skeleton) {
    std::vector<unsigned> ids;
    CGeneralSteelP0Data* document = EditableOperatedIDs(ids);
    if (!document || ids.empty()) return;
    document->BeginTransaction();
    for (unsigned id : ids) {
        if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(document->Open(id))) {
            bar->m_nFirstAttribute = skeleton;
            document->Close(nullptr, bar, true);
        }
    }
    document->Commit();
}

void CLMSteelObject::AutoReferenceLMSteels() {
    std::vector<unsigned> ids;
    CGeneralSteelP0Data* document = EditableOperatedIDs(ids);
    if (!document || ids.empty()) return;
    document->BeginTransaction();
    for (unsigned id : ids) {
        if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(document->Open(id))) {
            bar->AutoReferenceSegments();
            document->Close(nullptr, bar, true);
        }
    }
    document->Commit();
}

void CLMSteelObject::HideOperatedLMSteels() {
    CGeneralSteelP0Data* document = GetSteelEntityDocument(*this);
    std::vector<CLMSteelRefDataObject*> bars;
    GetOperatedLMSteelObjects(bars);
    if (!document || bars.empty() || GetViewPort().IsEmpty()) return;
    document->BeginTransaction();
    for (const CLMSteelRefDataObject* bar : bars) document->BindObjectwithViewport(bar->GetID(), GetViewPort(), 0);
    document->Commit();
}

void CLMSteelObject::BindViewportObjects(bool keepOperated, int show) {
    CGeneralSteelP0Data* document = GetSteelEntityDocument(*this);
    const CLMSteelRefDataObject* own = GetLMSteelRefObj();
    std::vector<CLMSteelRefDataObject*> bars;
    GetOperatedLMSteelObjects(bars);
    if (!document || !own || bars.empty() || GetViewPort().IsEmpty()) return;
    std::vector<unsigned> candidates;
    document->FindWan(GetViewPort(), candidates);
    std::vector<CRefDataObject*> rows;
    document->FindObject(RUNTIME_CLASS(CGuJinRefObj), rows);
    for (const CRefDataObject* row : rows) {
        if (row->GetRefPlaneKey() == own->GetRefPlaneKey()) candidates.push_back(row->GetID());
    }
    const auto operated = [&bars](unsigned id) {
        for (const CLMSteelRefDataObject* bar : bars)
            if (bar->GetID() == id) return true;
        return false;
    };
    document->BeginTransaction();
    for (unsigned id : candidates) {
        if (keepOperated && operated(id)) continue;
        document->BindObjectwithViewport(id, GetViewPort(), show);
    }
    document->Commit();
}
