#include "resulthub/results/forces/SupportValues.h"

#include <cmath>
#include <vector>

#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/effects/NodeEffect.h"

namespace VnData::support_values {

void AddScaled(double* to, const double* from, double factor) {
    for (int i = 0; i < 6; ++i) to[i] += factor * from[i];
}

void Scale(double* values, double factor) {
    for (int i = 0; i < 6; ++i) values[i] *= factor;
}

void Abs(double* values) {
    for (int i = 0; i < 6; ++i) values[i] = std::fabs(values[i]);
}

void ToForce(const double* forces, Force& out) {
    for (int i = 0; i < 6; ++i) out.m_dValue[i] = forces[i];
}

void ToDisplace(const double* displacements, Displace& out) {
    for (int i = 0; i < 6; ++i) out.m_dValue[i] = displacements[i];
}

void ToNodeEffect(const double* values, NodeEffect& out) {
    out.FromArray(std::vector<double>(values, values + 6), 6);
}

}  // namespace VnData::support_values
