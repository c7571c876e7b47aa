#include "rebardesk/core/SteelWriteBack.h"

#include <cstdlib>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/bars/SecLayoutObjInfo.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"

namespace {

enum class SteelWriteKind { kAdd, kDelete, kModify };

CVnSteelBar* SteelWriteBars(const SteelWriteBackContext& context) {
    return context.m_pDocument ? FindSteelData(context.m_pDocument->GetSteelPath()) : nullptr;
}

// A straight inclined or side bar stands for a row of items of one name.
bool SteelWriteIsRow(const CLMSteelRefDataObject& bar) { return bar.IsStraightXieJin() || bar.IsSideZongJin(); }

std::vector<CVnSteelBarItem> SteelWriteBarItems(const CLMSteelRefDataObject& bar) {
    std::vector<CVnSteelBarItem> items;
    if (SteelWriteIsRow(bar)) {
        ElevationObjectToBarItems(bar, items, bar.IsStraightXieJin());
        return items;
    }
    items.emplace_back();
    ElevationObjectToBarItem(bar, items.back());
    return items;
}

int SteelWriteElevationBar(const SteelWriteBackContext& context, SteelWriteKind kind,
                           const CLMSteelRefDataObject& bar, const CLMSteelRefDataObject* newBar) {
    CVnSteelBar* bars = SteelWriteBars(context);
    if (!bars) return 0;
    switch (kind) {
        case SteelWriteKind::kAdd:
            for (const CVnSteelBarItem& item : SteelWriteBarItems(bar)) bars->AddBarItem(item);
            break;
        case SteelWriteKind::kDelete: {
            CVnSteelBarItem item;
            ElevationObjectToBarItem(bar, item);
            bars->DeleteBarItem(item);
            break;
        }
        case SteelWriteKind::kModify:
            // The old state decides the kind, so that a renamed object
            // replaces the items of its old name.
            if (SteelWriteIsRow(bar)) {
                std::vector<CVnSteelBarItem> items;
                ElevationObjectToBarItems(*newBar, items, bar.IsStraightXieJin());
                bars->ModifyBarItemEx(bar.GetName(), items);
            } else {
                CVnSteelBarItem oldItem, newItem;
                ElevationObjectToBarItem(bar, oldItem);
                ElevationObjectToBarItem(*newBar, newItem);
                bars->ModifyBarItem(oldItem, newItem);
            }
            break;
    }
    return 1;
}

// The owner bar is written in its current state; before a delete it still
// holds the item that is about to go.
int SteelWriteSectionItem(const SteelWriteBackContext& context, const CSteelSectionItemRefObject& item) {
    CVnSteelBar* bars = SteelWriteBars(context);
    const CGeneralSteelP0Data* document = context.m_pDocument;
    const auto* owner = dynamic_cast<const CLMSteelRefDataObject*>(
        document->Find(document->GetSteelObjectIDByIndexName(item.m_strOwner)));
    if (bars && owner) bars->ModifyBarItemEx(item.m_strOwner, SteelWriteBarItems(*owner));
    return 1;
}

int SteelWriteSectionObject(const SteelWriteBackContext& context, SteelWriteKind kind,
                            const CSteelSectionRefObject& layout, const CSteelSectionRefObject* newLayout) {
    CVnSteelBar* bars = SteelWriteBars(context);
    if (!bars) return 0;
    SecLayoutObjInfo info;
    SectionObjectToLayoutInfo(layout, info);
    switch (kind) {
        case SteelWriteKind::kAdd: bars->AddSecObj(info); break;
        case SteelWriteKind::kDelete: bars->DeleteSecObj(layout.GetName()); break;
        case SteelWriteKind::kModify: {
            SecLayoutObjInfo newInfo;
            SectionObjectToLayoutInfo(*newLayout, newInfo);
            bars->ModifySecObj(info, newInfo);
            break;
        }
    }
    return 1;
}

template <class Object>
const Object* SteelWriteAs(const CRefDataObject* object) {
    return static_cast<const Object*>(object);
}

// The kind's write by the exact class of the object (the old state for a
// modify); another class writes nothing and gives 1.
int SteelWriteDispatch(SteelWriteBackContext& context, SteelWriteKind kind, const CRefDataObject* object,
                       const CRefDataObject* newObject) {
    const CRuntimeClass* type = object->GetRuntimeClass();
    if (type == RUNTIME_CLASS(CLMSteelRefDataObject))
        return SteelWriteElevationBar(context, kind, *SteelWriteAs<CLMSteelRefDataObject>(object),
                                      SteelWriteAs<CLMSteelRefDataObject>(newObject));
    if (type == RUNTIME_CLASS(CGuJinRefObj)) {
        const auto& stirrup = *SteelWriteAs<CGuJinRefObj>(object);
        if (kind == SteelWriteKind::kAdd) return AddStirrupObject(context, stirrup);
        if (kind == SteelWriteKind::kDelete) return DeleteStirrupObject(context, stirrup);
        return ModifyStirrupObject(context, stirrup, *SteelWriteAs<CGuJinRefObj>(newObject));
    }
    if (type == RUNTIME_CLASS(CKangJianRefObj)) {
        const auto& connector = *SteelWriteAs<CKangJianRefObj>(object);
        if (kind == SteelWriteKind::kAdd) return AddConnectorObject(context, connector);
        if (kind == SteelWriteKind::kDelete) return DeleteConnectorObject(context, connector);
        return ModifyConnectorObject(context, connector, *SteelWriteAs<CKangJianRefObj>(newObject));
    }
    if (type == RUNTIME_CLASS(CJiaJinLeiRefObj)) {
        const auto& rib = *SteelWriteAs<CJiaJinLeiRefObj>(object);
        if (kind == SteelWriteKind::kAdd) return AddRibObject(context, rib);
        if (kind == SteelWriteKind::kDelete) return DeleteRibObject(context, rib);
        return ModifyRibObject(context, rib, *SteelWriteAs<CJiaJinLeiRefObj>(newObject));
    }
    if (type == RUNTIME_CLASS(CSteelSectionRefObject))
        return SteelWriteSectionObject(context, kind, *SteelWriteAs<CSteelSectionRefObject>(object),
                                       SteelWriteAs<CSteelSectionRefObject>(newObject));
    if (type == RUNTIME_CLASS(CSteelSectionItemRefObject))
        return SteelWriteSectionItem(context, *SteelWriteAs<CSteelSectionItemRefObject>(
                                                  kind == SteelWriteKind::kModify ? newObject : object));
    return 1;
}

bool SteelWriteOff(const SteelWriteBackContext& context) {
    return !context.m_pDocument || context.m_pDocument->IsLoading();
}

int SteelWriteEntry(SteelWriteBackContext& context, SteelWriteKind kind, const CRefDataObject* object,
                    const CRefDataObject* newObject) {
    const int result = SteelWriteDispatch(context, kind, object, newObject);
    MarkSteelEntryModified(context);
    return result;
}

}  // namespace

