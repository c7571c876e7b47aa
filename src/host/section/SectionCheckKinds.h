#pragma once
// The kinds of check that varnel section-check runs on a case's check
// section, one entry of the case's "checks" each: "kind" names the row of
// the table, the entry's other keys are the kind's own options. A kind is
// one row of SectionCheckKinds.cpp and one run function.
#include <span>

#include "platform/afx/CString.h"

class CSectChecker;

namespace host {

class SectionCheckKeys;
struct SectionCheckCase;

struct SectionCheckKind {
    const char* name;
    // Prints the kind's results; false, reported, when it could not check.
    bool (*run)(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
};

std::span<const SectionCheckKind> SectionCheckKinds();
// Null when there is no kind of the name.
const SectionCheckKind* FindSectionCheckKind(const CString& name);
// The names of the kinds, ", " between them, for messages.
CString SectionCheckKindNames();

// The normal-section strength ("strength").
bool RunStrengthCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The moment-curvature analysis at an axial force and an angle ("mphi").
bool RunMomentCurvatureCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The P-M and M-M curves with their fitted yield surface ("pm").
bool RunInteractionCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// One shear connector's capacity or slip ("connector").
bool RunConnectorCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The ultimate surface as points of N, My and Mz ("surface").
bool RunUltimateSurfaceCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The inclined-section shear strength in one plane ("shear").
bool RunShearCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The torsion strength of the entry's rectangle or box ("torsion").
bool RunTorsionCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);

// The crack widths under the short-term forces ("crack").
bool RunCrackCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The cracked-section stresses at the entry's points and the bars ("stress").
bool RunCrackStressCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The reinforcement ratios ("ratio").
bool RunRatioCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The deflection increase factor under the short-term moment ("stiffness").
bool RunStiffnessCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The shear stress at the neutral axis of the cracked section ("neutral").
bool RunNeutralShearCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);
// The members of a strut-and-tie model by JTG 3362-2018 Appendix B ("stm").
bool RunStrutAndTieCheck(SectionCheckCase& sectionCase, CSectChecker& checker, const SectionCheckKeys& check);

}  // namespace host
