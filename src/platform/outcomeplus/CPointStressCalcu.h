#pragma once
// The elastic stress at one point of a beam section from its section forces.
//
// Axes: x along the member, y horizontal (positive to the section's left),
// z vertical (positive upwards); forces in N and N·m, lengths in m, stresses
// in Pa, compression positive. FX > 0 compresses, MY > 0 compresses the top
// (z > 0), MZ > 0 compresses the side y > 0, so that it stretches the right.
//
//   σx   = (SecMatE / EleMatE)·(FX / A + MY·z / Iy + MZ·y / Iz) + SecMatE·ε
//          with A, Iy, Iz of the whole section (SecP) and ε the self strain;
//          the last term alone is the self stress.
//   τz   = FZ·Sy / (Iτ·by), τy = FY·Sz / (Iz·bz) at a main point, where Iτ
//          is what SecP carries in m_dIz: the caller that wants the shear
//          of FZ over the strong axis's shear-stress moment runs a pass with
//          that moment there.
//   τx, τy of torsion = Kty·MX and Ktz·MX.
//   σz   = Σ α·n·σpe·Apy / (b·sv) over the two vertical-prestress records.
//   σω   = (SecMatE / EleMatE)·B·ω / Iω, the warping normal stress: B the
//          bimoment (N·m², the first value of the warping list), ω the
//          sectorial coordinate at the point (m²), Iω the warping constant
//          (m⁶). B > 0 compresses where ω > 0, as MY·z / Iy does. It is
//          kept apart in warpSigmaX and not added to σx: the readers add
//          the warping share themselves.
#include <vector>

#include "platform/status/CSecPara.h"

class CPointStressCalcu {
public:
    struct EleF {
        double FX = 0.0;
        double FY = 0.0;
        double FZ = 0.0;
        double MX = 0.0;
        double MY = 0.0;
        double MZ = 0.0;
    };

    // The vertical prestress of one kind of tendon spread over the width b
    // at the point and the spacing sv along the member.
    struct Sigmacyz {
        double alpha = 0.6;
        double n = 0.0;
        double sigmape = 0.0;
        double Apy = 0.0;
        double b = 1.0;
        double sv = 1.0;
    };

    struct SectionPara {
        double SecMatE = 0.0;
        double SecMatG = 0.0;
        double EleMatE = 0.0;
        double EleMatG = 0.0;
        double y = 0.0;
        double z = 0.0;
        double dUnused1 = 0.0;
        double dUnused2 = 0.0;
        double Sy = 0.0;
        double Sz = 0.0;
        double by = 1.0;
        double bz = 1.0;
        CSecPara SecP;
        CSecPara nSubSecP;
        double SelfStrain = 0.0;
        double Kty = 0.0;
        double Ktz = 0.0;
    };

    struct EleWarpPara {
        double Iww = 0.0;  // warping constant, m⁶
        double w = 0.0;    // sectorial coordinate at the point, m²
        double E = 0.0;
        double G = 0.0;
        double Taoxy_1 = 0.0;
        double Taoxy_3 = 0.0;
        double Taoxz_1 = 0.0;
        double Taoxz_3 = 0.0;
        // The element end's warping effects D, D1, D2, D3; the first, D, is
        // the bimoment in N·m².
        std::vector<double> vecPara;
    };

    struct PointStress {
        double sigmaX = 0.0;
        double sigmaY = 0.0;
        double sigmaZ = 0.0;
        double taux = 0.0;
        double tauy = 0.0;
        double tauz = 0.0;
        double dReserved = 0.0;
        double torsionTaux = 0.0;
        double torsionTauy = 0.0;
        double warpSigmaX = 0.0;
        double selfSigmaX = 0.0;
    };

    // pointFlag 0 for a main point (shear, torsion and vertical prestress
    // computed), 1 for any other (σx alone). False, result as it was, for a
    // zero area or modulus, or a zero second moment the point's lever or
    // shear needs, or a zero warping constant where the point has a
    // warping share (B·ω ≠ 0).
    bool GetPointStress(const EleF& forces, const Sigmacyz& kind0, const Sigmacyz& kind1, const SectionPara& section,
                        PointStress& result, int pointFlag, const EleWarpPara& warping, const EleF& initialForces);
};
