#pragma once
// One extreme of a live-load effect: the six components at the moment one of
// them is extreme (the governing one and its concurrent others), the number
// of the load that produced it and, while counting is on, the successive
// contributions summed into each component.
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class CVnBlockFile;

namespace VnData {

class DPair {
public:
    using CountLists = std::array<std::vector<double>, 6>;

    DPair() = default;
    // A copy has copies of the contribution lists.
    DPair(const DPair& other);
    // Values and load number; the lists are replaced by copies of the
    // other's when it holds lists, and kept when it holds none.
    DPair& operator=(const DPair& other);
    DPair(DPair&&) noexcept = default;
    // As the copy: a pair without lists leaves this pair's lists alone.
    DPair& operator=(DPair&& other) noexcept;

    // Adds the other's values; while counting, each of them is also appended
    // to the list of its component.
    DPair& operator+=(const DPair& other);

    // Starts counting: six lists, each holding the current value.
    void InitCount();
    // Stops counting: the lists are released.
    void ClearCount();
    bool IsCounting() const { return m_pCount != nullptr; }
    // The contributions of a component while counting, else null (also for a
    // component outside 0 to 5).
    const std::vector<double>* GetCount(int component) const;

    // Reduces the values by the number of contributions that governed them,
    // with the factor of each count (a count without a factor takes the
    // factor of the largest count; no factors at all is 1). The governing
    // component decides; every component follows. Nothing happens without
    // lists or for a component outside 0 to 5. The lists and the load number
    // stay as they were.
    void Discount(const std::map<int, double>& factors, int governing);

    // The lanes that a discount keeps, by their places in the contribution
    // list (all of them when empty), and the factor on their sum.
    struct LaneChoice {
        double factor = 1.0;
        std::vector<std::size_t> lanes;
        // The kept contributions of a list in the same lane order, summed
        // and reduced; a lane beyond the list counts as 0.
        double Apply(const std::vector<double>& contributions) const;
    };
    // The choice that Discount makes from the governing component's
    // contributions, so that effects concurrent with the extreme follow it.
    static LaneChoice ChooseLanes(const std::map<int, double>& factors, const std::vector<double>& governing);

    // True when all six values are near zero within the tolerance.
    bool IsNearZero(double tolerance) const;

    // Six doubles as one array, then the load number as an unsigned char;
    // the lists are not stored.
    void Write(CVnBlockFile* file) const;
    // All or nothing; a pair read holds no lists.
    bool Read(CVnBlockFile* file);
    // Seven report lines: <x> to <Z> with the values, then <荷载序号>. The
    // flag has no effect.
    void Print(bool flag = false) const;

    double m_dValue[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    unsigned char m_nLoadNumber = 0;

private:
    void SetAll(const std::array<double, 6>& values);

    std::unique_ptr<CountLists> m_pCount;
};

// The live-load extremes at the two ends of an element with its end nodes
// (0 when absent).
class DPairs {
public:
    // Adds the other's left pair to the left and its right pair to the
    // right; the node ids stay.
    DPairs& operator+=(const DPairs& other);

    // Left node id (u32), left pair, right node id (u32), right pair.
    void Write(CVnBlockFile* file) const;
    // All or nothing.
    bool Read(CVnBlockFile* file);
    // Each end whose node id is not 0, the left one first.
    void Print() const;

    DPair m_Left;
    DPair m_Right;
    unsigned m_nLeftNode = 0;
    unsigned m_nRightNode = 0;
};

}  // namespace VnData
