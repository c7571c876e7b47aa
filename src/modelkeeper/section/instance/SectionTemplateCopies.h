#pragma once
// Working copies of section templates for instancing on several threads.
// Instancing writes the position's variable values into the template and
// then evaluates the template's formulas with them, so two threads may not
// instance on one template at once. While a scope is open on a thread, each
// instancing on that thread evaluates on the thread's own copy of its
// template, made at its first use with the template's data and its
// variable values as they stand then; the shared template is left as it is.
#include <map>
#include <memory>

#include <tbb/enumerable_thread_specific.h>

class CVND_Section;

class SectionTemplateCopies {
public:
    SectionTemplateCopies();
    ~SectionTemplateCopies();
    SectionTemplateCopies(const SectionTemplateCopies&) = delete;
    SectionTemplateCopies& operator=(const SectionTemplateCopies&) = delete;

    // The calling thread's copy of the template; null for null. The shared
    // templates must not change while the copies are in use: the copies are
    // made from them on any thread.
    CVND_Section* CopyFor(CVND_Section* section);

private:
    using Copies = std::map<const CVND_Section*, std::unique_ptr<CVND_Section>>;
    tbb::enumerable_thread_specific<Copies> m_copies;
};

class SectionTemplateCopiesScope {
public:
    explicit SectionTemplateCopiesScope(SectionTemplateCopies& copies);
    ~SectionTemplateCopiesScope();
    SectionTemplateCopiesScope(const SectionTemplateCopiesScope&) = delete;
    SectionTemplateCopiesScope& operator=(const SectionTemplateCopiesScope&) = delete;

private:
    SectionTemplateCopies* m_pSaved;
};

// The template the calling thread instances on in place of section: its
// copy while a scope is open, else section itself.
CVND_Section* WorkingTemplate(CVND_Section* section);
