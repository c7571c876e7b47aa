#pragma once
// The cable-number record of a stay-cable component. Only the cable type and
// material are held so far; the cable list, anchors and stored forms come
// with the cable structures.
#include "modelkeeper/material/VND_MatInfo.h"

class CVND_DerrickNumber {
public:
    CVND_DerrickNumber() = default;
    virtual ~CVND_DerrickNumber() = default;
    CVND_DerrickNumber(const CVND_DerrickNumber&) = default;
    CVND_DerrickNumber& operator=(const CVND_DerrickNumber&) = default;

    // The element type of the cables; a cable-stayed bridge has type 1 on
    // every stay cable.
    int m_nCableType = 0;
    // The material of the cables.
    VND_MatInfo m_Materail;
};
