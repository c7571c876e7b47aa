// The layouts of a bar or tendon item, their cached shapes and ids, and
// the stored forms.
#include "modelkeeper/steel/base/CVnLayoutObject.h"

#include <algorithm>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

const unsigned CVnLayoutObject::m_sVersion = 1;

namespace {

constexpr unsigned kNoID = 0xFFFFFFFF;
constexpr unsigned kModifiedLayouts = 1;

// The layouts: an int count by the bar records' rule, then each layout.
// Loading keeps the layouts the list holds and makes only those it lacks,
// each making taking an instance id from the one counter of all layouts.
struct LayoutsInPlace {
    static void Archive(CArchive& ar, std::vector<CVnLayoutItem>& layouts) {
        if (ar.IsStoring())
            ar << static_cast<int>(layouts.size());
        else
            layouts.resize(static_cast<std::size_t>(ReadSteelCount(ar)));
        for (CVnLayoutItem& layout : layouts) layout.Serialize(ar);
    }
};

}  // namespace

const auto& CVnLayoutObject::FieldTable() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_nModifyFlag", &CVnLayoutObject::m_nModifyFlag).StoredAs<int>(),
                              Field("m_nIgnoreFlag", &CVnLayoutObject::m_nIgnoreFlag),
                              Field("m_vecLayout", &CVnLayoutObject::m_vecLayout).StoredAs<LayoutsInPlace>());
    return table;
}

void CVnLayoutObject::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion, m_sVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable(), version);
}

void CVnLayoutObject::SerializeCacheData(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion) << static_cast<int>(m_mapShape.size());
        for (auto& [id, shape] : m_mapShape) {
            ar << id;
            shape.Serialize(ar);
        }
        return;
    }
    int version = 0, count = 0;
    ar >> version;
    if (version != static_cast<int>(m_sVersion)) ThrowUnknownVersion(ar);
    ar >> count;
    m_mapShape.clear();
    try {
        for (int i = 0; i < count; ++i) {
            unsigned id = 0;
            ar >> id;
            ShapeData shape;
            shape.Serialize(ar);
            m_mapShape[id] = std::move(shape);
        }
    } catch (CArchiveException*) {
        m_mapShape.clear();
        throw;
    }
}

void CVnLayoutObject::AddLay(const CString& refLineName, double offset, const CString& name, int catenation) {
    m_vecLayout.emplace_back(refLineName, offset, name, catenation);
    m_nModifyFlag |= kModifiedLayouts;
}

void CVnLayoutObject::AddLay(const CVnLayoutItem& layout) {
    m_vecLayout.push_back(layout);
    m_nModifyFlag |= kModifiedLayouts;
}

int CVnLayoutObject::DeleteLay(const CString& name) {
    const auto found = std::find_if(m_vecLayout.begin(), m_vecLayout.end(),
                                    [&name](const CVnLayoutItem& layout) { return layout.m_strName == name; });
    if (found == m_vecLayout.end()) return 0;
    DeleteCacheData(found->m_nInstanceID);
    m_vecLayout.erase(found);
    m_nModifyFlag |= kModifiedLayouts;
    return 1;
}

unsigned CVnLayoutObject::ModifyLay(const CString& name, const std::vector<CVnLayoutItem>& replacements) {
    const auto found = std::find_if(m_vecLayout.begin(), m_vecLayout.end(),
                                    [&name](const CVnLayoutItem& layout) { return layout.m_strName == name; });
    if (found == m_vecLayout.end()) return kNoID;
    const unsigned id = found->m_nInstanceID;
    if (!replacements.empty()) {
        *found = replacements.front();
        found->m_nInstanceID = id;
        m_vecLayout.insert(m_vecLayout.end(), replacements.begin() + 1, replacements.end());
    }
    m_nModifyFlag |= kModifiedLayouts;
    DeleteCacheData(id);
    return id;
}

