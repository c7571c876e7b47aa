#pragma once
// The reinforcement ratio checks: one section's six ratios (fractions) with
// their minimums (percentages; -1 where a ratio or minimum does not
// apply), both ends of an element, all elements of a stage per envelope
// selector 1 to 12 (map i for selector i + 1), the block of the operation
// stage per combination name, and the ratio check of a prestressed section.
// The block's stored form belongs to the serviceability checks and is not
// built yet: writing or reading it fails the block.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/Force.h"

namespace VnData {

struct SteelRateCheck {
    Force m_Force;
    double m_dTotalRate = -1.0;
    double m_dTopRate = -1.0;
    double m_dBottomRate = -1.0;
    double m_dTensionRate = -1.0;
    double m_dLeftRate = -1.0;
    double m_dRightRate = -1.0;
    double m_dReserved1 = 0.0;
    double m_dReserved2 = 0.0;
    int m_nReserved = 1;
    int m_nForceKindXOZ = 0;
    int m_nForceKindXOY = 0;
    double m_dMinTotalRate = -1.0;
    double m_dMinTopRate = -1.0;
    double m_dMinBottomRate = -1.0;
    double m_dMinLeftRate = -1.0;
    double m_dMinRightRate = -1.0;
    double m_dMinTensionRate = -1.0;
    int m_nComponentType = 1;  // 1 to 4
    double m_dModulusRatio = 0.0;
    double m_dSafety = 1.0;
    int m_nEngineOption = 0;
    int m_nCodeID = 0;
};

struct ElementSteelRate {
    SteelRateCheck m_Left;
    SteelRateCheck m_Right;
    // 0: "数据无效".
    int m_bValid = 0;
};

struct StructSteelRate {
    std::array<std::map<unsigned, ElementSteelRate>, 12> m_mapElement;
};

class OperaStageSteelRate : public DataBlock {
public:
    static CVnDataBlock* createOperaStageSteelRate() { return new OperaStageSteelRate; }

    void GetDataType(CString& type) const override { type = "OperaStageSteelRate"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    // The block has no report of its own.
    void Print() const override {}

    // The element's ratios under the combination and the envelope selector
    // 1 to 11; false when absent or for a selector outside that range.
    bool Find(const CString& comb, int selector, unsigned element, ElementSteelRate& out) const;

    std::map<CString, StructSteelRate> m_mapComb;
};

// The ratio check of a prestressed section at its top (1) and bottom (2):
// the ratio, the normal stress (Pa, compression positive), the pass flag,
// and the concrete's compressive (1) and tensile (2) strength (Pa).
struct PcSteelRate {
    // Both pass flags from the stresses, ratios and strengths.
    void UpdateCheck();
    // A compressed side passes below 0.7 of the compressive strength; a
    // tensioned side fails above 1.15 of the tensile strength and otherwise
    // needs a ratio of 0.002, rising linearly to 0.004 from 0.7 to 1.15 of
    // the tensile strength.
    bool UpdateCheck(double stress, double ratio) const;

    double m_dRate1 = 0.0;
    double m_dRate2 = 0.0;
    double m_dStress1 = 0.0;
    double m_dStress2 = 0.0;
    bool m_bOK1 = false;
    bool m_bOK2 = false;
    double m_dStrength1 = 0.0;
    double m_dStrength2 = 0.0;
};

}  // namespace VnData
