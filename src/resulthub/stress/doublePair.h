#pragma once
// Two doubles, added member by member: the left and right end of an element,
// or a maximum and a minimum.
namespace VnData {

class doublePair {
public:
    doublePair() = default;
    doublePair(double a, double b) : first(a), second(b) {}

    doublePair& operator+=(const doublePair& other) {
        first += other.first;
        second += other.second;
        return *this;
    }

    friend bool operator==(const doublePair&, const doublePair&) = default;

    double first = 0.0;
    double second = 0.0;
};

}  // namespace VnData
