// The member resistances of a strut-and-tie model, JTG 3362-2018
// Appendix B, against hand calculations from the clauses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "codes/profiles/StrutAndTie.h"

using profiles::StrutAndTieClauses;
using profiles::StrutAndTieNode;

// A cap beam's tie of 20 Φ28 HRB400 (As = 20·π/4·28² = 12315.04 mm²,
// fsd 330 MPa) carrying 3500 kN, its strut at 40° in C40 (fcd 18.4 MPa,
// βc 1.30) over Acs = 1600 × 500 mm², its node CCT over 1600 × 600 mm²:
//  tie   RT,d = 330·12315.04 = 4063.96 kN (B.3.2);
//  strut εs = 3500e3/(12315.04·2e5) = 0.00142103, cot²40° = 1.420277,
//        ε1 = 0.00142103 + 0.00342103·1.420277 = 0.00627983,
//        fce,d = 1.30·18.4/(0.8 + 170·0.00627983) = 23.92/1.867571
//        = 12.8081 MPa ≤ 0.85·1.30·18.4 = 20.332 MPa, RS,d = 12.8081·800000
//        = 10246.46 kN (B.3.3);
//  node  βn = 0.75·1.30 = 0.975, 0.975·18.4 = 17.94 MPa, RN,d = 17.94·960000
//        = 17222.4 kN (B.3.4);
//  a strut at 80° without tie strain: ε1 = 0.002·cot²80° = 6.2182e-5,
//        1.30·18.4/(0.8 + 0.010571) = 29.510 MPa, capped at 20.332 MPa.
TEST(StrutAndTie, MemberResistancesFollowAppendixB) {
    const auto tie = StrutAndTieClauses::Tie(330.0, 20 * std::numbers::pi / 4 * 28 * 28, 0.0, 0.0);
    ASSERT_TRUE(tie.computed);
    EXPECT_NEAR(tie.resistance, 4063.96e3, 0.01e3);
    const double strain = 3500e3 / (20 * std::numbers::pi / 4 * 28 * 28 * 2e5);
    const auto strut = StrutAndTieClauses::Strut(40.0, 18.4, 1600.0 * 500.0, 40.0, strain);
    ASSERT_TRUE(strut.computed);
    EXPECT_NEAR(strut.strength, 12.8081, 1e-4);
    EXPECT_NEAR(strut.resistance, 10246.46e3, 0.01e3);
    const auto steep = StrutAndTieClauses::Strut(40.0, 18.4, 1.0, 80.0, 0.0);
    EXPECT_NEAR(steep.strength, 20.332, 1e-9);
    const auto node = StrutAndTieClauses::Node(40.0, 18.4, 1600.0 * 600.0, StrutAndTieNode::CCT);
    ASSERT_TRUE(node.computed);
    EXPECT_NEAR(node.resistance, 17222.4e3, 0.01e3);
    EXPECT_NEAR(StrutAndTieClauses::Node(40.0, 18.4, 1.0, StrutAndTieNode::CCC).strength, 0.85 * 1.30 * 18.4, 1e-12);
    EXPECT_NEAR(StrutAndTieClauses::Node(60.0, 27.5, 1.0, StrutAndTieNode::CTT).strength, 0.65 * 1.35 * 27.5, 1e-12);
}

// What the clauses do not give is not computed, with the reason: a grade
// outside C25 to C80 (βc unknown), a strut flatter than 25° (B.2.3), a tie
// without steel.
TEST(StrutAndTie, CasesTheClausesDoNotCoverAreNotComputed) {
    const struct {
        const char* what;
        profiles::StrutAndTieResult result;
    } rows[] = {
        {"C20 strut", StrutAndTieClauses::Strut(20.0, 9.2, 1e5, 40.0, 0.001)},
        {"C85 node", StrutAndTieClauses::Node(85.0, 38.0, 1e5, StrutAndTieNode::CCC)},
        {"strut at 20 degrees", StrutAndTieClauses::Strut(40.0, 18.4, 1e5, 20.0, 0.001)},
        {"tie without steel", StrutAndTieClauses::Tie(330.0, 0.0, 0.0, 0.0)},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(row.result.computed) << row.what;
        EXPECT_EQ(row.result.resistance, 0.0) << row.what;
        EXPECT_NE(row.result.reason[0], '\0') << row.what;
    }
    EXPECT_EQ(StrutAndTieClauses::ConcreteFactor(50.0), 1.30);
    EXPECT_EQ(StrutAndTieClauses::ConcreteFactor(55.0), 1.35);
}
