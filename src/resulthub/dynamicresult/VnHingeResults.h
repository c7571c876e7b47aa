#pragma once
// The time history of the plastic-hinge elements of a nonlinear time-history
// analysis: for every hinge element and each of its two end sections one
// record per time tick, of forces or of displacements as the block's kind
// says. The solver's side fills it tick by tick; the reader's hinge queries
// read it.
//
// Stored form: the kind (int), unsigned 64-bit element count, then per
// element in ascending id the id (int), the left records and the right
// records, each list an unsigned 64-bit count followed by its records; a
// record is its mode (int), then its 144 values in mode 1, else its first 12.
#include <array>
#include <map>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"

namespace VnData {

// One tick of one end section. Mode 0 holds one state in values 1 to 6
// (7 to 12 are carried along); mode 1 one row per extreme selector 1 to 12,
// the force rows in values 1 to 72 and the displacement rows in 73 to 144.
class VnHingeTickResult {
public:
    void SetSameForce(const Force& force);
    void SetSameDisplace(const Displace& displace);
    // Row k (1 to 12); for k above 1 the record turns to mode 1.
    void SetForce(int k, const Force& force);
    void SetDisplace(int k, const Displace& displace);
    // Row k in mode 1, the one state in mode 0.
    void GetForce(int k, Force& out) const;
    void GetDisplace(int k, Displace& out) const;
    // Turns the record to mode 1 and takes, per selector row of either kind,
    // the other's row where its governing component is more extreme.
    void Merge(const VnHingeTickResult& other);
    // One line per selector row in mode 1, else one line of the state.
    void Print(bool forces, int tick) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::array<double, 144> m_dValue{};
    int m_nMode = 0;
};

// Both end sections of one hinge element, tick 1 first.
class VnHingeResult {
public:
    // Both lists get n records, new ones zero.
    void SetTotalTimeTick(int n);
    // False for a tick outside 1 to the list length.
    bool GetForce(bool left, int tick, Force& out) const;
    bool GetDisplace(bool left, int tick, Displace& out) const;
    // One value per tick.
    void GetDisplace(bool left, std::vector<Displace>& out) const;
    // The axial force of the tick, and the largest over the ticks; 0 when
    // the tick or the history is absent.
    double GetTickN(int tick, bool left) const;
    double GetMaxN(bool left) const;
    // Merges each tick with the other's at the same position; the other's
    // extra ticks are left out.
    void Merge(const VnHingeResult& other);
    void Print(bool forces) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::vector<VnHingeTickResult> m_vecLeft;
    std::vector<VnHingeTickResult> m_vecRight;
};

class VnHingeResults : public DataBlock {
public:
    static CVnDataBlock* createVnHingeResults() { return new VnHingeResults; }

    void GetDataType(CString& type) const override { type = "VnHingeResults"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    bool IsDataValid() const override { return !m_mapElement.empty(); }
    void Print() const override;

    // One tick of every element: the first call fixes the elements and the
    // number of ticks; later calls ignore the elements it did not bring.
    void AddForce(int tick, const std::map<int, ForcePair>& forces, int totalTicks);
    void AddDisplace(int tick, const std::map<int, DispPair>& displaces, int totalTicks);

    // False for an element the block lacks or a tick outside its history.
    bool GetForce(unsigned element, bool left, int tick, Force& out) const;
    bool GetDisplace(unsigned element, bool left, int tick, Displace& out) const;
    bool GetElementDisplace(int element, bool left, std::vector<Displace>& out) const;
    // The axial force at the tick and the largest over the ticks, which
    // the time-history hinge checks take their N from; 0 when the element
    // or the tick is absent.
    double GetMaxN(unsigned element, bool left) const;
    double GetTickN(int tick, unsigned element, bool left) const;
    // An empty block copies the other's elements; otherwise the elements
    // both hold are merged and the other's further elements left out.
    void Merge(const VnHingeResults& other);

    // 1 forces, any other value displacements.
    int m_nKind = 1;
    std::map<int, VnHingeResult> m_mapElement;

private:
    template <class Pair, class Setter>
    void AddTick(int tick, const std::map<int, Pair>& pairs, int totalTicks, Setter set);
    const VnHingeResult* Find(int element) const;
};

}  // namespace VnData
