#include "modelkeeper/component/base/CVNM_Component.h"

#include <algorithm>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"

IMPLEMENT_SERIAL(CVNM_Component, CVNMObject, 1)

namespace {

constexpr int kComponentVersion = 2;
constexpr int kComponentCacheVersion = 1;

void AppendOnce(std::vector<CString>& names, const CString& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// A map: the count, then per entry its key and its value. A key stored
// twice takes its last value; loading replaces the map once every entry is
// read.
struct LastValueMapForm {
    template <class Key, class Value>
    static void Archive(CArchive& ar, std::map<Key, Value>& entries) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(entries.size());
            for (auto& [key, value] : entries) {
                Key stored = key;
                record_fields::ArchiveValue(ar, stored);
                record_fields::ArchiveValue(ar, value);
            }
            return;
        }
        std::map<Key, Value> read;
        for (int count = ReadStoredCount(ar); count > 0; --count) {
            Key key{};
            record_fields::ArchiveValue(ar, key);
            record_fields::ArchiveValue(ar, read[key]);
        }
        entries = std::move(read);
    }
};

// The histories after the design object, in the archive's order: node
// histories by data number, segment histories by their pair of numbers,
// then (from version 2) the point pairs. They are stored and copied only.
const auto& HistoryFields() {
    using record_fields::Field;
    using Entry = CVNM_Component;
    constexpr unsigned kStoredOnly = record_fields::kJson | record_fields::kCompare | record_fields::kBlock;
    static const auto table = record_fields::Fields(
        Field("m_mapNodeFeatureNames", &Entry::m_mapNodeFeatureNames).StoredAs<LastValueMapForm>().Without(kStoredOnly),
        Field("m_mapConsNames", &Entry::m_mapConsNames).StoredAs<LastValueMapForm>().Without(kStoredOnly),
        Field("m_mapPointPairs", &Entry::m_mapPointPairs)
            .StoredAs<LastValueMapForm>()
            .Since(2, std::map<int, std::pair<CDblPoint3, CDblPoint3>>())
            .Without(kStoredOnly));
    return table;
}

}  // namespace

CVNM_Component::CVNM_Component() { m_Basic.AttachTo(this); }

CVNM_Component::~CVNM_Component() = default;

void CVNM_Component::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeKnownVersion(ar, kComponentVersion);
    m_Basic.Serialize(ar);
    if (ar.IsStoring()) {
        ar << (m_pComponent ? 1 : 0);
        if (m_pComponent) ar.WriteObject(m_pComponent.get());
        record_fields::ArchiveFields(ar, *this, HistoryFields(), version);
        return;
    }
    int present = 0;
    ar >> present;
    std::unique_ptr<CVND_Component> design;
    if (present != 0) design.reset(static_cast<CVND_Component*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_Component))));
    record_fields::ArchiveFields(ar, *this, HistoryFields(), version);
    SetComponent(std::move(design));
    SetModifiedFlag(1);
}

bool CVNM_Component::IsDataSame(const CVNMObject* other) const {
    const auto* entry = dynamic_cast<const CVNM_Component*>(other);
    if (!entry || !m_Basic.IsDataSame(&entry->m_Basic)) return false;
    return m_pComponent && entry->m_pComponent && m_pComponent->IsDataSame(*entry->m_pComponent);
}

void CVNM_Component::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    SerializeKnownVersion(ar, kComponentCacheVersion);
    const bool read = CVND_Component::SerializeCacheEntry(ar, m_pComponent.get());
    if (!read || ar.IsStoring()) return;
    if (!m_pComponent->m_vecCompNode.empty() && !m_pComponent->m_vecCompElement.empty() &&
        !m_pComponent->m_mapCompSection.empty())
        SetModifiedFlag(0);
}

void CVNM_Component::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* entry = dynamic_cast<const CVNM_Component*>(&other);
    if (!entry || entry == this) return;
    m_Basic.Copy(entry->m_Basic);
    record_fields::CopyFields(*this, *entry, HistoryFields());
    SetComponent(std::unique_ptr<CVND_Component>(entry->m_pComponent ? entry->m_pComponent->Clone() : nullptr));
}

