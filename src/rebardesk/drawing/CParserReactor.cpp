#include "rebardesk/drawing/CParserReactor.h"

#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/CTemplateObjectManager.h"
#include "rebardesk/core/SteelWriteBack.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"

IMPLEMENT_DYNCREATE(CParserReactor, CGraphicDataBaseGenerator)

namespace {

// The distributed rows' positions follow their start and values.
void ParserRefreshRow(CRefDataObject* object) {
    if (auto* stirrup = dynamic_cast<CGuJinRefObj*>(object)) stirrup->RefreshLayout();
    if (auto* connector = dynamic_cast<CKangJianRefObj*>(object)) connector->RefreshLayout();
    if (auto* rib = dynamic_cast<CJiaJinLeiRefObj*>(object)) rib->RefreshLayout();
}

bool ParserIsSteelKind(const CRefDataObject* object) {
    return dynamic_cast<const CLMSteelRefDataObject*>(object) || dynamic_cast<const CGuJinRefObj*>(object) ||
           dynamic_cast<const CKangJianRefObj*>(object) || dynamic_cast<const CJiaJinLeiRefObj*>(object) ||
           dynamic_cast<const CSteelSectionRefObject*>(object);
}

bool ParserIsTemplateKind(const CRefDataObject* object) {
    return dynamic_cast<const CLMSteelRefDataObject*>(object) || dynamic_cast<const CGuJinRefObj*>(object) ||
           dynamic_cast<const CKangJianRefObj*>(object) || dynamic_cast<const CJiaJinLeiRefObj*>(object);
}

// Runs one template reaction with the document's manager opened around it
// and the editor-wide flag set, so that the changes it makes start none of
// their own. While undoing or redoing, the manager is closed as a replayed
// change.
template <class Reaction>
void ParserRunTemplateStep(CGeneralSteelP0Data& document, Reaction reaction) {
    if (!dynamic_cast<CTemplateObjectManager*>(document.Find(document.m_nTemplateManagerID))) return;
    auto* manager = static_cast<CTemplateObjectManager*>(document.Open(document.m_nTemplateManagerID));
    {
        const TemplateSyncBusy busy;
        reaction(manager);
    }
    document.Close(nullptr, manager, false, !IsP0DataUndoRedoing(&document));
}

bool ParserIsSkippedItem(const CRefDataObject* object) {
    return dynamic_cast<const CSteelSectionItemRefObject*>(object) && SectionItemsBusy::IsBusy();
}

bool ParserIsNamedKind(const CRefDataObject* object) {
    return ParserIsSteelKind(object) || dynamic_cast<const CSteelSectionItemRefObject*>(object);
}

// The derived data of a bar or a row, made again from its own fields.
void ParserRebuildDerived(CRefDataObject* object) {
    if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(object)) bar->RebuildCurve();
    if (auto* row = dynamic_cast<CSteelSectionRefObject*>(object)) RebuildBarPointCache(*row);
    ParserRefreshRow(object);
}

// A changed plain longitudinal bar has every straight inclined bar opened
// and closed again, so that they are laid out against it anew. Nothing while
// undoing or redoing: the replay restores the inclined bars itself.
void ParserRefreshInclinedBars(CGeneralSteelP0Data& document, const CRefDataObject* object) {
    const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(object);
    if (!bar || !bar->IsZongJin() || bar->m_nCircleLayout != 0 || bar->m_nIgnore != 0) return;
    if (IsP0DataUndoRedoing(&document) || document.IsLoading()) return;
    std::vector<CRefDataObject*> bars;
    document.FindObject(RUNTIME_CLASS(CLMSteelRefDataObject), bars);
    std::vector<unsigned> inclined;
    for (const CRefDataObject* other : bars) {
        if (other != object && static_cast<const CLMSteelRefDataObject*>(other)->IsStraightXieJin())
            inclined.push_back(other->GetID());
    }
    if (inclined.empty()) return;
    document.BeginTransaction();
    for (unsigned id : inclined) {
        if (CRefDataObject* opened = document.Open(id)) document.Close(nullptr, opened, true);
    }
    document.Commit();
}

}  // namespace

