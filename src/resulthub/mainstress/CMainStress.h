#pragma once
// The principal stresses of one stress point over a combination: the
// smallest minor and the largest major principal stress, and for each of
// the five quantities (0 σx, 1 σz, 2 τzx, 3 the major and 4 the minor
// principal stress) at its maximum and at its minimum the five quantities
// of the combination state that gives it.
//
// Stored form: the principal tensile, the principal compressive stress and
// the direction angle (doubles), then the ten sets in storage order, each a
// 64-bit count and that many doubles.
#include <array>
#include <vector>

class CVnBlockFile;

namespace VnData {

class NodeSimpleEffect;

class CMainStress {
public:
    // The quantities of a state, in this order.
    enum Quantity { kSigmaX = 0, kSigmaZ, kTau, kMajor, kMinor, kQuantityCount };

    // Copies the five values into the set of the quantity's extreme; values
    // of another count, or a quantity outside 0 to 4, change nothing. The
    // major's maximum set gives the principal compressive stress, the
    // minor's minimum set the principal tensile stress.
    void SetData(bool maximum, int quantity, const std::vector<double>& values);
    // The set of the quantity's extreme; null for a quantity outside 0 to 4.
    std::vector<double>* GetData(bool maximum, int quantity);
    const std::vector<double>* GetData(bool maximum, int quantity) const;
    // σx and τzx of the state of the minor's (tensile) or the major's
    // extreme; both 0 unless that set holds five values.
    void GetCorrespondingStress(bool maximum, bool tensile, double& normal, double& shear) const;
    // Seven values: the principal compressive and tensile stress, the
    // angle, σx of the compressive and of the tensile state, τzx of the
    // compressive and of the tensile state.
    void Fill(NodeSimpleEffect& effect) const;
    // Becomes the record of the list with the largest principal compressive
    // (compressive set) or the smallest principal tensile stress, the first
    // of equal ones; false for an empty list.
    bool FromEnvelop(const std::vector<CMainStress>& list, bool compressive);

    void Write(CVnBlockFile* file) const;
    // False, the block failed, for a damaged block.
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const CMainStress&, const CMainStress&) = default;

    double m_dTensile = 0.0;
    double m_dCompressive = 0.0;
    // Kept and printed; no calculation gives it.
    double m_dAngle = 0.0;
    // Quantity q's maximum at 2q, its minimum at 2q + 1.
    std::array<std::vector<double>, 2 * kQuantityCount> m_vecComponent;
};

// The position of the record among the list with the largest principal
// compressive (compressive set) or the smallest principal tensile stress,
// the first of equal ones; -1 for an empty list.
int PickMainStressIndex(const std::vector<const CMainStress*>& list, bool compressive);

}  // namespace VnData
