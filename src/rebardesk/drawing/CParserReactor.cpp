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

}  // namespace

CGeneralSteelP0Data* CParserReactor::SteelDocument(CP0DataBase* document) const {
    auto* steel = dynamic_cast<CGeneralSteelP0Data*>(document);
    return steel ? steel : dynamic_cast<CGeneralSteelP0Data*>(GetP0());
}

void CParserReactor::OnPostAdd(CP0DataBase* document, CRefDataObject* object) {
    CGeneralSteelP0Data* steel = SteelDocument(document);
    if (!steel || !object) return;
    ParserRefreshRow(object);
    if (ParserIsSteelKind(object) || (dynamic_cast<CSteelSectionItemRefObject*>(object) && !ParserIsSkippedItem(object)))
        OnSteelObjectAdded(steel->GetWriteBackContext(), object);
}

void CParserReactor::OnPreDel(CP0DataBase* document, CRefDataObject* object) {
    CGeneralSteelP0Data* steel = SteelDocument(document);
    if (!steel || !object || ParserIsSkippedItem(object)) return;
    if (!ParserIsSteelKind(object) && !dynamic_cast<CSteelSectionItemRefObject*>(object)) return;
    if (ParserIsTemplateKind(object) && !TemplateSyncBusy::IsBusy() && IsObjectInTemplate(object) != 0)
        ParserRunTemplateStep(*steel,
                              [&](CTemplateObjectManager* manager) { OnTemplateMemberPreDelete(manager, object); });
    OnSteelObjectPreDelete(steel->GetWriteBackContext(), object);
}

void CParserReactor::OnPostModify(CP0DataBase* document, const CRefDataObject* oldState, CRefDataObject* object,
                                  bool flag) {
    CGeneralSteelP0Data* steel = SteelDocument(document);
    if (!steel || !object || ParserIsSkippedItem(object)) return;
    if (dynamic_cast<const CLMSteelRefDataObject*>(object) && !flag) return;
    ParserRefreshRow(object);
    if (ParserIsTemplateKind(object) && !TemplateSyncBusy::IsBusy() && IsObjectInTemplate(oldState) == 1) {
        ParserRunTemplateStep(*steel, [&](CTemplateObjectManager* manager) {
            OnTemplateSourceModified(manager, oldState, object, true);
        });
    }
    if (ParserIsSteelKind(object) || dynamic_cast<CSteelSectionItemRefObject*>(object))
        OnSteelObjectModified(steel->GetWriteBackContext(), oldState, object);
}
