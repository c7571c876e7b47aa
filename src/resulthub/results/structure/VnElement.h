#pragma once
// One element of the analysed structure: its kind, its two nodes and, for a
// cable, its unstressed length. Stored as left node, right node, kind (ints)
// and cable length (double).
class CVnBlockFile;

namespace VnData {

class NodeSimpleEffect;

class VnElement {
public:
    // The report name of a kind 0 to 9; empty for any other kind.
    static const char* KindName(int kind);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print(unsigned id) const;
    // One row of five values: the kind at 2, the left node at 3 and the
    // right node at 4; values 0 and 1 stay zero.
    void Fill(NodeSimpleEffect& effect) const;

    friend bool operator==(const VnElement&, const VnElement&) = default;

    // 0 beam, 1 truss, 2 cable, 3 to 9 the special elements.
    int m_nType = 0;
    int m_nLeftNode = 0;
    int m_nRightNode = 0;
    // Only a cable (kind 2) uses it.
    double m_dCableLength = 0.0;
};

}  // namespace VnData
