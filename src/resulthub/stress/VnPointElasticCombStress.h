#pragma once
// The combined elastic stress of one stress point for one load combination:
// the maximum and minimum of σx, σz and τzx by component number (1 σx,
// 3 σz, 6 τzx), and the stages of the maximum and the minimum when a stage
// envelope set them, and the factors with which the adjustment load cases
// entered the combination, when the combination kept them. Its stored form
// belongs to the stress calculation and is not built yet: writing or
// reading it fails the block.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "resulthub/stress/VnPointElasticStress.h"

namespace VnData {

class VnAdjustCombFactor;

class VnPointElasticCombStress : public VnPointElasticStress {
public:
    VnPointElasticCombStress();
    // Through Copy: the name and the stage ids are not copied; the factor
    // record is.
    VnPointElasticCombStress(const VnPointElasticCombStress& other);
    VnPointElasticCombStress& operator=(const VnPointElasticCombStress& other);
    ~VnPointElasticCombStress() override;

    void Write(CVnBlockFile* file) const override;
    bool Read(CVnBlockFile* file) override;
    // The extremes and the factor record of another combined record;
    // anything else changes nothing.
    void Copy(const VnPointElasticStress& other) override;
    bool IsSingleStress() const override { return false; }
    // The report text of combined stresses belongs to the stress
    // calculation's reports, which are not built yet: it prints nothing.
    void Print() const override {}
    // The maximum and minimum σx into one side; false without a σx pair.
    bool ExtractTendonStress(bool left, ElementTendonStress& stress) const override;
    // The stored (maximum, minimum) of σx; false when absent.
    bool GetMaxAndMinSigmaX(double& max, double& min) const;

    // (maximum, minimum) by component number.
    std::map<unsigned char, std::pair<double, double>> m_mapExtreme;
    // Empty, or the stage of the maximum and of the minimum.
    std::vector<int> m_vecStage;
    // Owned; null when the combination kept no adjustment factors.
    std::unique_ptr<VnAdjustCombFactor> m_pAdjustFactor;
};

}  // namespace VnData
