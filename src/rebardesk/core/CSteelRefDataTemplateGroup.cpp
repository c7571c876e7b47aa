#include "rebardesk/core/CSteelRefDataTemplateGroup.h"

#include "modelkeeper/core/RecordFields.h"
#include "platform/afx/CArchive.h"
#include "editor/inputdesk/CP0DataBase.h"
#include "editor/inputshell/CDrawableObject.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/TemplateBindings.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"

IMPLEMENT_SERIAL(CSteelRefDataTemplateGroup, CRefDataObject, 1 | VERSIONABLE_SCHEMA)

namespace {

constexpr int kTemplateGroupVersion = 1;

// Makes the object a link source with the template name; false for
// another kind.
bool TemplateGroupMarkSource(CRefDataObject* object, const CString& templateName) {
    if (auto* bar = dynamic_cast<CLMSteelRefDataObject*>(object)) {
        bar->m_strTemplateName = templateName;
        bar->m_nLinkState = 1;
    } else if (auto* stirrup = dynamic_cast<CGuJinRefObj*>(object)) {
        stirrup->m_templateName = templateName;
        stirrup->m_linkState = 1;
    } else if (auto* connector = dynamic_cast<CKangJianRefObj*>(object)) {
        connector->m_templateName = templateName;
        connector->m_linkState = 1;
    } else if (auto* rib = dynamic_cast<CJiaJinLeiRefObj*>(object)) {
        rib->m_templateName = templateName;
        rib->m_linkState = 1;
    } else {
        return false;
    }
    return true;
}

bool TemplateGroupIsSteelKind(const CRefDataObject* object) {
    return dynamic_cast<const CLMSteelRefDataObject*>(object) || dynamic_cast<const CGuJinRefObj*>(object) ||
           dynamic_cast<const CKangJianRefObj*>(object) || dynamic_cast<const CJiaJinLeiRefObj*>(object);
}

}  // namespace

const auto& CSteelRefDataTemplateGroup::FieldTable() {
    using Group = CSteelRefDataTemplateGroup;
    static const auto table = record_fields::Fields(record_fields::Field("m_Source", &Group::m_Source),
                                                    record_fields::Field("m_vecCopy", &Group::m_vecCopy));
    return table;
}

void CSteelRefDataTemplateGroup::Serialize(CArchive& ar) {
    CRefDataObject::Serialize(ar);
    // The version is read and ignored: the fields have not changed since the
    // first.
    int version = kTemplateGroupVersion;
    record_fields::ArchiveValue(ar, version);
    // Read into a copy first: a damaged archive leaves the members as they
    // were.
    record_fields::ArchiveFields(ar, *this, FieldTable());
}

void CSteelRefDataTemplateGroup::Copy(const CRefDataObject* source) {
    CRefDataObject::Copy(source);
    const auto* other = dynamic_cast<const CSteelRefDataTemplateGroup*>(source);
    if (!other || other == this) return;
    record_fields::CopyFields(*this, *other, FieldTable());
}

void CSteelRefDataTemplateGroup::SetSourceObject(CDrawableObject* object, const CDblPoint& base, int mirror) {
    if (!object) return;
    m_Source.m_ptBase = base;
    ComputeBindings(object, base, m_Source.m_vecBindings);
    m_Source.SetObject(object);
    m_Source.m_nMirror = mirror;
    CP0DataBase* document = object->GetP0Data();
    if (!document || !TemplateGroupIsSteelKind(object)) return;
    CRefDataObject* opened = document->Open(object->GetID());
    if (!opened) return;
    TemplateGroupMarkSource(opened, m_Source.GetTemplateName());
    document->Close(nullptr, opened, true);
}

void CSteelRefDataTemplateGroup::DeleteAllCopies(const CRefDataObject* source) {
    const auto* drawable = dynamic_cast<const CDrawableObject*>(source);
    CP0DataBase* document = drawable ? drawable->GetP0Data() : nullptr;
    std::vector<int> ids;
    for (const CGeneralSteelRefDataTemplateProxy& proxy : m_vecCopy) ids.push_back(proxy.GetObjectId());
    m_vecCopy.clear();
    if (!document) return;
    const bool undoing = IsP0DataUndoRedoing(document);
    if (!undoing) document->BeginTransaction(false);
    for (int id : ids) {
        if (id > 0) document->Delete(nullptr, static_cast<unsigned>(id), true);
    }
    if (!undoing) document->Commit(0);
}

bool CSteelRefDataTemplateGroup::RemoveCopy(const CRefDataObject* object) {
    if (!object) return false;
    for (auto proxy = m_vecCopy.begin(); proxy != m_vecCopy.end(); ++proxy) {
        if (proxy->GetObjectId() != static_cast<int>(object->GetID())) continue;
        m_vecCopy.erase(proxy);
        return true;
    }
    return false;
}

void CSteelRefDataTemplateGroup::ReconcileSource(CGeneralSteelP0Data* document) {
    if (!document || m_Source.GetObjectId() <= 0) return;
    const unsigned id = static_cast<unsigned>(m_Source.GetObjectId());
    const auto* source = dynamic_cast<const CDrawableObject*>(document->Find(id));
    if (!source) return;
    RefLineBindings bindings;
    ComputeBindings(source, m_Source.m_ptBase, bindings);
    if (bindings.size() == m_Source.m_vecBindings.size()) return;
    if (CRefDataObject* opened = document->Open(id)) document->Close(nullptr, opened, true, false);
}

int CSteelRefDataTemplateGroup::FindTemplateProxy(const CString& templateName,
                                                  CGeneralSteelRefDataTemplateProxy& proxy) const {
    for (const CGeneralSteelRefDataTemplateProxy& copy : m_vecCopy) {
        if (copy.GetTemplateName() != templateName) continue;
        proxy = copy;
        return 1;
    }
    return 0;
}
