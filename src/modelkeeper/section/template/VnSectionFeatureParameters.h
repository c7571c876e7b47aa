#pragma once
// The key of a sub-section kind's mesh cache: the kind's shape numbers, its
// outline points where its shape is a point list, and the requested
// triangle count. Two keys are the same shape when the counts agree and the
// numbers and points lie within 1e-4 of each other.
#include <vector>

#include "platform/numerics/CDblPoint.h"

class VnSectionFeatureParameters {
public:
    VnSectionFeatureParameters() = default;
    VnSectionFeatureParameters(double param1, double param2, double param3)
        : m_dParam1(param1), m_dParam2(param2), m_dParam3(param3) {}
    VnSectionFeatureParameters(double param1, double param2, double param3, double param4)
        : m_dParam1(param1), m_dParam2(param2), m_dParam3(param3), m_dParam4(param4) {}

    bool IsEqual(const VnSectionFeatureParameters& other) const;
    // The distance within which numbers and points count as the same.
    static double ShapeTolerance();

    double m_dParam1 = 0;
    double m_dParam2 = 0;
    double m_dParam3 = 0;
    double m_dParam4 = 0;
    std::vector<CDblPoint> m_vecPoint;
    int m_nTriangleNum = 0;
};