const CVnLayoutItem* CVnLayoutObject::FindLayout(unsigned id) const {
    const auto found = std::find_if(m_vecLayout.begin(), m_vecLayout.end(),
                                    [id](const CVnLayoutItem& layout) { return layout.m_nInstanceID == id; });
    return found == m_vecLayout.end() ? nullptr : &*found;
}

bool CVnLayoutObject::GetLayout(unsigned id, CVnLayoutItem& out) const {
    const CVnLayoutItem* layout = FindLayout(id);
    if (!layout) return false;
    out = *layout;
    return true;
}

void CVnLayoutObject::GetLayoutItemIDs(std::vector<unsigned>& ids) const {
    for (const CVnLayoutItem& layout : m_vecLayout) ids.push_back(layout.m_nInstanceID);
}

int CVnLayoutObject::GetInstanceCatenationCount(unsigned id) const {
    const CVnLayoutItem* layout = FindLayout(id);
    return layout ? layout->m_nCatenation : 1;
}

int CVnLayoutObject::GetInstanceOverLapCount(unsigned id) const {
    const CVnLayoutItem* layout = FindLayout(id);
    return layout ? layout->m_nOverlap : 1;
}

const ShapeData* CVnLayoutObject::FindItemShape(unsigned id) const {
    const auto found = m_mapShape.find(id);
    return found == m_mapShape.end() ? nullptr : &found->second;
}

int CVnLayoutObject::GetItemShapeData(unsigned id, ShapeData& out) const {
    const ShapeData* shape = FindItemShape(id);
    if (!shape) return 0;
    out = *shape;
    return 1;
}

const std::vector<CDblPoint3>* CVnLayoutObject::FindOneTendonShape(unsigned id, int listA) const {
    auto found = m_mapShape.find(id);
    if (found == m_mapShape.end()) {
        if (!listA || m_mapShape.size() != 1) return nullptr;
        found = m_mapShape.begin();
    }
    return listA ? &found->second.m_vecPointA : &found->second.m_vecPointB;
}

bool CVnLayoutObject::GetOneTendonShape(unsigned id, std::vector<CDblPoint3>& points, int listA) const {
    points.clear();
    const std::vector<CDblPoint3>* found = FindOneTendonShape(id, listA);
    if (!found) return false;
    points = *found;
    return true;
}

bool CVnLayoutObject::GetOneTendonShapeLength(unsigned id, double& length) const {
    const auto found = m_mapShape.find(id);
    if (found == m_mapShape.end()) return false;
    length = found->second.m_dLength;
    return true;
}

bool CVnLayoutObject::GetOneTendonFromCompStartDistance(unsigned id, double& start, double& end) const {
    const auto found = m_mapShape.find(id);
    if (found == m_mapShape.end()) return false;
    start = found->second.m_ElevationCurve.StartPoint().x;
    end = found->second.m_ElevationCurve.EndPoint().x;
    return true;
}

void CVnLayoutObject::ReMallocIDs() {
    for (CVnLayoutItem& layout : m_vecLayout) {
        const unsigned old = layout.ReMallocID();
        const auto found = m_mapShape.find(old);
        if (found == m_mapShape.end()) continue;
        ShapeData shape = std::move(found->second);
        m_mapShape.erase(found);
        m_mapShape[layout.m_nInstanceID] = std::move(shape);
    }
}

void CVnLayoutObject::ResetIDs() {
    for (CVnLayoutItem& layout : m_vecLayout) layout.m_nInstanceID = kNoID;
}

void CVnLayoutObject::ReplaceRefLine(const std::map<CString, CString>& names, int mirror) {
    for (CVnLayoutItem& layout : m_vecLayout) {
        const auto found = names.find(layout.m_strRefLineName);
        if (found != names.end()) layout.m_strRefLineName = found->second;
        if (mirror) layout.m_dOffset = -layout.m_dOffset;
    }
}