void CParserReactor::OnPreAdd(CP0DataBase* document, CRefDataObject* object) {
    CGeneralSteelP0Data* steel = SteelDocument(document);
    if (!steel || !object || !ParserIsNamedKind(object) || IsP0DataUndoRedoing(steel) || steel->IsLoading())
        return;
    const CString unique = steel->GetNamer().MakeUniqueName(object, object->GetName());
    if (unique != object->GetName()) object->SetName(unique);
}

void CParserReactor::OnUpdate(CRefDataObject* object) {
    if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(object)) bar->RebuildCurve();
}

CGeneralSteelP0Data* CParserReactor::SteelDocument(CP0DataBase* document) const {
    auto* steel = dynamic_cast<CGeneralSteelP0Data*>(document);
    return steel ? steel : dynamic_cast<CGeneralSteelP0Data*>(GetP0());
}

void CParserReactor::OnPostAdd(CP0DataBase* document, CRefDataObject* object) {
    CGeneralSteelP0Data* steel = SteelDocument(document);
    if (!steel || !object) return;
    if (auto* drawable = dynamic_cast<CDrawableObject*>(object)) drawable->SetP0Owner(steel);
    ParserRebuildDerived(object);
    if (ParserIsSteelKind(object) || (dynamic_cast<CSteelSectionItemRefObject*>(object) && !ParserIsSkippedItem(object)))
        OnSteelObjectAdded(steel->GetWriteBackContext(), object);
    ParserRefreshInclinedBars(*steel, object);
}

void CParserReactor::OnPreDel(CP0DataBase* document, CRefDataObject* object) {
    CGeneralSteelP0Data* steel = SteelDocument(document);
    if (!steel || !object || ParserIsSkippedItem(object)) return;
    if (!ParserIsSteelKind(object) && !dynamic_cast<CSteelSectionItemRefObject*>(object)) return;
    if (ParserIsTemplateKind(object) && !TemplateSyncBusy::IsBusy() && IsObjectInTemplate(object) != 0)
        ParserRunTemplateStep(*steel,
                              [&](CTemplateObjectManager* manager) { OnTemplateMemberPreDelete(manager, object); });
    // A row goes with its owner bar; a replayed deletion deletes the bar by
    // its own recorded step.
    if (const auto* row = dynamic_cast<const CSteelSectionRefObject*>(object); row && !IsP0DataUndoRedoing(steel) && !SectionRowsKeepOwners::IsSet()) {
        if (const CLMSteelRefDataObject* owner = GetOwnerLMSteel(*row)) steel->Delete(nullptr, owner->GetID(), true);
    }
    OnSteelObjectPreDelete(steel->GetWriteBackContext(), object);
    ParserRefreshInclinedBars(*steel, object);
}

void CParserReactor::OnPostModify(CP0DataBase* document, const CRefDataObject* oldState, CRefDataObject* object,
                                  bool flag) {
    CGeneralSteelP0Data* steel = SteelDocument(document);
    if (!steel || !object || ParserIsSkippedItem(object)) return;
    if (oldState && oldState->GetName() != object->GetName() && ParserIsNamedKind(object) &&
        !IsP0DataUndoRedoing(steel))
        steel->GetNamer().RenameIfDuplicate(object, oldState->GetName(), object->GetName());
    if (dynamic_cast<const CLMSteelRefDataObject*>(object) && !flag) return;
    ParserRebuildDerived(object);
    if (ParserIsTemplateKind(object) && !TemplateSyncBusy::IsBusy() && IsObjectInTemplate(oldState) == 1) {
        ParserRunTemplateStep(*steel, [&](CTemplateObjectManager* manager) {
            OnTemplateSourceModified(manager, oldState, object, true);
        });
    }
    if (ParserIsSteelKind(object) || dynamic_cast<CSteelSectionItemRefObject*>(object))
        OnSteelObjectModified(steel->GetWriteBackContext(), oldState, object);
    ParserRefreshInclinedBars(*steel, object);
}
