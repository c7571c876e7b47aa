#pragma once
// One face of a convex hull: its vertex ids in order along its boundary.
#include <vector>

class CString;
class CVnBlockFile;

namespace VnData {

class Polygon {
public:
    virtual ~Polygon() = default;
    // The report line <Data Vertex="ids"/> of the face.
    virtual void Print() const;
    // The ids as an int list.
    virtual void Write(CVnBlockFile* file) const;
    // False, the block failed, when the list does not read whole.
    virtual bool Read(CVnBlockFile* file);

    // The ids joined by ";" ("3;7;12"); empty for a face without ids.
    void ToString(CString& out) const;

    friend bool operator==(const Polygon&, const Polygon&) = default;

    std::vector<int> m_vecVertexID;
};

}  // namespace VnData
