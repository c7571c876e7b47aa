#pragma once
// The shear stresses at the neutral axis: per element end and envelope force
// index 1 to 12 ("MAX_N" to "MIN_MZ"), per combination and sub-stage, and
// their envelopes over the stages. Only the extremes of N, Qz and My are
// evaluated; the other entries stay 0.
//
// Stored forms (64-bit counts): the stresses as per element in ascending id
// the id (unsigned) and the 12 left then the 12 right values, each as one
// array; the envelope as per combination in name order its name and per
// element the id (int) and both ends, each maximum, its index and stage,
// minimum, its index and stage (double, int, int).
#include <array>
#include <map>
#include <mutex>
#include <vector>

#include "modelkeeper/cases/vndefine.h"
#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"

class CVNF_Element;
class CVNM_SynModel;
class CVnResultFile;
class CVnResultHub;

namespace VnData {

class ElementResults;
class ElementSimpleEffect;

// The envelope force indexes the neutral-axis shear evaluates: the extremes
// of N, Qz and My.
inline constexpr int kNeturalShearSelectors[] = {1, 2, 5, 6, 9, 10};

// What the section checker takes for one neutral-axis shear stress: the
// end's N, My and Qz, the modulus ratio, the design code's edition and the
// normal-stress safety factor; it sets the result.
class NetrualShearStress {
public:
    double m_dN = 0.0;
    double m_dMy = 0.0;
    double m_dQz = 0.0;
    double m_dModulusRatio = 0.0;
    int m_nCodeType = 0;
    double m_dSafetyFactor = 1.05;
    double m_dResult = 0.0;
};

class NeturalEnvelopStress;

class ElementNeturalShearStress {
public:
    friend bool operator==(const ElementNeturalShearStress&, const ElementNeturalShearStress&) = default;

    // Both ends; true only when both succeed.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, const CVNF_Element* element,
                       const CString& component, const CString& comb, const ElementResults* forces);
    // One end: false without model, design code or check section, or when
    // the combined forces of an evaluated selector cannot be read.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, const CVNF_Element* element,
                       const CString& component, const CString& comb, bool left, const ElementResults* forces);
    // The values of the selector as a one-value effect of both ends; nothing
    // for a selector outside 1 to 12.
    void Fill(int selector, ElementSimpleEffect& effect) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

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
    using DataBlock::Print;
    void Print() const override;

    // Copies the element's record; false when absent.
    bool FindStress(unsigned element, ElementNeturalShearStress& out) const;
    // The end's value of the selector; false for a selector outside 1 to 12
    // or an absent element.
    bool FindStress(unsigned element, bool left, int selector, double& value) const;

    // The elements of the components of types 2 and 11, in parallel groups;
    // an element is stored (and enters the envelope) when both ends
    // succeed. False without model, hub or design-code settings, or when no
    // element was stored.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, Vn::STAGE_TYPE stageType,
                       const CString& comb, NeturalEnvelopStress* envelope, const ElementResults* forces);

    // Element id to its stresses.
    std::map<int, ElementNeturalShearStress> m_mapElement;
};

// One sub-stage: combination name to its block.
class SubStageNetrualShearStress {
public:
    // Each combination afresh: with its combined-forces block the elements
    // are computed and a combination that stores none is dropped; without
    // the block the combination keeps an empty one. False without a hub.
    bool CalcSubStageStress(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, Vn::STAGE_TYPE stageType,
                            NeturalEnvelopStress* envelope, const std::vector<CString>& combs);
    // Each block at its path under the stage word.
    void Save(CVnResultFile* file, const CString& stageName, unsigned stage) const;

    std::map<CString, StructNeturalShearStress> m_mapComb;
};

class SectNeturalEnvelopStress {
public:
    friend bool operator==(const SectNeturalEnvelopStress&, const SectNeturalEnvelopStress&) = default;

    // The end's evaluated values of the record in selector order; the
    // unevaluated selectors hold no value and do not enter.
    void Add(const ElementNeturalShearStress& record, int stage, bool left);
    // A value strictly beyond the kept one, or the first, is taken with its
    // selector and stage.
    void Add(double value, int selector, int stage);
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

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

    void Add(int stage, const ElementNeturalShearStress& record);
    // The left end, then the right end.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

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
    // The element's envelope, created when absent, takes the record.
    void Add(int element, int stage, const ElementNeturalShearStress& record);
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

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
    using DataBlock::Print;
    void Print() const override;

    // The element's record of the combination, under the mutex.
    void Add(const CString& comb, int element, int stage, const ElementNeturalShearStress& record);

    // False when the combination or the element is absent.
    bool FindStress(const CString& comb, int element, ElementNeturalShearStress& out) const;

    std::mutex m_mutex;
    // Combination name to its envelope.
    std::map<CString, StructNeturalEnvelopStress> m_mapComb;
};

}  // namespace VnData
