#include "resulthub/results/file/CVnPaperCalcBase.h"

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/CVNMTableObject.h"

IMPLEMENT_DYNCREATE(CVnPaperCalcBase, CalcGeneral)

void CVnPaperCalcBase::GetComponents(std::vector<CString>& components) const {
    if (!m_vecComponentNames.empty()) {
        components = m_vecComponentNames;
        return;
    }
    if (!m_pComponentTable) return;
    for (int i = 0; i < m_pComponentTable->size(); ++i) {
        if (const CVNMObject* object = (*m_pComponentTable)[i]) components.push_back(object->GetName());
    }
}

std::vector<CString> CVnPaperCalcBase::GetComponents() const {
    std::vector<CString> components;
    GetComponents(components);
    return components;
}
