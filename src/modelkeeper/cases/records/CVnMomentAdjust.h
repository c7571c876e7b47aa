#pragma once
// The supports of one stage at which the computed moment is reduced within
// a zone around the support node.
#include <vector>

class CArchive;
class CVnBlockFile;

class CVnMomentAdjustInfo {
public:
    // One element end inside the reduction zone.
    struct EleNode {
        unsigned m_nElement = 0;
        unsigned m_nNode = 0;
        int m_bStart = 0;         // 1 for the element's first node, 0 for its last
        double m_dDistance = 0;   // signed distance from the support node along the component (m)

        void Write(CVnBlockFile* file) const;
        bool Read(CVnBlockFile* file);
        void Serialize(CArchive& ar);
        friend bool operator==(const EleNode&, const EleNode&) = default;
    };

    virtual ~CVnMomentAdjustInfo() = default;

    // The first element end with that element and node; false without one.
    bool FindNode(int element, int node, EleNode& out) const;
    double GetLength_XOY() const { return m_dLeftXOY + m_dRightXOY; }
    double GetLength_XOZ() const { return m_dL1 + m_dL2; }

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Serialize(CArchive& ar);
    void SerializeX(CArchive& ar, int version);
    void Print() const;

    friend bool operator==(const CVnMomentAdjustInfo&, const CVnMomentAdjustInfo&) = default;

    unsigned m_nElementA = 0;
    unsigned m_nElementB = 0;
    int m_bStartOfA = 0;
    int m_bStartOfB = 0;
    unsigned m_nNode = 0;
    double m_dLeftXOY = 0;
    double m_dRightXOY = 0;
    double m_dL1 = 0;
    double m_dL2 = 0;
    std::vector<EleNode> m_vecNode;
    double m_dCoef = 0.1;

};

class CVnMomentAdjust {
public:
    virtual ~CVnMomentAdjust() = default;

    bool IsEmpty() const { return m_vecInfo.empty(); }
    // The support node of the first support that lists that element end; 0
    // when none does.
    unsigned FindSupport(unsigned element, unsigned node) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Serialize(CArchive& ar);
    void SerializeX(CArchive& ar, int version);
    void Print() const;

    friend bool operator==(const CVnMomentAdjust&, const CVnMomentAdjust&) = default;

    std::vector<CVnMomentAdjustInfo> m_vecInfo;
};
