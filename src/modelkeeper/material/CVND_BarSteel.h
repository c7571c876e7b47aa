#pragma once
// The reinforcing-bar material: the base material and the bar's strengths
// and stress limits of its grade. The code values and flag are the design
// code's, carried without being interpreted.
#include "modelkeeper/material/CVND_Material.h"

class CVND_BarSteel : public CVND_Material {
    DECLARE_DYNCREATE(CVND_BarSteel)

public:
    CVND_BarSteel() = default;
    CVND_BarSteel(const CVND_BarSteel& other) : CVND_Material() { Copy(other); }
    CVND_BarSteel& operator=(const CVND_BarSteel& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    ~CVND_BarSteel() override = default;

    // Every member, the base's included.
    void Copy(const CVND_BarSteel& other);
    // The base form, then the bar's own.
    void Serialize(CArchive& ar) override;

    double m_fFSk = 335.0;
    double m_fFSd = 0;
    double m_fFSdp = 0;
    double sigma_sZ = 0;
    double sigma_sF = 0;
    int m_bEpoxyResin = 0;
    int m_nCodeFlag = 0;
    double m_fCodeValue1 = 0;
    double m_fCodeValue2 = 0;
    double m_fCodeValue3 = 0;
    double m_fCodeValue4 = 0;
};
