#pragma once
// The inner effect dictionary as plain lists of names for the design-code
// side: effect types, stage kinds, and each type's index and selector names
// with the extra names the design code's output items use. The extra names
// have no effect index or selector number of their own.
#include <vector>

#include "platform/afx/CString.h"

class CQueryInnerDicToGuiFan {
public:
    CQueryInnerDicToGuiFan() = delete;

    // In key order.
    static std::vector<CString> GetAllEffectType();
    static std::vector<CString> GetAllStageType();
    // Empty for a name that is no effect type.
    static std::vector<CString> GetAllEffectIndexType(const CString& effectTypeName);
    static std::vector<CString> GetAllMaxIndexType(const CString& effectTypeName);
};
