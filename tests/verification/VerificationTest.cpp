// Each check family against its cases (tests/verification/cases).
#include <gtest/gtest.h>

#include "verification/VerificationCases.h"

namespace {

using verification::RunFamily;

TEST(Verification, NormalSectionStrength) { RunFamily("normal-strength.json"); }
TEST(Verification, EccentricCompression) { RunFamily("eccentric-compression.json"); }
TEST(Verification, AxialMembers) { RunFamily("axial.json"); }
TEST(Verification, CircularColumns) { RunFamily("circular.json"); }
TEST(Verification, Shear) { RunFamily("shear.json"); }
TEST(Verification, ShearOfAPrestressedModel) { RunFamily("shear-girder.json"); }
TEST(Verification, Torsion) { RunFamily("torsion.json"); }
TEST(Verification, CrackWidth) { RunFamily("crack-width.json"); }
TEST(Verification, PrestressedStresses) { RunFamily("prestressed-stresses.json"); }
TEST(Verification, PrincipalStresses) { RunFamily("principal-stresses.json"); }
TEST(Verification, Deflection) { RunFamily("deflection.json"); }
TEST(Verification, DeflectionLongTerm) { RunFamily("deflection-long-term.json"); }
TEST(Verification, PrestressLosses) { RunFamily("prestress-losses.json"); }
TEST(Verification, PrestressLossesOfAModel) { RunFamily("prestress-losses-girder.json"); }
TEST(Verification, Combinations) { RunFamily("combinations.json"); }
TEST(Verification, LaneLoad) { RunFamily("lane-load.json"); }
TEST(Verification, SteelMembers) { RunFamily("steel.json"); }
TEST(Verification, PlasticHingeDuctility) { RunFamily("plastic-hinge.json"); }
TEST(Verification, StagedCreep) { RunFamily("staged-creep.json"); }
TEST(Verification, StagedRelease) { RunFamily("staged-release.json"); }
TEST(Verification, StrutAndTie) { RunFamily("strut-and-tie.json"); }

}  // namespace
