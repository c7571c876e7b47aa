#pragma once
// The member checks of a strut-and-tie model, JTG 3362-2018 Appendix B
// (B.3.1 to B.3.4), as the code gives them for a disturbed region such as
// a cap beam of span-depth ratio l/h ≤ 2.5: the engineer's model gives
// each member's design force, the clause its resistance. Forces in N,
// areas in mm², strengths and moduli in MPa, angles in degrees.

namespace profiles {

// The node kinds of table B.3.4: compression only, one tie anchored, ties
// anchored both ways.
enum class StrutAndTieNode { CCC, CCT, CTT };

struct StrutAndTieResult {
    double resistance = 0.0;  // N; 0 when not computed
    double strength = 0.0;    // MPa: fce,d of a strut, βn·fcd of a node, 0 for a tie
    bool computed = false;
    const char* reason = "";  // why not computed
};

class StrutAndTieClauses {
public:
    // B.3.3: βc 1.30 for C25 to C50, 1.35 for C55 to C80; 0 outside the
    // grades the clause names.
    static double ConcreteFactor(double grade);
    // B.3.2: RT,d = fsd·As + fpd·Ap.
    static StrutAndTieResult Tie(double fsd, double barArea, double fpd, double tendonArea);
    // B.3.3: RS,d = fce,d·Acs + f'sd·Ass with fce,d = βc·fcd/(0.8 + 170ε1)
    // ≤ 0.85·βc·fcd and ε1 = εs + (εs + 0.002)·cot²θs, θs ≥ 25° the least
    // angle between the strut and a tie beside it, εs the tie's strain.
    static StrutAndTieResult Strut(double grade, double fcd, double area, double thetaDegrees, double tieStrain,
                                   double barStrength = 0.0, double barArea = 0.0);
    // B.3.4: RN,d = βn·fcd·An, βn 0.85βc, 0.75βc or 0.65βc by the node.
    static StrutAndTieResult Node(double grade, double fcd, double area, StrutAndTieNode node);
};

}  // namespace profiles
