#pragma once
// The base of calculation sheets: documents of the calculation report that
// a template evaluates. Sheets are made by class name, so the base is
// dynamically creatable.
#include "platform/afx/CObject.h"

class CalcGeneral : public CObject {
    DECLARE_DYNCREATE(CalcGeneral)

public:
    CalcGeneral() = default;
    ~CalcGeneral() override = default;
};
