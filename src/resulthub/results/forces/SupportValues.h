#pragma once
// What a reaction record and a support record share: six reaction forces
// (Fx, Fy, Fz, Mx, My, Mz) and six displacements (Dx, Dy, Dz, Rx, Ry, Rz),
// and the arithmetic on them.
namespace VnData {

class Displace;
class Force;
class NodeEffect;

namespace support_values {

// to[i] += factor × from[i] for the six values.
void AddScaled(double* to, const double* from, double factor);
void Scale(double* values, double factor);
void Abs(double* values);
void ToForce(const double* forces, Force& out);
void ToDisplace(const double* displacements, Displace& out);
// A single node effect of the six values.
void ToNodeEffect(const double* values, NodeEffect& out);

}  // namespace support_values
}  // namespace VnData
