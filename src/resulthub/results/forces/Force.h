#pragma once
// The six internal forces of a section: 0 axial force N, 1 shear Qy, 2 shear
// Qz, 3 torsion T, 4 moment My, 5 moment Mz; all 0 when new.
#include <vector>

#include "resulthub/results/forces/SixComponents.h"

class CString;

namespace VnData {
class NodeSimpleEffect;
}

namespace VnData {

class Force : public SixComponents<Force> {
public:
    Force operator*(double factor) const;

    // False, nothing taken, unless the list holds exactly six values.
    bool SetVect(const std::vector<double>& values);
    using SixComponents<Force>::GetEffect;
    // The effect becomes one row of eight values: the six components, then
    // two zeros.
    void GetEffect(NodeSimpleEffect& effect) const;

    // The length of the six components as one vector.
    double GetNorm() const;
    // True when that length is below the tolerance.
    bool IsZero(double tolerance) const;
    // True when no component differs by more than the tolerance.
    bool IsEqual(const Force& other, double tolerance) const;

    // One report line: <F FX=".." FY=".." FZ=".." MX=".." MY=".." MZ=".."/>.
    void Print() const;

    // Scales all six by a when My is positive, else by b: only the sign of
    // My chooses.
    void ImpactScale(double a, double b);
    // Moves the point the force refers to by dx and dy in the section plane:
    // My -= dy N, Mz -= dx N.
    void Translate(double dx, double dy);

    using SixComponents<Force>::Transfer;
    // Between two axis systems a force is not turned.
    void Transfer(const CVnAxis3D& from, const CVnAxis3D& to);

    // "MAX_" or "MIN_" and the envelope text of the component ("N", "Qy",
    // "Qz", "MX", "MY", "MZ") for an envelope index 1 to 12; out is left as
    // it was for any other index.
    static void GetMaxIndexString(int index, CString& out);
};

}  // namespace VnData
