#pragma once
// The shear stresses at the neutral axis: per element end and envelope force
// index 1 to 12 ("MAX_N" to "MIN_MZ"), per combination and sub-stage, and
// their envelopes over the stages.
//
// The stored forms are not built yet: writing and reading fail the block.
#include <array>
#include <map>
#include <mutex>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class ElementNeturalShearStress {
public:
    friend bool operator==(const ElementNeturalShearStress&, const ElementNeturalShearStress&) = default;

    // Index i holds envelope force index i + 1.
    std::array<double, 12> m_dLeft{};
    std::array<double, 12> m_dRight{};
    // The force index and the stage of the envelope maximum, left end then
    // right end: selectors at 0 and 1, stages at 2 and 3. Only the envelope
    // lookup sets them; they are neither stored with the stresses nor
    // reported.
    std::array<int, 4> m_nReserved{-1, -1, -1, -1};
};

class StructNeturalShearStress : public DataBlock {
public:
    static CVnDataBlock* createStructNeturalShearStress() { return new StructNeturalShearStress; }

    void GetDataType(CString& type) const override { type = "StructNeturalShearStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // Copies the element's record; false when absent.
    bool FindStress(unsigned element, ElementNeturalShearStress& out) const;

    // Element id to its stresses.
    std::map<int, ElementNeturalShearStress> m_mapElement;
};

// One sub-stage: combination name to its block.
class SubStageNetrualShearStress {
public:
    std::map<CString, StructNeturalShearStress> m_mapComb;
};

class SectNeturalEnvelopStress {
public:
    friend bool operator==(const SectNeturalEnvelopStress&, const SectNeturalEnvelopStress&) = default;

    double m_dMaxValue = 0.0;
    // The envelope force index that gave the maximum.
    int m_nMaxIndex = 0;
    // -1 while no stage has given a value.
    int m_nMaxStage = -1;
    double m_dMinValue = 0.0;
    int m_nMinIndex = 0;
    int m_nMinStage = -1;
};

class ElementNeturalEnvelopStress {
public:
    friend bool operator==(const ElementNeturalEnvelopStress&, const ElementNeturalEnvelopStress&) = default;

    SectNeturalEnvelopStress m_Left;
    SectNeturalEnvelopStress m_Right;
};

class StructNeturalEnvelopStress {
public:
    friend bool operator==(const StructNeturalEnvelopStress&, const StructNeturalEnvelopStress&) = default;

    // The envelope in the places of the shear extremes ("MAX_QZ", "MIN_QZ")
    // of each end, with the maximum's force index and stage; the other
    // values of out stay as they were. False when absent.
    bool FindStress(int element, ElementNeturalShearStress& out) const;

    // Element id to its envelope.
    std::map<int, ElementNeturalEnvelopStress> m_mapElement;
};

// Filled from parallel element groups, each adding under the mutex; the
// mutex makes the block neither copyable nor assignable.
class NeturalEnvelopStress : public DataBlock {
public:
    NeturalEnvelopStress() = default;
    NeturalEnvelopStress(const NeturalEnvelopStress&) = delete;
    NeturalEnvelopStress& operator=(const NeturalEnvelopStress&) = delete;

    static CVnDataBlock* createNeturalEnvelopStress() { return new NeturalEnvelopStress; }

    void GetDataType(CString& type) const override { type = "NeturalEnvelopStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // False when the combination or the element is absent.
    bool FindStress(const CString& comb, int element, ElementNeturalShearStress& out) const;

    std::mutex m_mutex;
    // Combination name to its envelope.
    std::map<CString, StructNeturalEnvelopStress> m_mapComb;
};

}  // namespace VnData
