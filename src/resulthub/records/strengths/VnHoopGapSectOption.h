#pragma once
// The inputs of the railway hoop-spacing check of one section.

namespace VnData {

struct VnHoopGapSectOption {
    // The calculation plane of the component.
    int m_nPlaneMode = 0;
    int m_nCodeType = 0;
    // The principal tensile stress, in the program's sign.
    double m_dPrincipalTension = 0.0;
    // The code's two factors; the check sets 1.6 and 1.0 where the code
    // gives none.
    double m_dHoopK1 = 0.0;
    double m_dHoopK2 = 0.0;
};

}  // namespace VnData
