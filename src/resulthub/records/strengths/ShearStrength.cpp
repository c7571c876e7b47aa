#include "resulthub/records/strengths/ShearStrength.h"

#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

namespace {

// What the query table shows for a value that has none.
constexpr double kShearStrengthNoValue = 1e30;
constexpr int kColumnCount = 11;
constexpr int kPassRow = 4;

}  // namespace

SectShearStrength::~SectShearStrength() = default;

void SectShearStrength::Fill(NodeSimpleEffect& effect) const {
    effect.Resize(kColumnCount, true);
    const bool sound = IsValid();
    const double values[kColumnCount] = {sound ? m_dUltimate : kShearStrengthNoValue,
                                         sound ? m_dShear : kShearStrengthNoValue,
                                         m_dMaxShearInCrack,
                                         m_dUpperLimit,
                                         m_dLowerLimit,
                                         m_dUpperLimit,
                                         m_dLowerLimit,
                                         m_dConcreteStirrup,
                                         m_dBar,
                                         m_dBentTendon,
                                         sound ? m_dSafety : kShearStrengthNoValue};
    for (int column = 0; column < kColumnCount; ++column) {
        effect.SetEffectData(column, values[column]);
        effect.SetData(kPassRow, column, 0.0);
    }
    if (m_bValid) {
        effect.SetData(kPassRow, 4, 1.0 - static_cast<double>(m_nLowerCheck));
        effect.SetData(kPassRow, 3, m_nUpperCheck);
        effect.SetData(kPassRow, 6, m_nUpperCheck);
        effect.SetData(kPassRow, 0, m_nResistCheck);
    } else {
        for (int column : {3, 6, 0, 4}) effect.SetData(kPassRow, column, -kShearStrengthNoValue);
    }
}

void ElementShearStrength::Fill(ElementSimpleEffect& effect) const {
    m_Left.Fill(effect.m_Left);
    m_Right.Fill(effect.m_Right);
}

void SectShearStrength::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, "SectShearStrength", true); }

void SectShearStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "SectShearStrength", false); }

void CheckSectShearStrength::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "CheckSectShearStrength", true);
}

void CheckSectShearStrength::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "CheckSectShearStrength", false); }

CheckPointShearStrengths::~CheckPointShearStrengths() = default;

void CheckPointShearStrengths::Write(CVnBlockFile* file) const {
    RefuseUnbuiltForm(file, "CheckPointShearStrengths", true);
}

void CheckPointShearStrengths::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, "CheckPointShearStrengths", false); }

}  // namespace VnData
