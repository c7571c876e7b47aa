// The per-component finders, weights, materials and rib types of the steel
// table.
#include <algorithm>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/base/OneSteelShape.h"
#include "platform/hostlink/HostLink.h"


namespace {

// The items of a found set, as the callers want them: placed again on the
// applied components when the set follows a source, ascending, in order of
// their starts.
template <class Set, class Place>
void SteelTablePrepareSet(Set& set, const CVNM_Steel& entry, Place place) {
    if (set.m_bReadOnly && entry.m_pSteelBar) place(&set, entry.m_pSteelBar->GetCurComponentInfo(), 0);
    for (auto& item : set.m_vecItem) item.FormatSpacing();
    std::stable_sort(set.m_vecItem.begin(), set.m_vecItem.end(), IsDistributedStartBefore);
}

template <class Set, class Find, class Place, class Extra>
int SteelTableFindCopies(const CVNM_SteelTable& table, const std::vector<CString>& names, const CString& component,
                         std::vector<Set>& out, Find find, Place place, Extra extra) {
    out.clear();
    for (int position = 0; position < table.size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Steel*>(table[position]);
        if (!entry || !entry->IsContainComponent(component)) continue;
        Set set;
        if (!find(*entry, set) || !CVNM_SteelTable::EntryFitsNames(*entry, names)) continue;
        SteelTablePrepareSet(set, *entry, place);
        extra(*entry, set);
        out.push_back(set);
    }
    return out.empty() ? 0 : 1;
}

template <class Set, class Own, class Place>
void SteelTableFindPointer(const CVNM_SteelTable& table, const std::vector<CString>& names, const CString& component,
                           std::vector<Set*>& out, Own own, Place place) {
    out.clear();
    for (int position = 0; position < table.size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Steel*>(table[position]);
        if (!entry || entry->GetName() != component) continue;
        Set* set = own(*entry);
        if (!set) return;
        if (!CVNM_SteelTable::EntryFitsNames(*entry, names)) continue;
        if (set->m_bReadOnly && entry->m_pSteelBar) place(set, entry->m_pSteelBar->GetCurComponentInfo(), 0);
        out.push_back(set);
        return;
    }
}

const auto kSteelTableNoExtra = [](const CVNM_Steel&, auto&) {};

}  // namespace

int CVNM_SteelTable::FindGuJin(const CString& component, std::vector<CVnGuJin>& out,
                               const std::set<CString>* subSections) const {
    return SteelTableFindCopies(
        *this, GetReinforceableComponentNames(GetModel(), true), component, out,
        [&](const CVNM_Steel& entry, CVnGuJin& set) { return entry.FindGuJin(component, set, subSections); },
        RefComponentManager::UpdateGJLocation, kSteelTableNoExtra);
}

void CVNM_SteelTable::FindGuJin(const CString& component, std::vector<CVnGuJin*>& out) const {
    SteelTableFindPointer(*this, GetReinforceableComponentNames(GetModel(), true), component, out,
                          [](const CVNM_Steel& entry) { return entry.m_pGuJin.get(); },
                          RefComponentManager::UpdateGJLocation);
}

int CVNM_SteelTable::FindJiaJinLei(const CString& component, std::vector<CVnJiaJinLei>& out) const {
    std::map<CString, unsigned> ribIDs;
    for (const CVn_Rib& rib : m_vecRib) ribIDs[rib.m_typeName.m_strName] = rib.m_typeName.m_nID;
    CVNM_SynModel* model = GetModel();
    auto addMissingPlates = [&](const CVNM_Steel& entry, CVnJiaJinLei& set) {
        for (CVnJiaJinLeiItem& item : set.m_vecItem) CVnJiaJinLeiItem::UpdateTypeName(item, ribIDs);
        if (!model || !entry.m_pSteelBar) return;
        std::vector<CString> named;
        for (const CVnJiaJinLeiItem& item : set.m_vecItem)
            for (const JJLData& row : item.m_vecJJLData) named.push_back(row.m_masterName.m_strName);
        const CVNM_Component* owner =
            model->GetComponentTable().GetComponent(entry.m_pSteelBar->GetCurComponentName(), 0);
        const CVND_Component* design = owner ? owner->GetComponent() : nullptr;
        if (!design) return;
        std::vector<std::pair<CString, unsigned>> plates;
        design->GetSteelSectionPlateNames(plates);
        CVnJiaJinLeiItem ends;
        for (const auto& [plate, number] : plates) {
            if (std::find(named.begin(), named.end(), plate) != named.end()) continue;
            JJLData row;
            row.m_masterName = NameIDStruc(plate, number);
            row.m_bDiaphragm = 1;
            ends.m_vecJJLData.push_back(row);
        }
        if (ends.m_vecJJLData.empty()) return;
        std::vector<double> lengths;
        entry.m_pSteelBar->GetCompLenVec(lengths);
        double total = 0.0;
        for (double length : lengths) total += length;
        ends.m_dStartPos = 0.0;
        ends.m_dSpacing = static_cast<double>(static_cast<long long>(total));
        ends.m_nCount = 2;
        set.m_vecItem.push_back(ends);
    };
    return SteelTableFindCopies(
        *this, GetReinforceableComponentNames(model, false), component, out,
        [&](const CVNM_Steel& entry, CVnJiaJinLei& set) { return entry.FindJiaJinLei(component, set); },
        RefComponentManager::UpdateJJLLocation, addMissingPlates);
}

int CVNM_SteelTable::FindJiaJinLei(const CString& component, const CString& subSection,
                                   std::vector<CVnJiaJinLei>& out) const {
    return SteelTableFindCopies(
        *this, GetReinforceableComponentNames(GetModel(), false), component, out,
        [&](const CVNM_Steel& entry, CVnJiaJinLei& set) { return entry.FindJiaJinLei(component, subSection, set); },
        RefComponentManager::UpdateJJLLocation, kSteelTableNoExtra);
}

