#pragma once
// The stress combination factors of one load: the factor of the normal
// stress (component 0) and of the shear stress (component 5).
namespace VnData {

class DPair;

class StressCombFactor {
public:
    StressCombFactor() = default;
    StressCombFactor(double first, double second) : m_dFirst(first), m_dSecond(second) {}
    // Values 0 and 5 of the pair.
    explicit StressCombFactor(const DPair& pair);

    // The first factor for component 0, the second for component 5, 0 for any other.
    double GetFactor(int component) const;

    friend bool operator==(const StressCombFactor&, const StressCombFactor&) = default;

    double m_dFirst = 0.0;
    double m_dSecond = 0.0;
};

}  // namespace VnData
