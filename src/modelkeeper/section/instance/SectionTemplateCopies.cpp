#include "modelkeeper/section/instance/SectionTemplateCopies.h"

#include <map>

#include <tbb/enumerable_thread_specific.h>

#include "modelkeeper/section/template/CVND_Section.h"

namespace {

thread_local SectionTemplateCopies* t_sectionTemplateCopies = nullptr;

}  // namespace

struct SectionTemplateCopies::PerThread {
    tbb::enumerable_thread_specific<std::map<const CVND_Section*, std::unique_ptr<CVND_Section>>> copies;
};

SectionTemplateCopies::SectionTemplateCopies() : m_pCopies(std::make_unique<PerThread>()) {}

SectionTemplateCopies::~SectionTemplateCopies() = default;

CVND_Section* SectionTemplateCopies::CopyFor(CVND_Section* section) {
    if (!section) return nullptr;
    std::unique_ptr<CVND_Section>& copy = m_pCopies->copies.local()[section];
    if (!copy) {
        copy.reset(section->Clone());
        // The values the template's instancing left: an instancing sets only
        // the variables that the table already holds.
        copy->m_mapVarValue = section->m_mapVarValue;
        copy->m_mapPosVarValue = section->m_mapPosVarValue;
    }
    return copy.get();
}

SectionTemplateCopiesScope::SectionTemplateCopiesScope(SectionTemplateCopies& copies)
    : m_pSaved(t_sectionTemplateCopies) {
    t_sectionTemplateCopies = &copies;
}

SectionTemplateCopiesScope::~SectionTemplateCopiesScope() { t_sectionTemplateCopies = m_pSaved; }

CVND_Section* WorkingTemplate(CVND_Section* section) {
    return t_sectionTemplateCopies ? t_sectionTemplateCopies->CopyFor(section) : section;
}
