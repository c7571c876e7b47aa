#pragma once
// The result records of the highway engines' flexural stiffness under the
// short-term moment. The moment in N·m in the engine's sign (the program's
// negated); stiffnesses in N·m², second moments in m⁴.
#include <cstddef>

struct HighwayDeformStiffnessRecord {
    double sigma = 0.0;  // normal stress at the tension edge, Pa
    double M = 0.0;
    int Status = 0;
    double Mcr = 0.0;    // cracking moment, the sign of M
    double Icr = 0.0;    // cracked transformed section
    double B0 = 0.0;     // 0.95·Ec·I0
    double Bcr = 0.0;    // Ec·Icr
    double B = 0.0;      // the effective stiffness
};

struct JTGD622004res_deformStiffness : HighwayDeformStiffnessRecord {};
struct JTG33622018res_deformStiffness : HighwayDeformStiffnessRecord {};

static_assert(offsetof(HighwayDeformStiffnessRecord, Mcr) == 24 && offsetof(HighwayDeformStiffnessRecord, Icr) == 32);
static_assert(offsetof(HighwayDeformStiffnessRecord, B0) == 40 && offsetof(HighwayDeformStiffnessRecord, B) == 56);
