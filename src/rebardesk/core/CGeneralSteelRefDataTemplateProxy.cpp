#include "rebardesk/core/CGeneralSteelRefDataTemplateProxy.h"

#include "modelkeeper/core/RecordFields.h"
#include "platform/afx/CArchive.h"
#include "editor/inputshell/CRefDataObject.h"
#include "editor/inputshell/SVTool.h"

namespace {

constexpr int kTemplateProxyVersion = 1;

// Every field, in the archive's order.
const auto& TemplateProxyFieldTable() {
    using Proxy = CGeneralSteelRefDataTemplateProxy;
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_ptBase", &Proxy::m_ptBase), Field("m_nMirror", &Proxy::m_nMirror),
        Field("m_strTemplateName", &Proxy::m_strTemplateName), Field("m_nObjectID", &Proxy::m_nObjectID),
        Field("m_strObjectName", &Proxy::m_strObjectName), Field("m_vecBindings", &Proxy::m_vecBindings));
    return table;
}

}  // namespace

CGeneralSteelRefDataTemplateProxy::CGeneralSteelRefDataTemplateProxy()
    : m_strTemplateName(SVTool::CreateGUIDTag()) {}

void CGeneralSteelRefDataTemplateProxy::Serialize(CArchive& ar) {
    // The version is read and ignored: the fields have not changed since the
    // first.
    int version = kTemplateProxyVersion;
    record_fields::ArchiveValue(ar, version);
    // Read into a copy first: a failure keeps the member.
    record_fields::ArchiveFields(ar, *this, TemplateProxyFieldTable());
}

void CGeneralSteelRefDataTemplateProxy::SetObject(const CRefDataObject* object) {
    if (!object) return;
    SetNameAndId(object->GetName(), static_cast<int>(object->GetID()));
}

void CGeneralSteelRefDataTemplateProxy::SetNameAndId(const CString& name, int id) {
    m_strObjectName = name;
    m_nObjectID = id;
}
