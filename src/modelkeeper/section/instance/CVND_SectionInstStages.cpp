// The properties of a section instance at every construction stage: the
// sub-sections installed by a stage act together from that stage on. Also
// the loading ages the sub-sections take from their pouring stages.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/numerics/NumericsTolerance.h"

namespace {

// The user's factors of a whole-section record, by label.
struct StageUserFactor {
    const char* label;
    double CVND_SectionalProperties::*value;
};

constexpr StageUserFactor kStageUserFactors[] = {
    {"扭转惯量J", &CVND_SectionalProperties::m_fJ},
    {"剪切面积Ax", &CVND_SectionalProperties::m_fShearAreaY},
    {"剪切面积Ay", &CVND_SectionalProperties::m_fShearAreaZ},
    {"翘曲惯矩Iww", &CVND_SectionalProperties::m_fIww},
};

double Coordinate(const SectionCoorValue& value, const char* formula, double centroid) {
    if (!value.IsNumber() && value.m_strValue == formula) return centroid;
    return value.GetValue();
}

// One entry per stress point, with the torsion and warping values the
// sub-section holds for the point at its place.
void AddStoredStressPoints(const CVND_SubSection& subSection, CVND_SectionalProperties& record) {
    double cx = 0, cy = 0;
    subSection.GetCentroidOrg(cx, cy, true);
    for (std::size_t i = 0; i < subSection.m_StressPointList.size(); ++i) {
        const CVND_SectionStressPoint& point = subSection.m_StressPointList[i];
        CVND_StressPointTorsion entry;
        entry.m_strPointName = point.m_strName;
        entry.m_strSubSection = subSection.m_strName;
        entry.m_dX = Coordinate(point.m_X, "scx", cx);
        entry.m_dY = Coordinate(point.m_Y, "scy", cy);
        if (i < subSection.m_vecTorsionShearFactor.size()) {
            entry.m_dTaoxy = subSection.m_vecTorsionShearFactor[i].first;
            entry.m_dTaoxz = subSection.m_vecTorsionShearFactor[i].second;
        }
        if (i < subSection.m_vecExtData.size()) {
            const SectionExtData& data = subSection.m_vecExtData[i];
            entry.m_dW = data.m_dWarping;
            entry.m_dWarpTao1 = data.m_dShear1;
            entry.m_dWarpTao2 = data.m_dShear2;
            entry.m_dWarpTao3 = data.m_dShear3;
            entry.m_dWarpTao4 = data.m_dShear4;
        }
        record.m_vecStressPointTorsion.push_back(entry);
    }
}

void ScaleByUserTexts(const std::map<CString, CString>& texts, CVND_SectionalProperties& record) {
    for (const StageUserFactor& factor : kStageUserFactors) {
        const auto found = texts.find(CString(factor.label));
        if (found == texts.end() || found->second.IsEmpty()) continue;
        record.*factor.value *= std::atof(found->second.GetString());
    }
}

}  // namespace

CVND_SectionInst::RatioMap CVND_SectionInst::RatiosOver(const RatioMap& values, double reference,
                                                        bool hasReference) {
    RatioMap ratios;
    if (!hasReference || !(reference > 0)) return ratios;
    for (const auto& [index, value] : values) ratios[index] = value / reference;
    return ratios;
}

void CVND_SectionInst::CalcConstructStageSectionalProperties() {
    construct_stage_sectional_properties_.clear();
    ScopedTolerance pointTolerance(CDblPoint::s_epsilon, kMultimatPointTolerance);
    std::map<int, std::vector<CVND_SubSection*>> groups;
    int last = 0;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection || subSection->install_index() < 0) continue;
        groups[subSection->install_index()].push_back(subSection.get());
        last = std::max({last, subSection->install_index(), subSection->pouring_index()});
    }
    construct_stage_sectional_properties_.resize(static_cast<std::size_t>(last) + 1);
    std::vector<CVND_SubSection*> active;
    // In place: the options only reach prepared copies.
    const VnModelPreprocessingOptions options;
    for (int stage = 0; stage <= last; ++stage) {
        CVND_SectionalProperties& record = construct_stage_sectional_properties_[static_cast<std::size_t>(stage)];
        record.m_fArea = -1;
        const auto group = groups.find(stage);
        if (group == groups.end()) continue;
        active.insert(active.end(), group->second.begin(), group->second.end());
        if (active.size() == 1) {
            CopySubSectionValues(*active.front(), record);
            AddStoredStressPoints(*active.front(), record);
            RecalcMultieSectionalPropertiesCS({}, {}, active, record);
        } else if (active.size() == m_vecSubSection.size()) {
            // A whole section without properties gives none at its stage.
            if (!(sectional_properties_.m_fArea > 0)) continue;
            record = sectional_properties_;
            if (!IsNumericalCrossSection()) ScaleByUserTexts(m_mapUserProperty, record);
            RecompositionRatios ratios = StageRatios(active);
            RecalcMultieSectionalPropertiesCS(ratios.moduli, ratios.unitWeights, active, record);
        } else {
            CalcMultimatProperties(options, active, record, true, true);
        }
    }
}

CVND_SectionInst::RecompositionRatios CVND_SectionInst::StageRatios(const std::vector<CVND_SubSection*>& list) const {
    RatioMap moduli;
    RatioMap unitWeights;
    // The last main sub-section with a material gives the references.
    const CVND_Material* reference = nullptr;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const CVND_Material* material = list[k] && m_pModel ? list[k]->GetMaterial(m_pModel) : nullptr;
        if (!material) continue;
        moduli[static_cast<int>(k)] = material->GetE();
        unitWeights[static_cast<int>(k)] = material->m_fGama;
        if (list[k]->IsMainSection()) reference = material;
    }
    const double modulus = reference ? reference->GetE() : 0;
    const double unitWeight = reference ? reference->m_fGama : 0;
    return {RatiosOver(moduli, modulus, modulus > 0), RatiosOver(unitWeights, unitWeight, unitWeight > 0)};
}

void CVND_SectionInst::ApplyUserLoadAge(const std::vector<double>& ages, int mode) {
    if (ages.empty()) return;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection) continue;
        const int index = subSection->pouring_index();
        const bool known = index >= 0 && index < static_cast<int>(ages.size()) && ages[static_cast<size_t>(index)] > 0;
        subSection->SetLoadAge(known ? ages[static_cast<size_t>(index)] : ages.back(), mode);
    }
}

void CVND_SectionInst::SetLoadAge(double age, int mode) {
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection) subSection->SetLoadAge(age, mode);
    }
}
