#pragma once
// The key of one effective-width rule evaluation: the position in the span
// chain, the rule, the design code and the named inputs handed to the rule.
// Two keys describe the same calculation when the texts agree exactly and
// every number agrees within 1e-4.
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class VnEffectiveWidthParameters {
public:
    bool IsEqual(const VnEffectiveWidthParameters& other) const;

    double m_dPos = 0.0;
    CString m_strMode;
    CString m_strCode;
    std::vector<std::pair<CString, std::vector<double>>> m_vecValue;
};
