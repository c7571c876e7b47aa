#pragma once
// The combined elastic stress of one stress point for one load combination:
// the maximum and minimum of σx, σz and τzx by component number (1 σx,
// 3 σz, 6 τzx), and the stages of the maximum and the minimum when a stage
// envelope set them. Its stored form belongs to the stress calculation and
// is not built yet: writing or reading it fails the block.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/stress/VnPointElasticStress.h"

class CVNM_SynModel;

namespace VnData {

class VnPointElasticCombStress : public VnPointElasticStress {
public:
    VnPointElasticCombStress() = default;
    // Through Copy: the name and the stage ids are not copied.
    VnPointElasticCombStress(const VnPointElasticCombStress& other);
    VnPointElasticCombStress& operator=(const VnPointElasticCombStress& other);
    ~VnPointElasticCombStress() override;

    void Write(CVnBlockFile* file) const override;
    bool Read(CVnBlockFile* file) override;
    // The extremes of another combined record; anything else changes nothing.
    void Copy(const VnPointElasticStress& other) override;
    bool IsSingleStress() const override { return false; }
    // The report text of combined stresses belongs to the stress
    // calculation's reports, which are not built yet: it prints nothing.
    void Print() const override {}
    // The maximum and minimum σx into one side; false without a σx pair.
    bool ExtractTendonStress(bool left, ElementTendonStress& stress) const override;
    // The stored (maximum, minimum) of σx; false when absent.
    bool GetMaxAndMinSigmaX(double& max, double& min) const;
    // The prestress level of the point: the primary prestress stress σp of
    // the last construction stage plus that of the operation stage (only
    // when not positive) over the combined σx of the extreme index, less σp
    // when subtract is set. 0 for an index below 1, without the model's
    // post-processor or for a zero denominator.
    double GetPrestressLevel(const CVNM_SynModel* model, int index, int element, bool left, int subSection,
                             const CString& point, bool subtract) const;

    // (maximum, minimum) by component number.
    std::map<unsigned char, std::pair<double, double>> m_mapExtreme;
    // Empty, or the stage of the maximum and of the minimum.
    std::vector<int> m_vecStage;
};

}  // namespace VnData
