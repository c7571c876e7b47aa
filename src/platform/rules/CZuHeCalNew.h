#pragma once
// The design code's load-combination engine: it combines the loads added to
// it by the combination rules of the code and gives back the factor with
// which each load entered the governing combination of each component.
//
// Only the factor answers that the combination factors read are here so
// far. Until the combination itself is built, an engine holds no loads and
// every load enters with the factor 0. The answers are virtual so that an
// engine can be given those of a combination run elsewhere.
#include "platform/afx/CString.h"

class CZuHeCalNew {
public:
    CZuHeCalNew() = default;
    virtual ~CZuHeCalNew() = default;
    CZuHeCalNew(const CZuHeCalNew&) = delete;
    CZuHeCalNew& operator=(const CZuHeCalNew&) = delete;

    // The factor of a load in the combination that governs one component
    // (counted from 0) of the effect, at one of its two extremes.
    virtual double GetResFactor(const CString& loadName, int component, bool extreme) const;
    // The same for the stress combination of a load.
    virtual double GetHeZaiResFactor(const CString& loadName, int component, bool extreme) const;
};
