#pragma once
// The three assist stresses (warping, self and torsion) as the stress
// calculation carries them: of one stress point, of the points of both ends
// of one element, and of every element for one load case with the three
// blocks in which they are stored.
#include <map>
#include <memory>
#include <vector>

#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"

class CVnResultFile;

namespace Vn {
struct LoadCase;
}

namespace VnData {

struct VnPointAssistStressAll {
    void SetPointID(int id) { m_nPointID = id; }
    // A main point, or a self or torsion stress that is not zero.
    bool IsValid() const;
    // Part by part; the main-point flag stays.
    VnPointAssistStressAll& operator+=(const VnPointAssistStressAll& other);
    // Every stress scales.
    VnPointAssistStressAll& operator*=(double factor);
    // A right end (left false) takes the left end's sign rule: the warping
    // normal stress, the self-stress and both torsion stresses change sign;
    // the warping shears keep theirs.
    void UpdateSide(bool left);

    VnPointWrapStress m_Wrap;
    VnPointSelfStress m_Self;
    VnPointTorsionStress m_Torsion;
    int m_nPointID = 0;
};

struct VnElementAssistStressAll {
    // A valid point replaces the end's point of its id; any other changes
    // nothing.
    void AddPoint(const VnPointAssistStressAll& point, bool left);
    // A copy of the end's point when held, out unchanged otherwise; always
    // true.
    bool Find(bool left, unsigned pointId, VnPointAssistStressAll& out) const;
    // Whether either end holds a point.
    bool HasPoint() const { return !m_mapLeft.empty() || !m_mapRight.empty(); }
    // The ends' valid warping stresses, replacing what out held at its
    // ends; true when either end of out then holds a point.
    bool GetWrapStress(VnElementWrapStress& out) const;
    // The ends' valid self-stresses into out; the same answer.
    bool GetSelfStress(VnElementSelfStress& out) const;
    // The impact factors and the ends' valid torsion stresses into out; the
    // same answer.
    bool GetTorsionStress(VnElementTorsionStress& out) const;

    std::map<int, VnPointAssistStressAll> m_mapLeft;
    std::map<int, VnPointAssistStressAll> m_mapRight;
    // Empty, or the factor of the left end, then of the right end.
    std::vector<double> m_vecImpactFactor;
};

class StructAssistStressAll {
public:
    StructAssistStressAll();
    StructAssistStressAll(const StructAssistStressAll&) = delete;
    StructAssistStressAll& operator=(const StructAssistStressAll&) = delete;
    ~StructAssistStressAll();

    // An element with points adds its warping stresses to the warping block
    // (unless held) and hands itself to the self and the torsion block.
    void AddPointStress(int element, const VnElementAssistStressAll& stresses);
    // Block by block.
    void Add(const StructAssistStressAll& other);
    // Writes each block that holds an element at its path for the load case:
    // warping, self, torsion. False when the store refused one.
    bool Save(const Vn::LoadCase& loadCase, CVnResultFile* file) const;

    const VnStructWrapStress& GetWrapStress() const { return *m_pWrap; }
    const VnStructSelfStress& GetSelfStress() const { return *m_pSelf; }
    const VnStructTorsionStress& GetTorsionStress() const { return *m_pTorsion; }

private:
    std::unique_ptr<VnStructWrapStress> m_pWrap;
    std::unique_ptr<VnStructSelfStress> m_pSelf;
    std::unique_ptr<VnStructTorsionStress> m_pTorsion;
};

}  // namespace VnData
