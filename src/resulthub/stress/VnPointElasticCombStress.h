#pragma once
// The combined elastic stress of one stress point for one load combination:
// the maximum and minimum of σx, σz and τzx by component number (1 σx,
// 3 σz, 6 τzx); per component, at its maximum and at its minimum, the
// stresses of the load types that make up that extreme; the stages of the
// maximum and the minimum when a stage envelope set them; and the factors
// with which the adjustment load cases entered the combination, when the
// combination kept them.
//
// Stored form: the extremes (unsigned 64-bit count, then per component its
// number as unsigned 8-bit, the maximum and the minimum as doubles); the
// two detail maps, maxima first (count, then per component its number and
// the load types' stresses); the stage ids (count, then 32-bit ints); an
// unsigned 8-bit 1 followed by the factors, or 0 without them.
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/stress/ClassifiedStress.h"
#include "resulthub/stress/VnPointElasticStress.h"

class CVNM_SynModel;

namespace VnData {

class NodeEffect;
class NodeSimpleEffect;
class Stress;
class VnAdjustCombFactor;
class VnPointElasticStressWithID;
class VnPointEnvelopStress;

class VnPointElasticCombStress : public VnPointElasticStress {
public:
    VnPointElasticCombStress();
    // Through Copy: the name and the stage ids are not copied; the factor
    // record is.
    VnPointElasticCombStress(const VnPointElasticCombStress& other);
    VnPointElasticCombStress& operator=(const VnPointElasticCombStress& other);
    ~VnPointElasticCombStress() override;

    void Write(CVnBlockFile* file) const override;
    // All or nothing: a block that does not hold a whole record, or whose
    // counts are larger than its bytes can hold, fails and changes nothing.
    // Otherwise the extremes are replaced, the details stored under their
    // components, the stage ids replaced and the factors replaced when
    // stored.
    bool Read(CVnBlockFile* file) override;
    // The extremes, the details and the factor record of another combined
    // record; anything else changes nothing.
    void Copy(const VnPointElasticStress& other) override;
    bool IsSingleStress() const override { return false; }
    // One line per extreme, then the factors when held.
    void Print() const override;
    // The maximum and minimum σx into one side; false without a σx pair.
    bool ExtractTendonStress(bool left, ElementTendonStress& stress) const override;
    // The stored (maximum, minimum) of σx; false when absent.
    virtual bool GetMaxAndMinSigmaX(double& max, double& min) const;

    // Stores the selector's component of the stress as the maximum (odd
    // selector) or minimum of that component, for σx, σz and τzx only. An
    // extreme set where both extremes then lie within the tolerance of zero
    // removes the component.
    void SetCombStress(int selector, const Stress& stress, double tolerance);
    // A full stress holding the maximum (odd selector) or minimum of
    // component (selector + 1) / 2 alone; σy and τyz are never stored and
    // answer true with zeros, any other component that is not stored false.
    bool GetCombStress(int selector, Stress& out) const;
    // The extremes of a combined node effect: the state where component i is
    // at its maximum and at its minimum gives that extreme, for σx alone or
    // for the six components.
    void From(const NodeEffect& effect, bool full);
    // The same states as the stresses of one load type in the details.
    void FromDetailType(const NodeEffect& effect, const CString& loadType, bool full);
    // A copy of the load types' stresses at the component's maximum or
    // minimum, for σx, σz and τzx only.
    void SetDetailCombStress(int component, bool max, const ClassifiedStress& stresses);
    // The load types' stresses at the extreme; null when absent and for
    // σy, σz and τyz.
    const ClassifiedStress* GetDetailCombStress(int component, bool max) const;
    // The same, created empty when absent.
    ClassifiedStress* AnyGetDetailCombStress(int component, bool max);
    // The stress of one load type at the selector's extreme; false when
    // either is not held.
    bool GetDetailStress(int selector, const CString& loadType, Stress& out) const;
    // The selector's extreme (1 to 12) as eight values of a node's simple
    // effect, with stage 0 and the selector; false for other selectors.
    bool GetMaxMinEffect(int selector, NodeSimpleEffect& effect) const;
    // One envelope value as the σx maximum or minimum, with its stage and the
    // envelope's name.
    void SetStageEnvelopStress(bool max, const CString& name, const VnPointEnvelopStress& envelope);
    // Becomes a copy of the combined record among the list with the largest
    // (odd selector) or smallest stress of the selector's component, the
    // first of equal ones; entries without a combined record (points not
    // combined) take no part, so that a point without stress never governs.
    // id is the chosen entry's id. False, unchanged, for a list without a
    // combined record or a selector outside 1 to 12.
    bool FromSpecifiedEnvelop(const std::vector<VnPointElasticStressWithID>& list, int selector, int& id);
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
    // [0] at the maxima, [1] at the minima, by component number.
    std::array<std::map<unsigned char, ClassifiedStress>, 2> m_mapDetail;
    // Empty, or the stage of the maximum and of the minimum.
    std::vector<int> m_vecStage;
    // Owned; null when the combination kept no adjustment factors.
    std::unique_ptr<VnAdjustCombFactor> m_pAdjustFactor;
};

}  // namespace VnData
