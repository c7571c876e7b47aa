#pragma once
// The result records of the JTG 3362-2018 engine for the service stresses
// of a cracked section. Forces in N and N·m, in the engine's sign (the
// program's negated: compression negative); lengths in m, stresses in Pa.
#include <cstddef>
#include <vector>

// The normal stresses of the cracked section: concrete in compression
// only, bars and bonded tendons elastic. One entry per stress point in the
// three lists, in the same order. Planar (is2Dcheck) takes Mz as zero.
struct JTG33622018res_normalstress {
    double Nx = 0.0;
    double My = 0.0;
    double Mz = 0.0;
    int option = 2;
    bool is2Dcheck = false;
    int status = 0;
    std::vector<int> pointIds;
    std::vector<double> strains;
    std::vector<double> stresses;
};

// The shear stress at the neutral axis of the cracked section under Nx and
// My, V·S / (I·b): the transformed area, its second moment about its own
// centroid, the first moment of the compressed concrete about that
// centroid and the width at the neutral axis. stress is the largest
// principal stress there, |τ|.
struct JTG33622018res_RCconcreteSigp {
    double Nx = 0.0;
    double Fz = 0.0;
    double My = 0.0;
    int Status = 0;
    double Axcrk = 0.0;
    double Iycrk = 0.0;
    double Sycrk = 0.0;
    double bweb = 0.0;
    double stress = 0.0;
};

static_assert(offsetof(JTG33622018res_normalstress, status) == 32);
static_assert(offsetof(JTG33622018res_normalstress, pointIds) == 40);
static_assert(offsetof(JTG33622018res_normalstress, stresses) == 88);
static_assert(offsetof(JTG33622018res_RCconcreteSigp, Axcrk) == 32);
static_assert(offsetof(JTG33622018res_RCconcreteSigp, stress) == 64);
