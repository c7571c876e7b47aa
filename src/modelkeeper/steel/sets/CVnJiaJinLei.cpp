#include "modelkeeper/steel/sets/CVnJiaJinLei.h"

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/steel/sets/DistributedSetTools.h"

const int CVnJiaJinLei::m_sVersion = 1;

void CVnJiaJinLei::Serialize(CArchive& ar) { SerializeDistributedSet(ar, m_vecItem, m_bReadOnly); }

void CVnJiaJinLei::GetSubItem(double a, double b, std::vector<CVnJiaJinLeiItem>& out) const { GetDistributedSubItems(m_vecItem, a, b, out); }

void CVnJiaJinLei::CheckData(double a, double b, const CString& section, const std::vector<CString>& plates) const {
    for (const CVnJiaJinLeiItem& item : m_vecItem) {
        CVnJiaJinLeiItem copy = item;
        copy.FormatSpacing();
        if (copy.IsCross(a, b)) copy.CheckData(section, plates);
    }
}

void CVnJiaJinLei::UpdateNameID(CVNM_Component* component) {
    CVND_Component* design = component ? component->GetComponent() : nullptr;
    if (!design) return;
    design->UpdateSectionPlateNameID();
    std::vector<std::pair<CString, unsigned>> plates;
    design->GetSteelSectionPlateNames(plates);
    if (plates.empty()) return;
    for (CVnJiaJinLeiItem& item : m_vecItem) {
        for (JJLData& row : item.m_vecJJLData) {
            const std::pair<CString, unsigned>* byName = nullptr;
            const std::pair<CString, unsigned>* byNumber = nullptr;
            for (const auto& plate : plates) {
                if (plate.first == row.m_masterName.m_strName) byName = &plate;
                if (plate.second == row.m_masterName.m_nID) byNumber = &plate;
            }
            if (byName)
                row.m_masterName.m_nID = byName->second;
            else if (byNumber)
                row.m_masterName.m_strName = byNumber->first;
        }
    }
}
