// The stage indices of an instance's sub-sections, from the stage texts of
// the section's per-sub-section settings.
#include <cstdlib>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/common/StringTools.h"

void CVND_SectionInst::AutoSetInstallIndex() {
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection) continue;
        CVND_SectionBasic_subsection record;
        if (!m_Basic.getSectionBasic_subsection(subSection->m_strName, record)) continue;
        // Stage numbers count from 1; a text that is no number reads as 0,
        // which leaves the index unset.
        const std::vector<CString> stages = string_tools::split_string(record.m_strInstallOrder, " ,;", true);
        if (stages.size() == 1) {
            const int stage = std::atoi(stages[0]) - 1;
            subSection->set_pouring_index(stage);
            subSection->set_install_index(stage);
        } else if (stages.size() == 2) {
            subSection->set_pouring_index(std::atoi(stages[0]) - 1);
            subSection->set_install_index(std::atoi(stages[1]) - 1);
        }
    }
}
