#include "host/section/SectionCheckKinds.h"

namespace host {

namespace {

const SectionCheckKind kKinds[] = {
    {"strength", RunStrengthCheck},
    {"mphi", RunMomentCurvatureCheck},
    {"pm", RunInteractionCheck},
    {"surface", RunUltimateSurfaceCheck},
    {"connector", RunConnectorCheck},
    {"shear", RunShearCheck},
    {"torsion", RunTorsionCheck},
    {"crack", RunCrackCheck},
    {"stress", RunCrackStressCheck},
    {"ratio", RunRatioCheck},
    {"stiffness", RunStiffnessCheck},
    {"neutral", RunNeutralShearCheck},
    {"stm", RunStrutAndTieCheck},
};

}  // namespace

std::span<const SectionCheckKind> SectionCheckKinds() { return kKinds; }

const SectionCheckKind* FindSectionCheckKind(const CString& name) {
    for (const SectionCheckKind& kind : kKinds) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

CString SectionCheckKindNames() {
    CString names;
    for (const SectionCheckKind& kind : kKinds) names += CString(names.IsEmpty() ? "" : ", ") + kind.name;
    return names;
}

}  // namespace host
