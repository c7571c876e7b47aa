#include "modelkeeper/section/instance/SectionTemplateCopies.h"

#include <map>
#include <vector>

#include <tbb/enumerable_thread_specific.h>

#include "modelkeeper/core/BackgroundRelease.h"
#include "modelkeeper/section/template/CVND_Section.h"

namespace {

thread_local SectionTemplateCopies* t_sectionTemplateCopies = nullptr;
// The calling thread's copies in the open scope's set, found once per scope
// instead of at every formula that asks whether a template is one of them.
thread_local SectionTemplateCopies::ThreadCopies* t_threadCopies = nullptr;

// A thread's copies cost as much to free as a few instances: one a task.
constexpr std::size_t kReleasedCopiesPerTask = 1;

}  // namespace

struct SectionTemplateCopies::ThreadCopies {
    std::map<const CVND_Section*, std::unique_ptr<CVND_Section>> byTemplate;
};

struct SectionTemplateCopies::PerThread {
    tbb::enumerable_thread_specific<ThreadCopies> copies;
};

SectionTemplateCopies::SectionTemplateCopies() : m_pCopies(std::make_unique<PerThread>()) {}

SectionTemplateCopies::~SectionTemplateCopies() = default;

CVND_Section* SectionTemplateCopies::CopyFor(CVND_Section* section) {
    if (!section) return nullptr;
    std::unique_ptr<CVND_Section>& copy = Local().byTemplate[section];
    if (!copy) {
        copy.reset(section->Clone());
        // The values the template's instancing left: an instancing sets only
        // the variables that the table already holds.
        copy->m_mapVarValue = section->m_mapVarValue;
        copy->m_mapPosVarValue = section->m_mapPosVarValue;
    }
    return copy.get();
}

SectionTemplateCopies::ThreadCopies& SectionTemplateCopies::Local() { return m_pCopies->copies.local(); }

void SectionTemplateCopies::ReleaseTo(BackgroundRelease& release) {
    std::vector<std::unique_ptr<CVND_Section>> copies;
    for (ThreadCopies& thread : m_pCopies->copies) {
        for (auto& entry : thread.byTemplate) copies.push_back(std::move(entry.second));
        thread.byTemplate.clear();
    }
    release.Release(std::move(copies), kReleasedCopiesPerTask);
}

SectionTemplateCopiesScope::SectionTemplateCopiesScope(SectionTemplateCopies& copies)
    : m_pSaved(t_sectionTemplateCopies), m_pSavedLocal(t_threadCopies) {
    t_sectionTemplateCopies = &copies;
    t_threadCopies = &copies.Local();
}

SectionTemplateCopiesScope::~SectionTemplateCopiesScope() {
    t_sectionTemplateCopies = m_pSaved;
    t_threadCopies = m_pSavedLocal;
}

CVND_Section* WorkingTemplate(CVND_Section* section) {
    return t_sectionTemplateCopies ? t_sectionTemplateCopies->CopyFor(section) : section;
}

bool IsOwnWorkingCopy(const CVND_Section* section) {
    if (!section || !t_threadCopies) return false;
    for (const auto& entry : t_threadCopies->byTemplate) {
        if (entry.second.get() == section) return true;
    }
    return false;
}
