#pragma once
// A section template kept as a file of its JSON form, and its instance at
// a place along a scratch component: what the command-line host and the
// benchmarks compute a section's properties from without a project.
#include <set>
#include <string>

#include "platform/afx/CString.h"

class CVND_Section;
class CVND_SectionInst;
class CVNM_SynModel;
struct VnModelPreprocessingOptions;

class SectionTemplateFile {
public:
    // The template read from the file; false, reported, when the file cannot
    // be read, is no JSON object, or holds no sub-section.
    static bool Read(const CString& path, CVND_Section& section);
    // The key paths a template file takes beside those of the template's
    // own JSON form: the per-sub-section records (see VnJsonKeys.h).
    static const std::set<std::string>& FurtherKeyPaths();

    // Gives the model one material per material reference of the
    // sub-sections that it does not define yet, each with the design code's
    // values of its name as the grade.
    static void AddMaterials(const CVND_Section& section, CVNM_SynModel& model);

    // Gives the model one material per material reference that the
    // sub-sections name, then instances the template into the instance at
    // the position along a scratch component (millimetres).
    static void InstanceAt(CVND_Section& section, CVNM_SynModel& model, CVND_SectionInst& instance,
                           const VnModelPreprocessingOptions& options, double position = 0.0);
};
