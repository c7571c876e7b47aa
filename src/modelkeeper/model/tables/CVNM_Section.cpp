#include "modelkeeper/model/tables/CVNM_Section.h"

#include <json/value.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CRuntimeClass.h"

IMPLEMENT_SERIAL(CVNM_Section, CVNMObject, 1)

namespace {
constexpr int kSectionVersion = 1;
}  // namespace

CVNM_Section::CVNM_Section() : m_pSection(std::make_unique<CVND_Section>()) {
    m_Basic.SetParent(this);
    AddChild("m_Basic", &m_Basic);
    m_Basic.SetMgrName("m_Basic");
}

CVNM_Section::~CVNM_Section() = default;

void CVNM_Section::SetSectionData(std::unique_ptr<CVND_Section> section) {
    m_pSection = std::move(section);
    SetRelationPointer();
}

void CVNM_Section::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeKnownVersion(ar, kSectionVersion);
    m_Basic.Serialize(ar);
    if (ar.IsStoring()) {
        ar << (m_pSection ? 1 : 0);
        if (m_pSection) m_pSection->Serialize(ar);
        return;
    }
    m_pSection.reset();
    int present = 0;
    ar >> present;
    if (present == 0) return;
    auto section = std::make_unique<CVND_Section>();
    section->Serialize(ar);
    m_pSection = std::move(section);
}

bool CVNM_Section::IsDataSame(const CVNMObject* other) const {
    const auto* entry = dynamic_cast<const CVNM_Section*>(other);
    return entry && m_Basic.IsDataSame(&entry->m_Basic) && m_pSection && entry->m_pSection &&
           m_pSection->IsDataSame(*entry->m_pSection);
}

void CVNM_Section::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* entry = dynamic_cast<const CVNM_Section*>(&other);
    if (!entry || entry == this) return;
    m_Basic.Copy(entry->m_Basic);
    m_pSection.reset(entry->m_pSection ? entry->m_pSection->Clone() : nullptr);
}

void CVNM_Section::SetName(const CString& name) {
    m_Basic.SetName(name);
    if (m_pSection) m_pSection->m_Basic.SetName(name);
}

void CVNM_Section::SetRelationPointer() {
    if (!m_pSection) return;
    m_pSection->SetSection(this);
    m_pSection->m_Basic.SetName(m_Basic.GetName());
}

void CVNM_Section::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    Json::Value& section = value["m_pSection"];
    section["nullptr"] = m_pSection == nullptr;
    if (!m_pSection) return;
    section["classname"] = m_pSection->GetRuntimeClass()->m_lpszClassName;
    m_pSection->ToJsonValue(section);
}

void CVNM_Section::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    const Json::Value& section = value["m_pSection"];
    m_pSection.reset();
    if (section.get("nullptr", false).asBool()) return;
    std::unique_ptr<CObject> created(CRuntimeClass::CreateObject(JsonText(section.get("classname", ""))));
    if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_Section))) return;
    m_pSection.reset(static_cast<CVND_Section*>(created.release()));
    m_pSection->FromJsonValue(section);
    SetRelationPointer();
}

void CVNM_Section::ExportXml(CXmlFileWriter* writer) const {
    if (!writer || !m_pSection) return;
    writer->BeginElement("截面", true);
    writer->WriteItem("名称", m_Basic.GetName());
    writer->EndAttributes();
    m_pSection->ExportXml(writer);
    writer->EndElement();
}
