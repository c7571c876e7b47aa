#pragma once
// Two doubles, as the result records keep ranges and coordinate pairs.
class CVnBlockFile;

namespace VnData {

class pair {
public:
    pair() = default;
    pair(double a, double b) : first(a), second(b) {}

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const pair&, const pair&) = default;

    double first = 0.0;
    double second = 0.0;
};

}  // namespace VnData
