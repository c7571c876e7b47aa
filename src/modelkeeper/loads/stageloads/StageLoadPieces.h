#pragma once
// The pieces of distributed loads that the host's solver applies: one record
// per finite element a linear or uniform load covers, with the covered part
// of the element as fractions of its length.
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnAxis3D.h"

struct LinearLoad {
    unsigned nElemID = 0;
    double dStartRatio = 0.0;
    double dStartValue = 0.0;
    double dEndRatio = 0.0;
    double dEndValue = 0.0;
    // Where the piece starts and ends, the eccentricity included.
    CDblPoint3 ptStart;
    CDblPoint3 ptEnd;
    // The component's local axes at both ends, for a load in local axes.
    CVnAxis3D axisStart;
    CVnAxis3D axisEnd;
    // 0 no eccentricity, 2 eccentric in y, 3 eccentric in z.
    int nEccDir = 0;
    double dStartEcc = 0.0;
    double dEndEcc = 0.0;
};

struct UniformLoad {
    unsigned nElemID = 0;
    double dStartRatio = 0.0;
    double dEndRatio = 0.0;
    double dValue = 0.0;
    CDblPoint3 ptStart;
    CDblPoint3 ptEnd;
    // The component's local axes at the element's left node, for a load in
    // local axes.
    CVnAxis3D axis;
};
