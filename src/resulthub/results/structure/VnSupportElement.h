#pragma once
// One spring support element: the node it is attached to and its spring
// kind. Stored as node, kind (ints).
class CVnBlockFile;

namespace VnData {

class VnSupportElement {
public:
    // "普通弹簧" for 0, "抗压弹簧" for 1, "抗拉弹簧" for any other kind.
    static const char* KindName(int kind);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print(unsigned id) const;

    friend bool operator==(const VnSupportElement&, const VnSupportElement&) = default;

    int m_nNode = 0;
    // 0 an ordinary spring, 1 compression only, any other value tension only.
    int m_nType = 0;
};

}  // namespace VnData
