#include <algorithm>
#include <cmath>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"

namespace {

// Section areas are in mm2 and lengths in mm; quantities in m2 and m.
constexpr double kComponentQuantitiesSquareMillimetresPerSquareMetre = 1e6;
constexpr double kComponentQuantitiesMillimetresPerMetre = 1000.0;
// A unit weight in kN/m3 times a volume in m3, as a mass in kg (g = 9.8).
constexpr double kKilogramsPerKilonewton = 1000.0 / 9.8;

double AreaInSquareMetres(const CVND_SubSection& part) { return part.GetArea(true) / kComponentQuantitiesSquareMillimetresPerSquareMetre; }

// The part's material when it is the one asked for; null otherwise.
const CVND_Material* MatchingMaterial(const CVND_SubSection& part, CVNM_SynModel* model, const VND_MatInfo& wanted) {
    const CVND_Material* material = part.GetMaterial(model);
    return material && material->m_MatInfo == wanted ? material : nullptr;
}

bool RunsThrough(const CVnSteel* steel, const CString& componentName) {
    if (!steel) return false;
    std::vector<CString> names;
    steel->GetComponentList(names);
    return std::find(names.begin(), names.end(), componentName) != names.end();
}

}  // namespace

double CVND_Component::getLength(const CDblPoint3& first, const CDblPoint3& second) {
    return std::sqrt((second.x - first.x) * (second.x - first.x) + (second.y - first.y) * (second.y - first.y) +
                     (second.z - first.z) * (second.z - first.z));
}

double CVND_Component::getVolume(double first, double second, double length) {
    return (std::sqrt(first * second) + first + second) * length / 3.0;
}

void CVND_Component::GetSubVolumeAndWeight(const VND_MatInfo& material, double& volume, double& weight) const {
    volume = 0;
    weight = 0;
    const double coefficient = GetSelfWeightCoeff();
    for (const auto& element : m_vecCompElement) {
        if (!element) continue;
        const CVND_SectionInst* start = element->GetSectionInst(1);
        const CVND_SectionInst* end = element->GetSectionInst(0);
        const CVND_CompNode* left = element->GetLeftCompNode();
        const CVND_CompNode* right = element->GetRightCompNode();
        if (!start || !end || !left || !right) continue;
        const double length = getLength(left->GetPoint(), right->GetPoint()) / kComponentQuantitiesMillimetresPerMetre;
        const int parts = start->GetSubSectionCount();
        const bool pairParts = parts == end->GetSubSectionCount();
        for (int index = 0; index < parts; ++index) {
            const CVND_SubSection* first = start->GetSubSection(index);
            const CVND_SubSection* second = pairParts ? end->GetSubSection(index) : nullptr;
            if (!first || (pairParts && !second)) continue;
            const CVND_Material* matching = MatchingMaterial(*first, m_pModel, material);
            if (!matching) continue;
            // Unlike ends cannot be paired part by part: the start's part is
            // taken along the whole element.
            const double startArea = AreaInSquareMetres(*first);
            const double part = pairParts ? getVolume(AreaInSquareMetres(*second), startArea, length)
                                          : startArea * length;
            weight += part * matching->m_fGama * coefficient * kKilogramsPerKilonewton;
            volume += part;
        }
    }
}

void CVND_Component::GetSteelBarList(std::vector<CVNM_Steel*>& entries) const {
    entries.clear();
    if (!m_pModel) return;
    const CVNM_SteelTable& table = m_pModel->m_SteelTable;
    for (int index = 0; index < table.size(); ++index) {
        auto* entry = dynamic_cast<CVNM_Steel*>(table[index]);
        if (entry && RunsThrough(entry->GetSteel(), m_strName)) entries.push_back(entry);
    }
}

void CVND_Component::GetTendonList(std::vector<CVNM_Tendon*>& entries) const {
    entries.clear();
    if (!m_pModel) return;
    const CVNM_TendonTable& table = m_pModel->m_TendonTable;
    for (int index = 0; index < table.size(); ++index) {
        auto* entry = dynamic_cast<CVNM_Tendon*>(table[index]);
        if (entry && RunsThrough(entry->GetTendon(), m_strName)) entries.push_back(entry);
    }
}

void CVND_Component::GetSubSectionNames(std::vector<CString>& names) {
    Install(VnModelPreprocessingOptions());
    names.clear();
    std::vector<CVND_SectionInst*> sections;
    for (const auto& node : m_vecCompNode) {
        if (!node) continue;
        node->GetSectionInst(sections);
        for (const CVND_SectionInst* section : sections) {
            for (int index = 0; index < section->GetSubSectionCount(); ++index) {
                const CVND_SubSection* part = section->GetSubSection(index);
                if (part && std::find(names.begin(), names.end(), part->m_strName) == names.end())
                    names.push_back(part->m_strName);
            }
        }
    }
}
