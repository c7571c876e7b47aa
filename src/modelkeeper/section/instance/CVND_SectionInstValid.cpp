// The effective sections of a section instance and the replacement of its
// jointed sub-sections by their parts.
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

using SubSections = std::vector<std::unique_ptr<CVND_SubSection>>;

bool AnyHasJoints(const SubSections& subSections) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : subSections)
        if (subSection && subSection->IsConsPoint()) return true;
    return false;
}

void CloneInto(const SubSections& from, SubSections& to) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : from) {
        std::unique_ptr<CVND_SubSection> clone(subSection ? subSection->Clone() : nullptr);
        if (clone) to.push_back(std::move(clone));
    }
}

// Takes ownership of the parts a generation handed back.
SubSections Owned(const std::vector<CVND_SubSection*>& parts) {
    SubSections owned;
    for (CVND_SubSection* part : parts) owned.emplace_back(part);
    return owned;
}

}  // namespace

void CVND_SectionInst::ResetOriginSubsection(const VnModelPreprocessingOptions& options) {
    if (!options.m_bValidSection) return;
    origin_subsections_.clear();
    if (!AnyHasJoints(m_vecSubSection)) return;
    CloneInto(m_vecSubSection, origin_subsections_);
    if (CVNM_SynModel::export_midas_model() && m_vecSubSection.size() == 1 && m_vecSubSection.front())
        total_cross_section_.reset(m_vecSubSection.front()->Clone());
}

void CVND_SectionInst::Instance_ValidSection(const VnModelPreprocessingOptions& options,
                                             const sectinstance& request) {
    ResetOriginSubsection(options);
    // Each replaced sub-section's index with its parts.
    std::vector<std::pair<size_t, SubSections>> replaced;
    for (size_t index = 0; index < m_vecSubSection.size(); ++index) {
        CVND_SubSection* subSection = m_vecSubSection[index].get();
        if (!subSection) continue;
        if (!subSection->IsConsPoint()) {
            if (options.m_bValidSection) subSection->GenerateValidSection(request);
            // The parts cut so far are let go with the list as it was.
            if (vn_global_parameters::need_stop_calculate()) return;
            continue;
        }
        std::vector<CVND_SubSection*> parts;
        subSection->GenerateValidSection_ConsPoint(options, request, parts);
        SubSections owned = Owned(parts);
        if (vn_global_parameters::need_stop_calculate()) return;
        // A sub-section that gives no part stays, rather than leave a gap.
        if (!owned.empty()) replaced.emplace_back(index, std::move(owned));
    }
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
        m_vecSubSection.erase(m_vecSubSection.begin() + static_cast<std::ptrdiff_t>(it->first));
    for (std::pair<size_t, SubSections>& entry : replaced) {
        for (std::unique_ptr<CVND_SubSection>& part : entry.second) {
            part->AutoStressPoints();
            AddSubSection(std::move(part));
        }
    }
    if (!replaced.empty() && m_pSection) {
        for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
            CVND_SectionBasic_subsection record;
            if (subSection && m_pSection->m_Basic.getSectionBasic_subsection(subSection->m_strName, record))
                subSection->m_MatInfo = record.m_MatInfo;
        }
    }
    if (m_vecSubSection.empty())
        vn_print_info(hostlink::kMessageError, "截面\"%s\"的子截面的个数不能等于0。", m_Basic.GetName().GetString());
}
