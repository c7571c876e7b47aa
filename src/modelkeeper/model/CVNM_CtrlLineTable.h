#pragma once
// The model's table of control lines, its child "m_CtrlLineTable". Its entries and
// stored form come with the control lines.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_CtrlLineTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_CtrlLineTable)

public:
    CVNM_CtrlLineTable() = default;
    ~CVNM_CtrlLineTable() override = default;
};
