// A tendon item's own data: bend names, stretch batch, material, elements
// passed and the stored forms.
#include "modelkeeper/tendon/CVnTendonItem.h"

#include <algorithm>
#include <cstdlib>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "modelkeeper/tendon/CVNM_TendonMaterial.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "platform/afx/CArchive.h"
#include "platform/cellview/SplitString.h"

const unsigned CVnTendonItem::m_sVersion = 2;

namespace {

constexpr unsigned kTendonItemShapeChanged = 1;
constexpr unsigned kTendonItemDataChanged = 2;
constexpr int kTendonItemCacheVersion = 2;

// The elements of each instance: an int count (a negative one reads as
// none), then per instance its id and its elements. Loading empties the
// map first; of two equal stored ids the last stays.
struct TendonItemInstanceElements {
    static void Archive(CArchive& ar, std::map<int, TendonThroughList>& map) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(map.size());
            for (auto& [id, list] : map) {
                ar << id;
                steel_entry_forms::SteelCounted::Archive(ar, list);
            }
            return;
        }
        map.clear();
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i) {
            int id = 0;
            ar >> id;
            steel_entry_forms::SteelCounted::Archive(ar, map[id]);
        }
    }
};

}  // namespace

void CVnTendonItem::SetPWName(const CString& name) {
    m_strPWName = name;
    m_nModifyFlag |= kTendonItemShapeChanged;
}

void CVnTendonItem::SetSWName(const CString& name) {
    m_strSWName = name;
    m_nModifyFlag |= kTendonItemShapeChanged;
}

bool CVnTendonItem::GetPWRealName(CString& name) const {
    if (!m_strPWName.IsEmpty() && m_strPWName[0] == '-') {
        name = m_strPWName.Mid(1);
        return true;
    }
    name = m_strPWName;
    return false;
}

void CVnTendonItem::SetStretchBatchName(const CString& text) {
    m_strStretchBatch = text;
    m_nModifyFlag |= kTendonItemDataChanged;
}

void CVnTendonItem::GetStretchBatchName(CString& name, std::vector<double>& values) const {
    name = m_strBatchName;
    values = m_vecTensile;
}

// "name,value,..." or groups "name[,value];value;x,value;..." separated by
// ";": the name and the values of the groups.
void CVnTendonItem::ParseNameWithFactors() {
    m_vecTensile.clear();
    CString name;
    std::vector<CString> groups, parts;
    SplitString(m_strStretchBatch, ";", groups);
    if (groups.size() == 1) {
        SplitString(groups.front(), ",", parts);
        if (parts.size() < 2) {
            name = m_strStretchBatch;
            m_vecTensile.push_back(1.0);
        } else {
            name = parts.front();
            for (std::size_t i = 1; i < parts.size(); ++i) m_vecTensile.push_back(std::atof(parts[i].GetString()));
        }
    } else {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            SplitString(groups[g], ",", parts);
            if (g == 0) {
                if (parts.size() == 1 || parts.size() == 2) name = parts.front();
                if (parts.size() == 2) m_vecTensile.push_back(std::atof(parts[1].GetString()));
            } else if (parts.size() == 1 || parts.size() == 2) {
                m_vecTensile.push_back(std::atof(parts.back().GetString()));
            }
        }
    }
    m_strBatchName = name;
}

void CVnTendonItem::SetMatID(unsigned id) {
    m_mat = NameIDStruc(CString(), id);
    m_nModifyFlag |= kTendonItemDataChanged;
    UpdateMatIDName();
}

void CVnTendonItem::SetMatName(const CString& name) {
    m_mat = NameIDStruc(name, NameIDStruc::kNoID);
    m_nModifyFlag |= kTendonItemDataChanged;
    UpdateMatIDName();
}

void CVnTendonItem::UpdateMatIDName() { SyncMaterialNameID(m_mat, 1, m_pModel); }

bool CVnTendonItem::GetMaterial(const CVnTendon* tendon, CVND_TendonMaterial& out) const {
    if (!m_pModel || !tendon) return false;
    const CVNM_TendonMaterial& table = m_pModel->m_TendonMaterial;
    CVND_TendonMaterial found;
    if (!table.FindTendonMaterial(m_mat.m_strName, found) && !table.FindTendonMaterial(m_mat.m_nID, found))
        return false;
    out = found;
    out.SetModel(m_pModel);
    if (const CVnTendonWan* vertical = tendon->FindWan(m_strSWName, 0)) out.m_nTensionSide = vertical->GetTensionEnd();
    return true;
}

void CVnTendonItem::GetThroughElement(int id, TendonThroughList& out) const {
    const auto found = m_mapInstThroughElement.find(id);
    out = found == m_mapInstThroughElement.end() ? TendonThroughList() : found->second;
}

void CVnTendonItem::SetThroughElement(int id, const CVND_CompElement* element) {
    if (!element) return;
    // Element numbers repeat from component to component: the pair names
    // the element.
    std::pair<unsigned, CString> entry(element->GetID(), element->GetComponentName());
    TendonThroughList& list = m_mapInstThroughElement[id];
    if (std::find(list.begin(), list.end(), entry) != list.end()) return;
    list.push_back(std::move(entry));
}

// In the newest archive's order; the first version kept the material by
// name after the vertical bend's.
const auto& CVnTendonItem::FieldTable() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_strPWName", &CVnTendonItem::m_strPWName), Field("m_strSWName", &CVnTendonItem::m_strSWName),
        Field("m_strStretchBatch", &CVnTendonItem::m_strStretchBatch),
        Field("m_strLJQTag", &CVnTendonItem::m_strLJQTag), Field("m_strStartLJQ", &CVnTendonItem::m_strStartLJQ),
        Field("m_strEndLJQ", &CVnTendonItem::m_strEndLJQ),
        Field("m_nPieceTensionType", &CVnTendonItem::m_nPieceTensionType),
        Field("m_nPieceIndex", &CVnTendonItem::m_nPieceIndex), Field("m_nPieceCount", &CVnTendonItem::m_nPieceCount),
        Field("m_mat", &CVnTendonItem::m_mat).Since(2));
    return table;
}

const auto& CVnTendonItem::CacheFieldTable() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_vecThroughElement", &CVnTendonItem::m_vecThroughElement).StoredAs<steel_entry_forms::SteelCounted>(),
        Field("m_mapInstThroughElement", &CVnTendonItem::m_mapInstThroughElement)
            .StoredAs<TendonItemInstanceElements>());
    return table;
}

void CVnTendonItem::Serialize(CArchive& ar) {
    CVnLayoutObject::Serialize(ar);
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    steel_entry_forms::ArchiveWithFirstVersionMaterial(ar, *this, FieldTable(), version, "m_strStretchBatch", m_mat);
    if (!ar.IsStoring()) ParseNameWithFactors();
}

void CVnTendonItem::SerializeCacheData(CArchive& ar) {
    CVnLayoutObject::SerializeCacheData(ar);
    steel_entry_forms::SerializeUncheckedVersion(ar, kTendonItemCacheVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, CacheFieldTable());
}
