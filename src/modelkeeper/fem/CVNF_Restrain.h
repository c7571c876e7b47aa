#pragma once
// A master-slave restraint between two finite-element nodes, with a copy of
// the restraint definition it was made from.
#include "modelkeeper/fem/CVND_Restrain.h"

class CVNF_Restrain {
public:
    CVNF_Restrain() = default;
    virtual ~CVNF_Restrain() = default;

    // Takes every datum of the other restraint.
    void Copy(const CVNF_Restrain& other) {
        if (&other == this) return;
        m_nMasterFemNodeID = other.m_nMasterFemNodeID;
        m_nSlaveFemNodeID = other.m_nSlaveFemNodeID;
        m_Restrain = other.m_Restrain;
    }

    unsigned m_nMasterFemNodeID = 0;
    unsigned m_nSlaveFemNodeID = 0;
    CVND_Restrain m_Restrain;
};
