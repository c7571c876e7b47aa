#pragma once
// The crack widths of element ends: the widths at the four sides of one end
// with the permitted width, the bar data and the governing combination of
// each side; both ends of an element; and the direction of an inclined
// crack.
#include <numbers>

class CVnBlockFile;

namespace VnData {

class NodeSimpleEffect;

// Sides in the order top, bottom, left, right.
class Crack {
public:
    friend bool operator==(const Crack&, const Crack&) = default;

    // A negative permitted width marks a record without result.
    bool IsEmpty() const { return m_dPermit < 0.0; }
    // The crack holds a result.
    bool IsValid() const { return !IsEmpty(); }
    // A crack without result, as a query hands out when it finds none.
    static Crack Empty() {
        Crack crack;
        crack.m_dPermit = -1.0;
        return crack;
    }
    // Sets the governing slot of an edge 0 to 3; another edge is ignored.
    void FillMaxIndex(int edge, int slot) {
        if (edge >= 0 && edge < 4) m_nIndex[edge] = slot;
    }
    // Keeps the wider crack of each edge with what governs it: at the top
    // and bottom also the other's permitted width.
    void Merge(const Crack& other);
    // The edge 0 to 3 of the widest crack, its width in the out value: the
    // top wins its ties, among the others the higher edge does.
    int GetMaxWidth(double& width) const;
    // The query form: 13 columns, each edge's width, bar stress and
    // diameter, with the check rows. The vertical summary puts the governing
    // vertical edge first and the neutral axis angle, in radians, last.
    void Fill(NodeSimpleEffect& effect, bool verticalSummary) const;
    void Print() const;
    // Everything but the governing slots, which read back as 0.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    // The permitted width by which the code settings say that the code
    // gives none.
    static constexpr double kNoPermitted = 0.123456;

    double m_dWidth[4] = {0.0, 0.0, 0.0, 0.0};
    double m_dPermit = 0.0002;
    int m_bOK[4] = {1, 1, 1, 1};
    double m_dDiameterTop = 0.0;
    double m_dDiameterBottom = 0.0;
    double m_dBarStressTop = 0.0;
    double m_dBarStressBottom = 0.0;
    double m_dDiameterLeft = 0.0;
    double m_dDiameterRight = 0.0;
    double m_dBarStressLeft = 0.0;
    double m_dBarStressRight = 0.0;
    double m_dNeutralAngle = 0.0;
    // Envelope force index 0 to 11 of the governing combination per side.
    int m_nIndex[4] = {0, 0, 0, 0};
};

struct CrackPair {
    friend bool operator==(const CrackPair&, const CrackPair&) = default;

    static CrackPair Empty() { return {Crack::Empty(), Crack::Empty()}; }
    bool IsValid() const { return m_Left.IsValid() || m_Right.IsValid(); }
    void FillMaxIndex(int edge, int slot) {
        m_Left.FillMaxIndex(edge, slot);
        m_Right.FillMaxIndex(edge, slot);
    }
    void Merge(const CrackPair& other) {
        m_Left.Merge(other.m_Left);
        m_Right.Merge(other.m_Right);
    }
    // The left end, then the right end.
    void Print() const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    Crack m_Left;
    Crack m_Right;
};

class CrackAngle {
public:
    // The crack spreads to the right for an angle in [-π/2, π/2].
    bool IsToRight() const { return m_dAngle >= -std::numbers::pi / 2 && m_dAngle <= std::numbers::pi / 2; }

    friend bool operator==(const CrackAngle&, const CrackAngle&) = default;

    bool m_bFlag = false;
    double m_dAngle = std::numbers::pi / 4;
    double m_dValue = 0.0;
};

}  // namespace VnData
