#pragma once
// One local displacement value at an element end. Records sort by the
// magnitude of their value, so a sorted list ends with the largest one.
namespace VnData {

class MaxAbsLocalDisplace {
public:
    bool operator<(const MaxAbsLocalDisplace& other) const;

    int m_nElement = 0;
    // True for the element's left (start) end.
    bool m_bLeft = true;
    double m_dValue = 0.0;
};

}  // namespace VnData
