#include "modelkeeper/steel/CVNM_SteelTable.h"

#include "modelkeeper/steel/CVNM_Steel.h"
#include "modelkeeper/steel/CVnSteelBar.h"

IMPLEMENT_SERIAL(CVNM_SteelTable, CVNMTableObject, 1)

void CVNM_SteelTable::PostCopy() {
    for (int position = 0; position < size(); ++position) {
        if (CVNMObject* entry = (*this)[position]) entry->SetRelationPointer();
    }
}

void CVNM_SteelTable::GetUsedMaterialInfo(std::map<unsigned, CString>& used) const {
    // The entries' bar items come with the ordinary reinforcement: until then
    // the table holds no entry that uses a material.
    used.clear();
}

std::vector<CVnKangJian> CVNM_SteelTable::FindKangJian(const CString& component) const {
    (void)component;
    return {};
}

std::vector<CVnJiaJinLei> CVNM_SteelTable::FindJiaJinLei(const CString& component) const {
    (void)component;
    return {};
}

std::map<double, double> CVNM_SteelTable::GetSteelRatio(const CString& component) const {
    (void)component;
    return {};
}

int CVNM_SteelTable::FindGuJin(const CString& component, std::vector<CVnGuJin>& sets,
                               const std::set<CString>& subSections) const {
    int count = 0;
    for (int position = 0; position < size(); ++position) {
        const auto* entry = dynamic_cast<const CVNM_Steel*>((*this)[position]);
        if (!entry || entry->GetName() != component) continue;
        const auto* bars = dynamic_cast<const CVnSteelBar*>(entry->GetSteel());
        if (!bars) continue;
        for (const CVnGuJin& set : bars->m_vecGuJin) {
            if (!subSections.count(set.m_strSubSection)) continue;
            sets.push_back(set);
            ++count;
        }
    }
    return count;
}
