#pragma once
// The basic result of one element in one stage and load case: its end
// forces and end displacements, the forces of its sub-sections and the
// layer shear loads (longitudinal shear per unit length) of each
// sub-section at both ends.
//
// Stored form: three ints (the id, then two values the solver sets and the
// post-processor only carries), the four groups of six doubles, the
// sub-section forces (unsigned 64-bit count, then each), then the left-end
// and the right-end shear loads (each an int count, then int key and
// double per entry in ascending key).
#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "resulthub/results/forces/SectionForce.h"

class CVnBlockFile;

namespace VnData {

class DispPair;
class ForcePair;

class EleRst {
public:
    void GetForce(ForcePair& out) const;
    void SetForce(const ForcePair& pair);
    void GetDisplace(DispPair& out) const;
    void SetDisplace(const DispPair& pair);
    // Sub-section force i counted from 0; false, out unchanged, outside the list.
    bool GetLayerForce(int index, SectionForce& out) const;
    // The layer shears at both ends of sub-section number s counted from 1;
    // false outside the list or when that sub-section holds no force.
    bool GetElementLayerShear(int subSection, double& left, double& right) const;

    // Every force and displacement becomes its magnitude.
    void Abs();
    // Equal ids: the sums of the 24 values with this result's ints and no
    // sub-section forces or loads. Different ids: a whole copy of this
    // result, or of the other when this one's id is 0.
    EleRst operator+(const EleRst& other) const;
    // This result's ints and the differences of the 24 values.
    EleRst operator-(const EleRst& other) const;
    // The 24 values only.
    EleRst& operator+=(const EleRst& other);
    EleRst& operator-=(const EleRst& other);

    void Write(CVnBlockFile* file) const;
    // False, the result unchanged, when the block does not hold a whole
    // result; a count the block cannot hold fails before anything is sized.
    bool Read(CVnBlockFile* file);
    // Read without a copy into a default result that the caller drops when
    // the read fails (it is then partly read): a block of many results
    // reads them this way.
    bool ReadFresh(CVnBlockFile* file);
    // Most results of a block hold no sub-section forces or shear loads:
    // stored, they are these many bytes, which a block of many results
    // takes straight from its payload.
    static constexpr std::size_t kPlainBytes = 3 * sizeof(int) + 24 * sizeof(double) + sizeof(unsigned long long) +
                                               2 * sizeof(int);
    // Whether the kPlainBytes at stored are such a result.
    static bool IsPlain(const unsigned char* stored);

    EleRst() = default;
    // Such a result made from its stored bytes, its lists empty: each value
    // is written once, where filling a default result wrote zeros first.
    explicit EleRst(const unsigned char* plainStored);
    // The force (forces true) or displacement report; with forces, the
    // sub-section forces against their shear loads.
    void Print(bool forces) const;

    friend bool operator==(const EleRst&, const EleRst&) = default;

    int m_nID = 0;
    int m_nSolverInfo1 = 0;
    int m_nSolverInfo2 = 0;
    double m_dForceLeft[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dForceRight[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dDispLeft[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dDispRight[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::vector<SectionForce> m_vecSubForces;
    // [0] the left end, [1] the right end, by sub-section number.
    std::array<std::map<int, double>, 2> m_mapShearLoad;

private:
    // The ints, the 24 values and the sub-section count, in stored order.
    bool ReadFixedPart(CVnBlockFile* file, unsigned long long& subForceCount);
    // The ints and the 24 values from their stored bytes (little-endian).
    void TakeFixedPart(const unsigned char* bytes);
    // The ints and the 24 values, without sub-section forces or loads.
    EleRst ValuesOnly() const;
    // The four groups of six values in stored order.
    std::array<double*, 4> Groups() { return {m_dForceLeft, m_dForceRight, m_dDispLeft, m_dDispRight}; }
    std::array<const double*, 4> Groups() const { return {m_dForceLeft, m_dForceRight, m_dDispLeft, m_dDispRight}; }
    // Every value takes the operation's result with the other's value.
    template <class Operation>
    void Combine(const EleRst& other, Operation operation);
};

}  // namespace VnData
