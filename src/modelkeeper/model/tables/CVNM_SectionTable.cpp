#include "modelkeeper/model/tables/CVNM_SectionTable.h"

#include <algorithm>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"

IMPLEMENT_SERIAL(CVNM_SectionTable, CVNMTableObject, 1)

namespace {
constexpr int kSectionTableVersion = 1;
constexpr unsigned kSectionTableNoId = 0xFFFFFFFFu;
}  // namespace

void CVNM_SectionTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeKnownVersion(ar, kSectionTableVersion);
}

CVNM_Section* CVNM_SectionTable::GetSection(const CString& name) const {
    for (CVNMObject* entry : m_vecObject) {
        auto* section = dynamic_cast<CVNM_Section*>(entry);
        if (section && section->GetName() == name) return section;
    }
    return nullptr;
}

void CVNM_SectionTable::GetAllSectionName(std::vector<CString>& names) const {
    names.clear();
    for (const CVNMObject* entry : m_vecObject) {
        if (const auto* section = dynamic_cast<const CVNM_Section*>(entry)) names.push_back(section->GetName());
    }
}

void CVNM_SectionTable::UpdateSectionName(unsigned id, CString& name) const {
    if (id == 0 || id == kSectionTableNoId) return;
    if (const auto* section = dynamic_cast<const CVNM_Section*>(GetObjectById(id))) name = section->GetName();
}

void CVNM_SectionTable::orderSection(const std::vector<CString>& names) {
    std::vector<CVNMObject*> rest = m_vecObject;
    std::vector<CVNMObject*> ordered;
    ordered.reserve(rest.size());
    for (const CString& name : names) {
        // The first section of the name not placed yet.
        auto found = std::find_if(rest.begin(), rest.end(), [&](const CVNMObject* entry) {
            const auto* section = dynamic_cast<const CVNM_Section*>(entry);
            return section && section->GetName() == name;
        });
        if (found == rest.end()) continue;
        ordered.push_back(*found);
        rest.erase(found);
    }
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    m_vecObject = std::move(ordered);
}

void CVNM_SectionTable::GetUsedMaterialInfo(std::map<unsigned, CString>& used) const {
    used.clear();
    const CVNM_SynModel* model = GetModel();
    if (!model) return;
    const CVNM_Material& materials = model->m_Material;
    for (const CVNMObject* entry : m_vecObject) {
        const auto* section = dynamic_cast<const CVNM_Section*>(entry);
        const CVND_Section* data = section ? section->GetSectionData() : nullptr;
        if (!data) continue;
        for (const std::unique_ptr<CVND_SubSection>& subSection : data->m_vecSubSection) {
            if (!subSection) continue;
            used[materials.GetMaterialID(subSection->m_MatInfo, CString())] = subSection->m_MatInfo.m_strName;
        }
        for (const auto& [key, name] : data->m_Script.m_mapText) {
            const VND_MatInfo material(name, VND_MAT_NONE);
            used[materials.GetMaterialID(material, CString())] = name;
        }
    }
}