void CVNM_SteelTable::FindJiaJinLei(const CString& component, std::vector<CVnJiaJinLei*>& out) const {
    SteelTableFindPointer(*this, GetReinforceableComponentNames(GetModel(), false), component, out,
                          [](const CVNM_Steel& entry) { return entry.m_pJiaJinLei.get(); },
                          RefComponentManager::UpdateJJLLocation);
}

int CVNM_SteelTable::FindKangJian(const CString& component, std::vector<CVnKangJian>& out) const {
    return SteelTableFindCopies(
        *this, GetReinforceableComponentNames(GetModel(), false), component, out,
        [&](const CVNM_Steel& entry, CVnKangJian& set) { return entry.FindKangJian(component, set); },
        RefComponentManager::UpdateKJLocation, kSteelTableNoExtra);
}

int CVNM_SteelTable::FindKangJian(const CString& component, const CString& subSection,
                                  std::vector<CVnKangJian>& out) const {
    return SteelTableFindCopies(
        *this, GetReinforceableComponentNames(GetModel(), false), component, out,
        [&](const CVNM_Steel& entry, CVnKangJian& set) { return entry.FindKangJian(component, subSection, set); },
        RefComponentManager::UpdateKJLocation, kSteelTableNoExtra);
}

void CVNM_SteelTable::FindKangJian(const CString& component, std::vector<CVnKangJian*>& out) const {
    SteelTableFindPointer(*this, GetReinforceableComponentNames(GetModel(), false), component, out,
                          [](const CVNM_Steel& entry) { return entry.m_pKangJian.get(); },
                          RefComponentManager::UpdateKJLocation);
}

int CVNM_SteelTable::GetSteelRatio(const CString& component, std::map<double, double>& out) const {
    out.clear();
    const std::vector<CString> names = GetReinforceableComponentNames(GetModel(), true);
    for (int position = 0; position < size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Steel*>((*this)[position]);
        if (!entry) continue;
        std::vector<std::pair<double, double>> pairs;
        entry->GetSteelRatio(component, pairs);
        CVnGuJin stirrups;
        if (!entry->IsContainComponent(component) || !entry->FindGuJin(component, stirrups) ||
            !EntryFitsNames(*entry, names))
            continue;
        for (const auto& [at, ratio] : pairs) out[at] = ratio;
    }
    return out.empty() ? 0 : 1;
}

bool CVNM_SteelTable::FindSteelProp(const CString& material, CVND_Material& out) const {
    CVNM_SynModel* model = GetModel();
    if (!model) return false;
    for (const CVND_Material* held : model->GetMaterial().GetMaterials()) {
        if (!held || held->GetEMatType() != VND_MAT_BAR || held->m_MatInfo.m_strName != material) continue;
        out.Copy(*held);
        return true;
    }
    return false;
}

void CVNM_SteelTable::GetSteelGroupShapeByType(const CString& material, std::vector<OneSteelShape>& out) const {
    out.clear();
    for (int position = 0; position < size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Steel*>((*this)[position]);
        const auto* bars = entry ? dynamic_cast<const CVnSteelBar*>(entry->m_pSteelBar.get()) : nullptr;
        if (!bars || entry->m_bInvalid) continue;
        std::vector<OneSteelShape> shapes;
        bars->GetSteelGroupShapeByType(material, shapes);
        out.insert(out.end(), shapes.begin(), shapes.end());
    }
}

double CVNM_SteelTable::GetSteelWeight(const CString& material) const {
    CVND_Material found;
    if (!FindSteelProp(material, found)) {
        vn_print_info(hostlink::kMessageWarning, "没有找到钢筋材料[%s]，其重量按0计", material.GetString());
        return 0.0;
    }
    std::vector<OneSteelShape> shapes;
    GetSteelGroupShapeByType(material, shapes);
    double weight = 0.0;
    for (const OneSteelShape& shape : shapes) weight += shape.GetSteelWeight(found.m_fGama) * shape.m_nCount;
    return weight;
}

void CVNM_SteelTable::GetUsedMaterialInfo(std::map<unsigned, CString>& used) const {
    used.clear();
    for (int position = 0; position < size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Steel*>((*this)[position]);
        if (!entry) continue;
        if (const auto* bars = dynamic_cast<const CVnSteelBar*>(entry->m_pSteelBar.get()))
            for (const CVnSteelBarItem* item : bars->GetSteelBarItemList())
                if (item) used[item->m_mat.m_nID] = item->m_mat.m_strName;
        if (entry->m_pGuJin)
            for (const CVnGuJinItem& item : entry->m_pGuJin->m_vecItem) used[item.m_Material.m_nID] = item.m_Material.m_strName;
    }
}

void CVNM_SteelTable::SetRibVec(const std::vector<CVn_Rib>& ribs) {
    if (&ribs != &m_vecRib) m_vecRib = ribs;
    unsigned next = GenIDNext();
    for (CVn_Rib& rib : m_vecRib)
        if (rib.m_typeName.m_nID == NameIDStruc::kNoID) rib.m_typeName.m_nID = next++;
}

// Taken from the table itself: a counter shared by every table of the process
// could hand a table built in memory an id it already holds.
unsigned CVNM_SteelTable::GenIDNext() const {
    unsigned largest = 0;
    for (const CVn_Rib& rib : m_vecRib)
        if (rib.m_typeName.m_nID != NameIDStruc::kNoID) largest = std::max(largest, rib.m_typeName.m_nID);
    return largest + 1;
}
