#pragma once
// The names of the adjustment load cases of one combination (prestress total,
// primary and secondary effects of the construction and the operation stage,
// cable-force adjustment), under the model's name and under the name the
// outside combination engine knows, and the names of the combination's effect
// components.
#include <array>

#include "platform/afx/CString.h"

namespace Vn {
struct LoadCase;
}

namespace VnData {

class VnCombFactorTypeInfo {
public:
    // Texts 0 to 6: the first names of the prestress total (construction,
    // operation), primary and secondary effects and of the cable-force
    // adjustment; texts 7 to 13 the second names in the same order.
    static constexpr int kSecondNameOffset = 7;
    static constexpr int kComponentOffset = 14;
    static constexpr int kComponentCount = 6;
    static constexpr int kTextCount = 20;

    VnCombFactorTypeInfo() = default;
    ~VnCombFactorTypeInfo() = default;

    // Notes the names of an adjustment load case; any other load case changes nothing.
    void FillCombCaseNames(const Vn::LoadCase& loadCase);

    // The names of an adjustment slot 1 to 7; empty for any other slot.
    const CString& GetFirstName(int slot) const;
    const CString& GetSecondName(int slot) const;
    // The name of effect component 0 to 5; empty for any other.
    const CString& GetComponentName(int component) const;
    void SetComponentName(int component, const CString& name);

    std::array<CString, kTextCount> m_strTexts;
};

}  // namespace VnData
