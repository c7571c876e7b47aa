#include <algorithm>

#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "rebardesk/core/DistributedObjectItems.h"
#include "rebardesk/core/SteelWriteBack.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"

namespace {

// One kind of distributed steel: its object, its set on the entry and how
// the object becomes items.
template <class Object, class Set>
struct DistributedWriteKind {
    Set* (CVNM_Steel::*find)() const;
    void (CVNM_Steel::*add)(const Set&);
    void (*convert)(const CGeneralSteelP0Data&, unsigned, const Object&, decltype(Set::m_vecItem)&);
};

const DistributedWriteKind<CGuJinRefObj, CVnGuJin> kDistributedStirrups{&CVNM_Steel::FindGuJin, &CVNM_Steel::AddGuJin,
                                                                         &StirrupObjectToItems};
const DistributedWriteKind<CKangJianRefObj, CVnKangJian> kDistributedConnectors{
    &CVNM_Steel::FindKangJian, &CVNM_Steel::AddKangJian, &ConnectorObjectToItems};
const DistributedWriteKind<CJiaJinLeiRefObj, CVnJiaJinLei> kDistributedRibs{
    &CVNM_Steel::FindJiaJinLei, &CVNM_Steel::AddJiaJinLei, &RibObjectToItems};

CVNM_Steel* DistributedEntry(const SteelWriteBackContext& context) {
    return context.m_pDocument ? FindSteelObject(context.m_pDocument->GetSteelPath()) : nullptr;
}

// Items are named "<object>@<run>": every run of the object's name goes,
// from the last to the first, and so does an item of that name without a
// run; another object whose name merely begins alike keeps its items.
template <class Items>
void DistributedErase(Items& items, const CString& objectName) {
    const CString base = GetItemBaseName(objectName);
    for (size_t i = items.size(); i-- > 0;) {
        if (GetItemBaseName(items[i].GetName()) == base) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

template <class Object, class Set>
int DistributedWrite(const SteelWriteBackContext& context, const DistributedWriteKind<Object, Set>& kind,
                     const Object* erased, const Object* added) {
    CVNM_Steel* entry = DistributedEntry(context);
    if (!entry) return 0;
    Set* set = (entry->*kind.find)();
    if (erased && set) DistributedErase(set->m_vecItem, erased->GetName());
    if (!added) return 1;
    Set made;
    kind.convert(*context.m_pDocument, added->GetRefPlaneKey(), *added, made.m_vecItem);
    if (set)
        set->m_vecItem.insert(set->m_vecItem.end(), made.m_vecItem.begin(), made.m_vecItem.end());
    else
        (entry->*kind.add)(made);
    return 1;
}

}  // namespace

int AddStirrupObject(SteelWriteBackContext& context, const CGuJinRefObj& object) {
    return DistributedWrite(context, kDistributedStirrups, static_cast<const CGuJinRefObj*>(nullptr), &object);
}

int DeleteStirrupObject(SteelWriteBackContext& context, const CGuJinRefObj& object) {
    return DistributedWrite(context, kDistributedStirrups, &object, static_cast<const CGuJinRefObj*>(nullptr));
}

int ModifyStirrupObject(SteelWriteBackContext& context, const CGuJinRefObj& oldObject, const CGuJinRefObj& newObject) {
    return DistributedWrite(context, kDistributedStirrups, &oldObject, &newObject);
}

int AddConnectorObject(SteelWriteBackContext& context, const CKangJianRefObj& object) {
    return DistributedWrite(context, kDistributedConnectors, static_cast<const CKangJianRefObj*>(nullptr), &object);
}

int DeleteConnectorObject(SteelWriteBackContext& context, const CKangJianRefObj& object) {
    return DistributedWrite(context, kDistributedConnectors, &object, static_cast<const CKangJianRefObj*>(nullptr));
}

int ModifyConnectorObject(SteelWriteBackContext& context, const CKangJianRefObj& oldObject,
                          const CKangJianRefObj& newObject) {
    return DistributedWrite(context, kDistributedConnectors, &oldObject, &newObject);
}

int AddRibObject(SteelWriteBackContext& context, const CJiaJinLeiRefObj& object) {
    return DistributedWrite(context, kDistributedRibs, static_cast<const CJiaJinLeiRefObj*>(nullptr), &object);
}

int DeleteRibObject(SteelWriteBackContext& context, const CJiaJinLeiRefObj& object) {
    return DistributedWrite(context, kDistributedRibs, &object, static_cast<const CJiaJinLeiRefObj*>(nullptr));
}

int ModifyRibObject(SteelWriteBackContext& context, const CJiaJinLeiRefObj& oldObject,
                    const CJiaJinLeiRefObj& newObject) {
    return DistributedWrite(context, kDistributedRibs, &oldObject, &newObject);
}
