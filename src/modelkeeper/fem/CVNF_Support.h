#pragma once
// A support of a finite-element node: the node it holds and a copy of the
// support definition it was made from.
#include "modelkeeper/stage/CVND_Support.h"

class CVNF_Support {
public:
    CVNF_Support() = default;
    virtual ~CVNF_Support() = default;

    unsigned m_nFemNodeID = 0;
    CVND_Support m_Support;
};
