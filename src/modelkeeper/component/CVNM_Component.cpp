#include "modelkeeper/component/CVNM_Component.h"

#include <algorithm>

#include "modelkeeper/component/CVND_Component.h"
#include "modelkeeper/component/VnArchiveLists.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_Component, CVNMObject, 1)

namespace {

constexpr int kVersion = 2;

void AppendOnce(std::vector<CString>& names, const CString& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

CVNM_Component::CVNM_Component() { m_Basic.AttachTo(this); }

CVNM_Component::~CVNM_Component() = default;

void CVNM_Component::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    const int version = SerializeKnownVersion(ar, kVersion);
    m_Basic.Serialize(ar);
    const CString owner = "构件\"" + GetName() + "\"";
    SerializeUnbuiltList(ar, m_pComponent ? 1 : 0, owner.GetString());
    SerializeHistories(ar, version);
    if (ar.IsLoading()) SetModifiedFlag(1);
}

// Node histories by data number, segment histories by their pair of
// numbers, then (from version 2) the point pairs. A repeated key replaces
// the earlier entry.
void CVNM_Component::SerializeHistories(CArchive& ar, int version) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_mapNodeFeatureNames.size());
        for (auto& [number, names] : m_mapNodeFeatureNames) {
            ar << number;
            SerializeTextList(ar, names);
        }
        ar << static_cast<int>(m_mapConsNames.size());
        for (auto& [key, names] : m_mapConsNames) {
            ar << key.first << key.second;
            SerializeTextList(ar, names);
        }
        ar << static_cast<int>(m_mapPointPairs.size());
        for (const auto& [key, points] : m_mapPointPairs) ar << key << points.first << points.second;
        return;
    }
    std::map<unsigned, std::vector<CString>> nodeNames;
    for (int count = ReadStoredCount(ar); count > 0; --count) {
        unsigned number = 0;
        ar >> number;
        SerializeTextList(ar, nodeNames[number]);
    }
    std::map<SegmentKey, std::vector<CString>> consNames;
    for (int count = ReadStoredCount(ar); count > 0; --count) {
        SegmentKey key;
        ar >> key.first >> key.second;
        SerializeTextList(ar, consNames[key]);
    }
    std::map<int, std::pair<CDblPoint3, CDblPoint3>> pointPairs;
    if (version >= 2) {
        for (int count = ReadStoredCount(ar); count > 0; --count) {
            int key = 0;
            std::pair<CDblPoint3, CDblPoint3> points;
            ar >> key >> points.first >> points.second;
            pointPairs[key] = points;
        }
    }
    m_mapNodeFeatureNames = std::move(nodeNames);
    m_mapConsNames = std::move(consNames);
    m_mapPointPairs = std::move(pointPairs);
}

void CVNM_Component::SetName(const CString& name) {
    m_Basic.SetName(name);
    if (m_pComponent) m_pComponent->SetName(name);
}

void CVNM_Component::PreUpdate(const CVNMObject* newData) {
    auto* incoming = const_cast<CVNM_Component*>(dynamic_cast<const CVNM_Component*>(newData));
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
