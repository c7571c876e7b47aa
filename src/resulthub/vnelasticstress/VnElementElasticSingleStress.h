#pragma once
// The elastic stresses of one element for one load case: the point stresses
// of both ends by stress-point id, the stresses of the tendons that cross it,
// the impact factors of its ends and the governing points by sub-section.
//
// Stored form: the left and the right points (slot count, then per slot 1
// and the record or 0), the envelope points (64-bit count, per sub-section
// its id byte and its pairs), the tendon stresses (64-bit count, per tendon
// in ascending id the id, the left and the right stress) and the impact
// factors (64-bit count and the values).
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"
#include "resulthub/stress/doublePair.h"

class CVnBlockFile;
class CString;
class CVnResultHub;
class CVnStressPointSection;
class CVNM_SynModel;
struct CheckedElement;

namespace Vn {
struct LoadCase;
}

namespace VnData {

class ElementTendonStress;
struct StressCalcOptions;
struct VnElementAssistStressAll;

class VnElementElasticSingleStress {
public:
    VnElementElasticSingleStress() = default;
    VnElementElasticSingleStress(const VnElementElasticSingleStress&) = default;
    VnElementElasticSingleStress& operator=(const VnElementElasticSingleStress&) = default;
    virtual ~VnElementElasticSingleStress();

    // Some point of either end holds a stress; tendons and factors do not
    // count.
    bool IsDataValid() const { return m_LeftPoints.IsValid() || m_RightPoints.IsValid(); }

    void Write(CVnBlockFile* file) const;
    // False, the block failed, for a damaged block.
    bool Read(CVnBlockFile* file);
    void Print(int element) const;

    // Sizes the point arrays to the element's stress-point sections of the
    // stage; a missing section leaves its array empty.
    void Init(const CVnResultHub* hub, unsigned element, int stage);
    // Both passes for both ends, this record taking the accumulated stresses
    // and increment the increments; true when this record holds a point.
    bool CalcElement_Single(CVNM_SynModel* model, CVnResultHub* hub, const CheckedElement& element,
                            const Vn::LoadCase& loadCase, bool excludeTendons,
                            VnElementElasticSingleStress* increment, VnElementAssistStressAll* incrementAssist,
                            VnElementAssistStressAll* accumulateAssist);
    // The increment of one side into options' increment record; true when
    // it stored a point. This record is not changed.
    bool CalcElement_SingleIncrement(const StressCalcOptions& options, bool left) const;
    // The previous stage's total plus the increment into this record; true
    // when a point was processed.
    bool CalcElement_SingleAccumulate(const StressCalcOptions& options, bool left);

    // Creates the entry (0, 0) when missing.
    void SetTendonSingleStress(int tendon, bool left, double value);
    // The governing pair of the sub-section and envelope index; null when
    // absent.
    const VnPointElasticStressPair* GetElementAllPoint(int selector, int subSection) const;
    // Points slot by slot where the arrays have one size (the other's slot
    // into an empty one as a copy), tendons, and envelope indices.
    void Add(const VnElementElasticSingleStress& other);
    // Tendons in both add; tendons only in the other are copied in.
    static void Add(std::unordered_map<int, doublePair>& tendons, const std::unordered_map<int, doublePair>& other);
    // The points (deep) and the tendons; factors and envelopes stay.
    void Copy(const VnElementElasticSingleStress& other);

    // The point record of the end; null when absent.
    const VnPointElasticSingleStress* Find(bool left, int pointId) const;
    // The tendon's stress at the end; 0 for a tendon the element lacks.
    double GetTendonSingleStress(int tendon, bool left) const;
    // The end's factor when both ends have one, else 1.
    double GetImpactFactor(bool left) const;
    // Among the main points of the sub-section (0 means 1) that hold a
    // stress, assist points left out: the largest (max) or smallest σx
    // (sigma) or |τzx|, as the record and the point index; (null, 0) when
    // none. A tie goes to the later point for the maximum, the earlier for
    // the minimum.
    std::pair<const VnPointElasticSingleStress*, int> FindMaxMin(int subSection, bool left, bool sigma, bool max,
                                                                  const CVnStressPointSection* section) const;

    // The stresses of the tendon named "{id}" (or "[id]") at both ends,
    // with the ends' impact factors when asked; true when either end
    // carries a stress.
    bool ExtractTendonStress(const CString& tendonName, bool withImpact, ElementTendonStress& out) const;

    // Slot = stress-point id of the end's section; an empty slot holds no
    // stress.
    VnResultArray<VnPointElasticSingleStress> m_LeftPoints;
    VnResultArray<VnPointElasticSingleStress> m_RightPoints;
    // Empty, or the factors of the left and the right end.
    std::vector<double> m_vecImpactFactor;
    // Tendon id to its stress at the left (first) and right (second) end.
    std::unordered_map<int, doublePair> m_mapTendonStress;
    // By sub-section id, then envelope index: not filled by a single case.
    std::map<unsigned char, VnPointElasticStressPairMap> m_mapEnvelope;
};

// The envelope points of an element record by sub-section, as both element
// records store and print them.
void PrintElementEnvelopes(const std::map<unsigned char, VnPointElasticStressPairMap>& envelopes);
void WriteElementEnvelopes(CVnBlockFile* file, const std::map<unsigned char, VnPointElasticStressPairMap>& envelopes);
// Replaces them; false, the block failed and nothing changed, when damaged.
bool ReadElementEnvelopes(CVnBlockFile* file, std::map<unsigned char, VnPointElasticStressPairMap>& envelopes);

}  // namespace VnData
