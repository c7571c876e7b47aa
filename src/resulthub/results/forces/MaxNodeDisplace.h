#pragma once
// The extremes of the six displacements of one element end over all stages,
// each with the stage in which it occurred (-1 while no value has been
// combined). Components: 0 Dx, 1 Dy, 2 Dz, 3 Rx, 4 Ry, 5 Rz.
//
// Stored form: the six maximum stages and the six minimum stages (int
// arrays), then the maxima and the minima (six doubles each).
#include <array>

#include "resulthub/results/forces/Displace.h"

class CVnBlockFile;

namespace VnData {

class MaxNodeDisplace {
public:
    // A greater value replaces a maximum, a smaller one a minimum; an equal
    // value keeps the earlier stage.
    void Combine(int stage, const Displace& displace);

    void Write(CVnBlockFile* file) const;
    // False, the record unchanged, when the block does not hold a whole record.
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::array<int, 6> m_nMaxStage{-1, -1, -1, -1, -1, -1};
    Displace m_Max;
    std::array<int, 6> m_nMinStage{-1, -1, -1, -1, -1, -1};
    Displace m_Min;
};

}  // namespace VnData
