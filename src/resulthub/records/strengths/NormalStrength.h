#pragma once
// The normal-section (flexural and axial) strength of element ends: the
// resistances of one end with their safety factors, the details of each
// steel tube of a concrete-filled tube section by tube id, and the force
// type, eccentricity and compression-zone values of both directions; and
// both ends of an element, the left end first.
#include <cstddef>
#include <map>

class CVnBlockFile;

namespace VnData {

class NodeSimpleEffect;
class ElementSimpleEffect;

// The force-type codes of the strength.
enum NormalForceType : int {
    FORCE_UNKNOWN = 0,
    FORCE_IGNORED = 1,
    FORCE_PURE_BENDING = 2,
    FORCE_AXIAL_COMPRESSION = 3,
    FORCE_AXIAL_TENSION = 4,
    FORCE_ECCENTRIC_COMPRESSION = 5,
    FORCE_LARGE_ECCENTRIC_COMPRESSION = 6,
    FORCE_SMALL_ECCENTRIC_COMPRESSION = 7,
    FORCE_ECCENTRIC_TENSION = 8,
    FORCE_LARGE_ECCENTRIC_TENSION = 9,
    FORCE_SMALL_ECCENTRIC_TENSION = 10,
    FORCE_CONCRETE_BENDING = 11,
    FORCE_PRESTRESS_A_BENDING = 12,
    FORCE_PRESTRESS_B_BENDING = 13,
    FORCE_PRESTRESS_Q_BENDING = 14,
};

class NormalStrength {
public:
    // The eccentricity of one tube.
    struct Eccentricity {
        // Kind 0 sets eX, 1 eY, 2 the permitted value; other kinds nothing.
        void SetValue(int kind, double value);
        void Print() const;
        // eX, eY and the permitted value.
        void Write(CVnBlockFile* file) const;
        bool Read(CVnBlockFile* file);

        friend bool operator==(const Eccentricity&, const Eccentricity&) = default;

        double m_dX = 0.0;
        double m_dY = 0.0;
        double m_dPermit = 0.0;
    };

    // The stored form of a record without tube entries.
    static constexpr std::size_t kStoredBytes = 448;

    // The report name of a force-type code, "未知" outside the codes.
    static const char* GetForceKindName(int code);

    // Neither computed nor satisfied: the checker could not compute it.
    bool IsCalcFailed() const { return !m_bCalculated && !m_bOK; }

    void Write(CVnBlockFile* file) const;
    // False, the block failed, when the stored form does not read whole.
    bool Read(CVnBlockFile* file);
    // The record as tagged report lines.
    void Print() const;
    // The first (N1, My1, Mz1) or the second resisting point; unless the
    // axial force is kept, n becomes that point's axial resistance in the
    // second plane.
    void GetGroup(bool first, double& n, double& my, double& mz, bool keepN) const;
    // One value of a tube's eccentricity, the entry made with zeros first.
    void AddEcc(int tube, int kind, double value);
    // The host's table of the end: 27 columns of five rows, the value in
    // row 0, the permitted value in row 2, a safety factor in row 3 and the
    // pass flag in row 4.
    void FillSimpleEffect(NodeSimpleEffect& effect) const;
    // The eccentricity, stability, initial stress and capacity columns of
    // tube 1 into a table already sized.
    void FillSNandEC(NodeSimpleEffect& effect) const;
    // The same of one tube, its pass flags judged as the lattice report
    // shows them: the permitted eccentricity reached counts, and the
    // capacity columns take the stability flags.
    void FillSNandEC(NodeSimpleEffect& effect, int tube) const;

    friend bool operator==(const NormalStrength&, const NormalStrength&) = default;

    // Units: forces N and moments N·m (compression positive, as the check's
    // design forces), the heights and effective heights mm; the factors and
    // ratios have none.
    double m_N1 = 0.0;
    double m_My1 = 0.0;
    double m_Mz1 = 0.0;
    double m_Mcr1 = 0.0;
    double m_N2 = 0.0;
    double m_My2 = 0.0;
    double m_Mz2 = 0.0;
    double m_Mcr2 = 0.0;
    double m_N1_90 = 0.0;
    double m_N2_90 = 0.0;
    double m_Mcr1_90 = 0.0;
    double m_Mcr2_90 = 0.0;
    int m_bOK = 1;
    int m_bOK_90 = 1;
    int m_bMcrOK = 1;
    double m_dSafetyX = 100.0;
    double m_dSafetyY = 100.0;
    // 1 the strength is a moment at the fixed axial force, 0 an axial force.
    int m_nStrengthType = 0;
    std::map<int, double> m_mapCapacityNy;
    std::map<int, double> m_mapCapacityNz;
    std::map<int, double> m_mapForceNy;
    std::map<int, double> m_mapForceNz;
    std::map<int, int> m_mapNyOK;
    std::map<int, int> m_mapNzOK;
    std::map<int, double> m_mapStableCapacityNy;
    std::map<int, double> m_mapStableCapacityNz;
    std::map<int, int> m_mapSNyOK;
    std::map<int, int> m_mapSNzOK;
    std::map<int, Eccentricity> m_mapEccentricity;
    std::map<int, double> m_mapInitStress;
    // The result of the first plane (or both at once) and of the second
    // plane was computed.
    int m_bCalculated = 0;
    int m_bCalculated90 = 0;
    int m_nForceTypeX = FORCE_UNKNOWN;
    int m_nForceTypeY = FORCE_UNKNOWN;
    // Pairs in the order x, y.
    double m_dInitEccentricity[2] = {0.0, 0.0};
    double m_dMomentFactor[2] = {0.0, 0.0};
    double m_dAxialReduction[2] = {0.0, 0.0};
    double m_dHeight[2] = {0.0, 0.0};
    double m_dH0[2] = {0.0, 0.0};
    double m_dReserved[2] = {0.0, 0.0};
    double m_dCompressHeight[2] = {0.0, 0.0};
    double m_dPermitCompressHeight[2] = {0.0, 0.0};
    double m_dHs[2] = {0.0, 0.0};
    double m_dHp[2] = {0.0, 0.0};
    double m_N0 = 0.0;
    double m_N90 = 0.0;
    double m_My = 0.0;
    double m_MyMagnified = 0.0;
    double m_Mz = 0.0;
    double m_MzMagnified = 0.0;
};

struct ElementNormalStrength {
    friend bool operator==(const ElementNormalStrength&, const ElementNormalStrength&) = default;

    // Each applies the end's own operation to the left end, then the right.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;
    void FillSimpleEffect(ElementSimpleEffect& effect) const;
    void FillSNandEC(ElementSimpleEffect& effect) const;
    void FillSNandEC(ElementSimpleEffect& effect, int tube) const;

    NormalStrength m_Left;
    NormalStrength m_Right;
};

}  // namespace VnData
