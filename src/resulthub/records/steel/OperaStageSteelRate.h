#pragma once
// The reinforcement ratio checks: one section's six ratios (fractions) with
// their minimums (percentages; -1 where a ratio or minimum does not
// apply), both ends of an element, all elements of a stage per envelope
// selector 1 to 12 (map i for selector i + 1), the block of the operation
// stage per combination name, and the ratio check of a prestressed section.
// Writing keeps neither the calculation plane nor the code kind: they only
// steer the section checker.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/Force.h"

class CVnBlockFile;
class CVnResultFile;
class CVnResultHub;

namespace VnData {

class ElementSimpleEffect;
class NodeSimpleEffect;

struct SteelRateCheck {
    // Seven columns: the six ratios (whole, top, bottom, left, right,
    // tension zone) against their minimums as fractions, and the XOZ force
    // state.
    void Fill(NodeSimpleEffect& effect) const;
    void Print() const;
    // A ratio that was not computed has no minimum either.
    void UpdateMin();
    // 'A' 2, 'B' 3, 'F' 4, any other kind 1.
    void SetCompType(char kind);
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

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
    void Fill(ElementSimpleEffect& effect) const;
    void Print() const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    SteelRateCheck m_Left;
    SteelRateCheck m_Right;
    // 0: "数据无效".
    int m_bValid = 0;
};

struct StructSteelRate {
    // Every concerned element of the stage model under the combination,
    // for the extremes of N, My and Mz; false without model, code settings
    // or any result.
    bool CalcSteelRate(int stageKind, int stageNumber, CVnResultHub* hub, const CString& comb);
    // The element's record under the envelope selector 1 to 12.
    bool Find(int selector, unsigned element, ElementSteelRate& out) const;
    // The elements of map slot, in id order; nothing for a slot outside
    // 0 to 11.
    void Print(int slot) const;
    // One element of a slot, under its id.
    static void PrintElement(unsigned id, const ElementSteelRate& element);
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::array<std::map<unsigned, ElementSteelRate>, 12> m_mapElement;
};

class OperaStageSteelRate : public DataBlock {
public:
    static CVnDataBlock* createOperaStageSteelRate() { return new OperaStageSteelRate; }

    // Computes the stage's block and saves it when some combination has
    // results.
    static void CalcSteelRateAll(CVnResultHub* hub, int stageKind, int stageNumber);
    // Every combination of the stage kind; a combination without results
    // is left out. True when some combination is left.
    bool CalcSteelRate(CVnResultHub* hub, int stageKind, int stageNumber);
    void Save(CVnResultFile* file, int stageKind, int stageNumber) const;

    void GetDataType(CString& type) const override { type = "OperaStageSteelRate"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    // Each combination with the elements of its non-empty slots.
    void Print() const override;
    // A step per element of each slot, between their tags.
    void PrintSteps(std::vector<PrintStep>& steps) const override;

    // The element's ratios under the combination and the envelope selector
    // 1 to 12; false when absent or for a selector outside that range.
    bool Find(const CString& comb, int selector, unsigned element, ElementSteelRate& out) const;

    std::map<CString, StructSteelRate> m_mapComb;
};

// The ratio check of a prestressed section at its top (1) and bottom (2):
// the ratio, the normal stress (Pa, compression positive), the pass flag,
// and the concrete's compressive (1) and tensile (2) strength (Pa).
struct PcSteelRate {
    // Four columns: the top and bottom ratios against the ratio their
    // stress requires, then the two stresses against their limits.
    void Fill(NodeSimpleEffect& effect) const;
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