CVNM_Steel* FindSteelObject(const CString& path) {
    if (path.IsEmpty()) return nullptr;
    const CVNDataBase* database = GetWorkingDataBase();
    const CVnManager* project = database ? database->DirectGetProject() : nullptr;
    return project ? dynamic_cast<CVNM_Steel*>(project->FindObject(path)) : nullptr;
}

CVnSteelBar* FindSteelData(const CString& path) {
    const CVNM_Steel* entry = FindSteelObject(path);
    return entry ? dynamic_cast<CVnSteelBar*>(entry->GetSteel()) : nullptr;
}

int OnSteelObjectAdded(SteelWriteBackContext& context, const CRefDataObject* object) {
    if (!object || SteelWriteOff(context)) return 0;
    return SteelWriteEntry(context, SteelWriteKind::kAdd, object, nullptr);
}

int OnSteelObjectPreDelete(SteelWriteBackContext& context, const CRefDataObject* object) {
    if (!object || SteelWriteOff(context)) return 0;
    return SteelWriteEntry(context, SteelWriteKind::kDelete, object, nullptr);
}

int OnSteelObjectModified(SteelWriteBackContext& context, const CRefDataObject* oldObject,
                          const CRefDataObject* newObject) {
    if (!oldObject || !newObject || SteelWriteOff(context)) return 0;
    if (oldObject->GetRuntimeClass() != newObject->GetRuntimeClass()) return 0;
    return SteelWriteEntry(context, SteelWriteKind::kModify, oldObject, newObject);
}

void MarkSteelEntryModified(SteelWriteBackContext& context) {
    if (!context.m_pDocument) return;
    if (CVNM_Steel* entry = FindSteelObject(context.m_pDocument->GetSteelPath())) entry->SetModifiedFlag(1);
    if (CVNDataBase* database = GetWorkingDataBase()) database->SetModifiedFlag(1);
}

CString GetItemBaseName(const CString& name) {
    const int at = name.Find('@');
    return at < 0 ? name : name.Left(at);
}

int GetItemRunIndex(const CString& name) {
    const int at = name.Find('@');
    return at < 0 ? 0 : std::atoi(name.Mid(at + 1).GetString());
}
