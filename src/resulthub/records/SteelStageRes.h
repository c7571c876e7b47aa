#pragma once
// The steel and composite girder results of one combination of a stage: per
// envelope selector, per element, per end, the plate point stresses and the
// web, rib, plate-block, web-thickness and transverse-rib checks, and the
// bar, tendon and concrete stresses of the deck slabs. The steel checks fill
// and read them; their stored form is not built yet, so writing and reading
// the block fail it.
#include <array>
#include <map>

#include "platform/afx/CString.h"
#include "resulthub/records/DataBlock.h"
#include "resulthub/records/SteelSectionRecords.h"

namespace VnData {

class VnStructElasticCombStress;

// The steel results of one element end for one combination.
class SteelSectRes {
public:
    // The web stability checks kept, by stress kind: coefficient or
    // permitted spacing, normal stress or diaphragm spacing, shear stress,
    // and the value whose excess over 0.1 marks the shear as effective.
    static constexpr int kWebCheckCount = 4;
    // Five values per point; the last three are A, Iy and Iz.
    using EffectSection = std::array<double, 5>;

    friend bool operator==(const SteelSectRes&, const SteelSectRes&) = default;

    // Whether any plate point holds stresses.
    bool IsValid() const { return !m_mapPointStress.empty(); }

    // 1: web stability as coefficient, normal and shear stress; 0: as
    // permitted and diaphragm spacing.
    int m_nWebCheckForm = 1;
    std::map<CString, SteelPointStress> m_mapPointStress;
    std::array<std::map<CString, double>, kWebCheckCount> m_mapWebCheck;
    std::map<CString, EffectSection> m_mapEffectSection;
    std::map<CString, WebRibStifness> m_mapRibCheck;
    std::map<CString, BlockChecks> m_mapBlockCheck;
    // By deck-slab id.
    std::map<int, CompBarSteelStress> m_mapBarStress;
    std::map<int, CompBarSteelStress> m_mapTendonStress;
    std::map<int, CompConcreteStress> m_mapConcreteStress;
    // By web name.
    std::map<CString, WebThickness> m_mapWebThickness;
    std::map<CString, TransRibGap> m_mapTransRibGap;
};

class SteelElementRes {
public:
    friend bool operator==(const SteelElementRes&, const SteelElementRes&) = default;

    bool IsValid() const { return m_Left.IsValid() || m_Right.IsValid(); }

    SteelSectRes m_Left;
    SteelSectRes m_Right;
};

class SteelStructRes {
public:
    friend bool operator==(const SteelStructRes&, const SteelStructRes&) = default;

    bool IsValid() const;

    std::map<unsigned int, SteelElementRes> m_mapElement;
};

class SteelStageRes : public DataBlock {
public:
    static CVnDataBlock* createSteelStageRes() { return new SteelStageRes; }

    void GetDataType(CString& type) const override { type = "SteelStageRes"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // Worth writing once any structure result holds a plate stress.
    bool IsDataValid() const override;

    // The combination, kept in memory only.
    CString m_strComb;
    // Envelope selector (1, 2, 11 and 12 are computed) to its results.
    std::map<char, SteelStructRes> m_mapResult;
    // The combined elastic stresses the calculation may use; not owned.
    const VnStructElasticCombStress* m_pCombStress = nullptr;
};

}  // namespace VnData
