#include "modelkeeper/fem/CVNF_Section.h"

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/fem/CVNF_Model.h"

CVND_SectionInst* CVNF_Section::GetSectionInst() const {
    const CVND_Component* component =
        m_pFModel ? m_pFModel->FindDesignComponent(m_strComponentName, m_nComponentID) : nullptr;
    return component ? component->GetSectionInst(m_nSectionInstID) : nullptr;
}
