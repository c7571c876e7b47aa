#pragma once
// Small builders shared by the curve tests.
#include <vector>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "platform/afx/CString.h"

namespace curvetest {

inline CVND_KeyPoint Key(double x, double y, const char* word = "直线", const char* parameters = "",
                         double z = 0)
{
    CVND_KeyPoint key(x, y, z);
    key.m_strSegType = word;
    key.m_strSegParam = parameters;
    return key;
}

// Relative closeness with a floor of 1 on the scale.
inline double Relative(double difference, double scale)
{
    return difference / (scale > 1 ? scale : 1);
}

} // namespace curvetest
