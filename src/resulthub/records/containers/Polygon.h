#pragma once
// One face of a convex hull: its vertex ids in order along its boundary.
// Its stored form and report belong to the exhaustive method and are not
// built yet: writing or reading it fails the block.
#include <vector>

class CVnBlockFile;

namespace VnData {

class Polygon {
public:
    virtual void Print() const {}
    virtual void Write(CVnBlockFile* file) const;
    virtual void Read(CVnBlockFile* file);

    friend bool operator==(const Polygon&, const Polygon&) = default;

    std::vector<int> m_vecVertex;
};

}  // namespace VnData
