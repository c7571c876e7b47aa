#pragma once
// The combined elastic stresses of one element for one combination: the
// combined points of the left and of the right section by stress-point id
// from 1, and per sub-section and envelope index 1 to 12 the governing
// points of both sections. A copy owns copies of every point.
#include <map>

#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"

class CMechanicsResult;
class CVnCheckSection;

namespace VnData {

class ElementTendonStress;

class VnElementElasticCombStress {
public:
    // Envelope index → governing pair.
    using EnvelopePairs = std::map<unsigned char, VnPointElasticStressPair>;

    VnElementElasticCombStress() = default;
    VnElementElasticCombStress(const VnElementElasticCombStress&) = default;
    VnElementElasticCombStress& operator=(const VnElementElasticCombStress&) = default;
    virtual ~VnElementElasticCombStress();

    // Its stored form is not built yet: both fail the block.
    void Write(CVnBlockFile* file) const;
    void Read(CVnBlockFile* file);

    // The point of that end; null when absent.
    const VnPointElasticCombStress* Find(bool left, int pointId) const;
    // Among the end's points that the check section's stress points know as
    // concrete, masonry or structural steel on the asked side of the neutral
    // axis (upper), the record with the largest (odd selector) or smallest
    // combined stress of the selector's component; a tie goes to the higher
    // point id for a largest, the lower for a smallest. Null when none, or
    // for a selector outside 1 to 12. The sub-section does not narrow the
    // search.
    const VnPointElasticCombStress* FindEnvelop(bool upper, int selector, int subSection, bool left,
                                                const CVnCheckSection& section) const;
    // The governing points of the sub-section for the envelope index; null
    // when absent.
    const VnPointElasticStressPair* GetElementAllPoint(int selector, int subSection) const;

    // Each end's first combined point named as the tendon's point, in the
    // element's stress-point sections of the stage (the element id is the
    // output's), fills that end's tendon stresses; true only when both
    // ends did. The flag is not used.
    bool ExtractTendonStress(const CMechanicsResult& reader, const CString& pointName, bool flag, int stage,
                             ElementTendonStress& out) const;

    VnResultArray<VnPointElasticCombStress> m_LeftPoints;
    VnResultArray<VnPointElasticCombStress> m_RightPoints;
    // By sub-section id.
    std::map<unsigned char, EnvelopePairs> m_mapEnvelope;
};

}  // namespace VnData
