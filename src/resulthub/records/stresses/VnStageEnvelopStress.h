#pragma once
// The stress envelopes of one stage: per stress point the extreme normal
// stress with the stage that gave it, per sub-section the governing points of
// its edges, per element end the extreme tendon stresses, collected per
// element and per combination.
//
// Its stored form is not built yet: writing and reading fail the block.
#include <array>
#include <map>
#include <mutex>
#include <utility>

#include "platform/afx/CString.h"
#include "modelkeeper/resulthubcenter/vndefine.h"
#include "resulthub/records/containers/DataBlock.h"

class CVnStressPointSection;

namespace VnData {

class SteelBarElasticStress;

class VnPointEnvelopStress {
public:
    VnPointEnvelopStress() = default;
    VnPointEnvelopStress(int stage, double value) : m_nStage(stage), m_dValue(value) {}

    friend bool operator==(const VnPointEnvelopStress&, const VnPointEnvelopStress&) = default;

    // -1 while no stage has given a value.
    int m_nStage = -1;
    double m_dValue = 0.0;
};

// A governing point of a sub-section: its stress-point id and its extreme.
using VnCharacterPoint = std::pair<int, VnPointEnvelopStress>;

class VnSubSectEnvelopStress {
public:
    // The governing points, in this order.
    enum CharacterPoint { kTopMax = 0, kBottomMax, kWholeMax, kTopMin, kBottomMin, kWholeMin, kCharacterPoints };

    friend bool operator==(const VnSubSectEnvelopStress&, const VnSubSectEnvelopStress&) = default;

    // Stress-point id to its largest and its smallest σx.
    std::map<int, VnPointEnvelopStress> m_mapMaxSigmaX;
    std::map<int, VnPointEnvelopStress> m_mapMinSigmaX;
    std::array<VnCharacterPoint, kCharacterPoints> m_CharacterPoint{};
    // Bar position to the extreme stress of the reinforcement there.
    std::map<int, VnPointEnvelopStress> m_mapSteel;
};

class VnSectEnvelopStress {
public:
    friend bool operator==(const VnSectEnvelopStress&, const VnSectEnvelopStress&) = default;

    // Sub-section id to its envelope.
    std::map<int, VnSubSectEnvelopStress> m_mapSubSect;
    // Tendon id to its largest and its smallest stress.
    std::map<int, VnPointEnvelopStress> m_mapMaxTendon;
    std::map<int, VnPointEnvelopStress> m_mapMinTendon;
};

class VnElementEnvelopStress {
public:
    friend bool operator==(const VnElementEnvelopStress&, const VnElementEnvelopStress&) = default;

    VnSectEnvelopStress m_Left;
    VnSectEnvelopStress m_Right;
};

class VnStructEnvelopStress {
public:
    friend bool operator==(const VnStructEnvelopStress&, const VnStructEnvelopStress&) = default;

    // The governing stress of the tendon over every element end (left end
    // before right, elements in id order): the smallest of its minimum
    // entries, an entry only 0.01 or less below the one held not taking
    // its place unless it ties exactly at a lower element. The element is
    // signed, negative for a left end; a tendon no end holds gives stage 0,
    // element 0 and value 0. Always true.
    bool GetTendonStressMax(unsigned tendon, int& stage, int& element, double& value) const;

    // Element id to its envelope.
    std::map<int, VnElementEnvelopStress> m_mapElement;
};

// Filled from parallel element groups, each adding under the mutex; the
// mutex makes the block neither copyable nor assignable.
class VnStageEnvelopStress : public DataBlock {
public:
    VnStageEnvelopStress() = default;
    VnStageEnvelopStress(const VnStageEnvelopStress&) = delete;
    VnStageEnvelopStress& operator=(const VnStageEnvelopStress&) = delete;

    static CVnDataBlock* createVnStageEnvelopStress() { return new VnStageEnvelopStress; }

    void GetDataType(CString& type) const override { type = "VnStageEnvelopStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // The envelope of a point of the sub-section at the element end: "TOP",
    // "BOT" and "ALL" (or empty) take the governing top, bottom or whole
    // entry and name the point found, any other name is looked up in the
    // section. False when the combination, element, sub-section or entry is
    // missing.
    bool Find(const CVnStressPointSection* section, unsigned element, const CString& comb, bool left, bool max,
              int subSection, CString& point, VnPointEnvelopStress& out) const;
    // The envelope of the reinforcement at the position: STEEL_POSITION_ANY
    // takes the lowest entry of all positions. False when missing.
    bool FindSteelStress(unsigned element, const CString& comb, bool left, int subSection,
                         Vn::STEEL_POSITION position, SteelBarElasticStress& out) const;

    // The structure's GetTendonStressMax in the combination's envelope (the
    // empty name the accumulated one); false when the combination is missing.
    bool GetTendonStressMax(unsigned tendon, int& stage, int& element, double& value, const CString& comb) const;

    // Combination name to its envelope; the empty name holds the envelope of
    // the single load cases.
    std::map<CString, VnStructEnvelopStress> m_mapComb;
    std::mutex m_mutex;
};

}  // namespace VnData
