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

#include "platform/afx/CString.h"
#include "resulthub/stress/VnPointElasticStress.h"

class CVNM_SynModel;

namespace VnData {

class Stress;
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
    // A full stress holding the maximum (odd selector) or minimum of
    // component (selector + 1) / 2 alone; σy and τyz are never stored and
    // answer true with zeros, any other component that is not stored false.
    bool GetCombStress(int selector, Stress& out) const;
    // The prestress level λ = σp / −s of the point at the element end: σp
    // is the σx of the primary prestress effect in the last construction
    // stage, plus that of the operation stage unless it is positive; s is
    // the combined σx of the selector, less σp when subtract is set. 0 for a
    // selector below 1, for a model without its post-processor and when s
    // is zero.
    double GetPrestressLevel(const CVNM_SynModel* model, int selector, int element, bool left, int subSection,
                             const CString& point, bool subtract) const;

    // (maximum, minimum) by component number.
    std::map<unsigned char, std::pair<double, double>> m_mapExtreme;
    // Empty, or the stage of the maximum and of the minimum.
    std::vector<int> m_vecStage;
    // Owned; null when the combination kept no adjustment factors.
    std::unique_ptr<VnAdjustCombFactor> m_pAdjustFactor;
};

}  // namespace VnData
