#pragma once
// The design code's older load-combination engine, which names the
// components of an effect by text instead of by number.
//
// Only the factor answer that the combination factors read is here so far.
// Until the combination itself is built, an engine holds no loads and every
// load enters with the factor 0. The answer is virtual so that an engine can
// be given that of a combination run elsewhere.
#include "platform/afx/CString.h"

class CZuHeCal {
public:
    CZuHeCal() = default;
    virtual ~CZuHeCal() = default;
    CZuHeCal(const CZuHeCal&) = delete;
    CZuHeCal& operator=(const CZuHeCal&) = delete;

    // The factor of a load in the combination that governs the named
    // component of the effect, at one of its two extremes.
    virtual double GetResFactor(const CString& loadName, const CString& component, bool extreme) const;
};
