#pragma once
// Working copies of section templates for instancing on several threads.
// Instancing writes the position's variable values into the template and
// then evaluates the template's formulas with them, so two threads may not
// instance on one template at once. While a scope is open on a thread, each
// instancing on that thread evaluates on the thread's own copy of its
// template, made at its first use with the template's data and its
// variable values as they stand then; the shared template is left as it is.
#include <memory>

class BackgroundRelease;
class CVND_Section;

class SectionTemplateCopies {
public:
    // One thread's copies, kept in the source.
    struct ThreadCopies;

    SectionTemplateCopies();
    ~SectionTemplateCopies();
    SectionTemplateCopies(const SectionTemplateCopies&) = delete;
    SectionTemplateCopies& operator=(const SectionTemplateCopies&) = delete;

    // The calling thread's copy of the template; null for null. The shared
    // templates must not change while the copies are in use: the copies are
    // made from them on any thread.
    CVND_Section* CopyFor(CVND_Section* section);
    // The calling thread's copies.
    ThreadCopies& Local();

    // Hands every thread's copies to the release, which frees them on the
    // threads that are free while the caller goes on; a later use makes new
    // ones. No instancing may be running on them.
    void ReleaseTo(BackgroundRelease& release);

private:
    // The copies of each thread, kept in the source so that the thread
    // library stays out of this header.
    struct PerThread;
    std::unique_ptr<PerThread> m_pCopies;
};

class SectionTemplateCopiesScope {
public:
    explicit SectionTemplateCopiesScope(SectionTemplateCopies& copies);
    ~SectionTemplateCopiesScope();
    SectionTemplateCopiesScope(const SectionTemplateCopiesScope&) = delete;
    SectionTemplateCopiesScope& operator=(const SectionTemplateCopiesScope&) = delete;

private:
    SectionTemplateCopies* m_pSaved;
    SectionTemplateCopies::ThreadCopies* m_pSavedLocal;
};

// The template the calling thread instances on in place of section: its
// copy while a scope is open, else section itself.
CVND_Section* WorkingTemplate(CVND_Section* section);

// Whether section is a copy of the scope open on the calling thread: only
// that thread reads or writes it while the scope is open.
bool IsOwnWorkingCopy(const CVND_Section* section);
