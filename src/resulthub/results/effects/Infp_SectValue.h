#pragma once
// Influence values of one element section or support: for each of the six
// force components FX, FY, FZ, MX, MY, MZ the value at every point of the
// influence surface, in stored order.
#include <array>
#include <vector>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

struct Infp_NodeValue {
    double m_dX = 0;
    double m_dY = 0;
    double m_dValue = 0;
    unsigned int m_nNodeID = 0;
    unsigned int m_nElementID = 0;

    // Element id, X, Y, value, node id.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;
};

// A 64-bit count, then the values; reading sizes the list to the count.
void WriteNodeValues(CVnBlockFile* file, const std::vector<Infp_NodeValue>& values);
bool ReadNodeValues(CVnBlockFile* file, std::vector<Infp_NodeValue>& values);
void PrintNodeValues(const std::vector<Infp_NodeValue>& values);

class Infp_SectValue {
public:
    static constexpr int kComponentCount = 6;

    // The first value of the component at the element and node; false, and
    // the output untouched, for a component outside 0 to 5 or no match.
    bool Find(int component, unsigned int element, unsigned int node, Infp_NodeValue& value) const;
    // The same, matching the node alone.
    bool Find(int component, unsigned int node, Infp_NodeValue& value) const;
    // The component's drawing as a DXF file. What it is to show is not
    // settled yet: the file holds an empty drawing. Nothing for a component
    // outside 0 to 5.
    void DrawDxf(int component, const CString& path);

    // The six lists in component order.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::array<std::vector<Infp_NodeValue>, kComponentCount> m_vecValue;
};

}  // namespace VnData
