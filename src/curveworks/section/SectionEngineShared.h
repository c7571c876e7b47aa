#pragma once

// Units, tolerances and per-element helpers shared by the sources of the
// section property engine (CSectionProperties*.cpp). Not part of its interface.

#include "curveworks/section/SectionMeshRecords.h"
#include "curveworks/section/TriangleIntegrals.h"

#include <Eigen/Core>

#include <vector>

namespace section_engine
{

using triangle_integrals::Integrate;
using triangle_integrals::Linear;

constexpr double kMillimetre = 1000.0;  // millimetres per metre
constexpr double kAreaScale = 1e6;
constexpr double kMomentScale = 1e12;
constexpr double kWarpingScale = 1e18;
constexpr double kMinArea = 1e-12;  // m^2: floor of an element area and least section area
constexpr double kPrincipalTolerance = 1e-8;  // relative to the polar moment
constexpr double kLocateTolerance = 1e-8;  // relative to the mesh area
constexpr double kMomentGuard = 1e-12;  // relative to the square of the mesh area
constexpr double kCoefficientGuard = 1e-12;  // dimensionless
constexpr double kShearEnergyGuard = 1e-50;  // relative to the seventh power of the mesh area
constexpr double kZeroShear = 1e-10;
constexpr double kZeroNodeSpacing = 10.0;  // mm between samples along a line
constexpr int kDenseNodeLimit = 500;
constexpr double kQuarterPi = 0.7853981633974483;

// Corner coordinates of an element and the derivative factors of its shape
// functions: dNi/dy = b[i] / (2 area), dNi/dz = c[i] / (2 area).
struct ElementGeometry
{
    Linear y{};
    Linear z{};
    Linear b{};
    Linear c{};
    int nodes[3] = {0, 0, 0};

    ElementGeometry(const std::vector<SectionMeshNode>& vecNode, const SectionMeshElement& element)
    {
        nodes[0] = element.node1;
        nodes[1] = element.node2;
        nodes[2] = element.node3;
        for (int i = 0; i < 3; ++i)
        {
            y[i] = vecNode[nodes[i]].y;
            z[i] = vecNode[nodes[i]].z;
        }
        for (int i = 0; i < 3; ++i)
        {
            const int j = (i + 1) % 3;
            const int k = (i + 2) % 3;
            b[i] = z[j] - z[k];
            c[i] = y[k] - y[j];
        }
    }

    // Signed area from the corners, positive for counter-clockwise corners.
    double CornerArea() const
    {
        return ((y[1] * z[2] + y[0] * z[1] + y[2] * z[0]) - (y[1] * z[0] + y[0] * z[2] + y[2] * z[1])) / 2.0;
    }

    double SumY() const { return y[0] + y[1] + y[2]; }
    double SumZ() const { return z[0] + z[1] + z[2]; }

    // The element's torsion load at corner i before the weight: the integral
    // of (z dNi/dy - y dNi/dz).
    double TorsionLoad(int i) const { return (b[i] * SumZ() - c[i] * SumY()) / 6.0; }

    // Values of a nodal column at the corners.
    Linear Values(const Eigen::MatrixXd& matValues) const
    {
        return {matValues(nodes[0] - 1, 0), matValues(nodes[1] - 1, 0), matValues(nodes[2] - 1, 0)};
    }

    // The sectorial coordinate at the corners: the warping function omega
    // taken about the shear centre (dYs, dZs, metres) and measured from the
    // mean value dWMean.
    Linear Sectorial(const Linear& omega, double dYs, double dZs, double dWMean) const
    {
        Linear sectorial{};
        for (int i = 0; i < 3; ++i)
            sectorial[i] = dWMean - omega[i] + dZs * y[i] - dYs * z[i];
        return sectorial;
    }
};

inline void AddToRows(Eigen::MatrixXd& matVector, const ElementGeometry& geometry, const double (&load)[3])
{
    for (int i = 0; i < 3; ++i)
        matVector(geometry.nodes[i] - 1, 0) += load[i];
}

inline double Dot(const Linear& a, const Linear& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace section_engine