void CVNM_Component::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    ObjectPointer2Json(value["m_pComponent"], m_pComponent.get());
}

void CVNM_Component::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    SetComponent(std::unique_ptr<CVND_Component>(Json2ObjectPointer<CVND_Component>(value["m_pComponent"])));
}

int CVNM_Component::IsRelationObject(const CVNMObject* other) const {
    // The design object's query takes the object as it is and changes
    // nothing in it.
    return m_pComponent ? m_pComponent->GetRelationMoFlag(const_cast<CVNMObject*>(other)) : 0;
}

void CVNM_Component::ExportXml(CXmlFileWriter* writer) const {
    if (m_pComponent) m_pComponent->ExportXmlFile(writer);
}

void CVNM_Component::SetName(const CString& name) {
    m_Basic.SetName(name);
    if (m_pComponent) m_pComponent->SetName(name);
}

void CVNM_Component::PreUpdate(const CVNMObject* newData) {
    auto* incoming = const_cast<CVNM_Component*>(dynamic_cast<const CVNM_Component*>(newData));
    if (m_pComponent) m_pComponent->BuildNames();
    if (!incoming || incoming == this) return;
    incoming->m_mapNodeFeatureNames = m_mapNodeFeatureNames;
    incoming->m_mapConsNames = m_mapConsNames;
    incoming->m_mapPointPairs = m_mapPointPairs;
}

void CVNM_Component::SetRelationPointer() {
    CVNM_SynModel* model = GetModel();
    if (!model || !m_pComponent) return;
    m_pComponent->SetName(GetName());
    m_pComponent->SetModel(model);
    m_pComponent->SetComponent(this);
}

void CVNM_Component::SetComponent(std::unique_ptr<CVND_Component> component) {
    m_pComponent = std::move(component);
    if (!m_pComponent) return;
    m_pComponent->SetComponent(this);
    SetRelationPointer();
}

void CVNM_Component::AddNodeName(unsigned dataNumber, const CString& featureName) {
    if (dataNumber == 0 || featureName.IsEmpty()) return;
    AppendOnce(m_mapNodeFeatureNames[dataNumber], featureName);
}

void CVNM_Component::AddConsName(const SegmentKey& key, const CString& startText, const CString& endText,
                                 const CString& name) {
    if (key.first == 0 || key.second == 0) return;
    if (key.first == kNoNumber && key.second == kNoNumber &&
        (startText.IsEmpty() || endText.IsEmpty() || startText == endText))
        return;
    AppendOnce(m_mapConsNames[key], name);
}

void CVNM_Component::AddNodeName(const CVND_CompNode* node) {
    if (!node) return;
    AddNodeName(static_cast<unsigned>(node->m_data.m_nRowNo), node->m_data.m_sFeatureName);
}

void CVNM_Component::AddConsName(const CVND_ConsElements& segment) {
    if (!m_pComponent || segment.m_vecElementID.empty()) return;
    const CVND_CompElement* first = m_pComponent->GetCompElement(segment.m_vecElementID.front());
    const CVND_CompElement* last = m_pComponent->GetCompElement(segment.m_vecElementID.back());
    const CVND_CompNode* start = first ? m_pComponent->GetCompNode(*first, 1) : nullptr;
    const CVND_CompNode* end = last ? m_pComponent->GetCompNode(*last, 0) : nullptr;
    if (!start || !end) return;
    const VnCompNodeData& startRow = start->m_data;
    const VnCompNodeData& endRow = end->m_data;
    const SegmentKey key{startRow.m_bInBlockR ? kNoNumber : static_cast<unsigned>(startRow.m_nRowNo),
                         endRow.m_bInBlockL ? kNoNumber : static_cast<unsigned>(endRow.m_nRowNo)};
    AddConsName(key, startRow.m_sConsStageName2, endRow.m_sConsStageName, segment.m_strName);
}
