#pragma once
// A window, as far as this system passes one around: the "source window" of
// a change is handed on and compared, never drawn. There is no desktop here.
#include "platform/afx/CObject.h"

class CWnd : public CObject {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override = default;
};
