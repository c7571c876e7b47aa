#include "modelkeeper/component/CVND_Component.h"

#include "modelkeeper/resulthubcenter/VnModelLink.h"
#include "modelkeeper/section/CVND_SectionInst.h"
#include "platform/rules/CGuiFanP0.h"

IMPLEMENT_DYNCREATE(CVND_Component, CObject)

CVND_Component::CVND_Component() = default;

CVND_Component::~CVND_Component() { ClearCompSections(); }

GuiFanConst::EComponentType CVND_Component::GetECompType() const {
    const CGuiFanP0* code = m_pModel ? VnGetModelDesignCode(m_pModel) : nullptr;
    const CGuiFanYansuanCompRow* row = code ? code->m_YansuanComp.Get(m_strCheckType) : nullptr;
    return row ? row->m_eCompType : GuiFanConst::COMP_None;
}

void CVND_Component::SetModel(CVNM_SynModel* model) {
    m_pModel = model;
    for (const auto& [id, section] : m_mapCompSection) {
        if (!section) continue;
        section->SetModel(model);
        section->SetComponent(this);
    }
}

void CVND_Component::SetSectionInst(unsigned id, std::unique_ptr<CVND_SectionInst> section) {
    if (section) {
        section->set_id(static_cast<int>(id));
        section->SetModel(m_pModel);
        section->SetComponent(this);
    }
    m_mapCompSection[id] = std::move(section);
}

CVND_SectionInst* CVND_Component::GetSectionInst(unsigned id) const {
    const auto found = m_mapCompSection.find(id);
    return found != m_mapCompSection.end() ? found->second.get() : nullptr;
}

void CVND_Component::ClearCompSections() { m_mapCompSection.clear(); }

CVND_CompNode* CVND_Component::GetCompNode(unsigned id) {
    const auto found = m_mapCompNode.find(id);
    return found == m_mapCompNode.end() ? nullptr : &found->second;
}

const CVND_CompNode* CVND_Component::GetCompNode(unsigned id) const {
    const auto found = m_mapCompNode.find(id);
    return found == m_mapCompNode.end() ? nullptr : &found->second;
}

void CVND_Component::Install(const VnModelPreprocessingOptions& options) { (void)options; }

const CVND_CompElement* CVND_Component::GetCompElement(unsigned id) const {
    for (const CVND_CompElement& element : m_vecCompElement) {
        if (element.GetID() == id) return &element;
    }
    return nullptr;
}
