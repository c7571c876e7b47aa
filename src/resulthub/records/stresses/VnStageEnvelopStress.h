#pragma once
// The stress envelopes over the stages of a run: per stress point the
// extreme normal stress with the stage that gave it, per sub-section the
// governing points of its edges and the lowest stress per bar position, per
// element end the extreme tendon stresses, collected per element and per
// combination.
//
// Stored form: a 64-bit combination count, then per combination in name
// order its name and its structure: a 64-bit element count, then per
// element in ascending id the id (unsigned) and its left and right section.
// A section: a 64-bit sub-section count, per sub-section its id (int) and
// record, then the tendon maxima and minima. A sub-section: the maxima and
// minima of its points, the six governing points (top, bottom and whole
// maximum, then top, bottom and whole minimum; each point id, stage and
// value), then the bar positions. Each map of entries: a 64-bit count, per
// entry its key (int), stage (int) and value (double).
#include <array>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "modelkeeper/cases/EnvelopeStressType.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/stress/doublePair.h"

class CMechanicsResult;
class CVnResultHub;
class CVnStressPointSection;

namespace Vn {
class VnStressPoint;
}

namespace VnData {

class SteelBarElasticStress;
class VnElementElasticCombStress;
class VnElementElasticSingleStress;
class VnPointElasticCombStress;
class VnPointElasticSingleStress;
class VnPointElasticStress;
class VnSectCrackStress;
class VnStructCrackStress;
class VnStructElasticCombStress;
class VnStructElasticSingleStress;
class VnSubStageCrackStress;

class VnPointEnvelopStress {
public:
    VnPointEnvelopStress() = default;
    VnPointEnvelopStress(int stage, double value) : m_nStage(stage), m_dValue(value) {}
    // σx of the record at the stage: a combined record's maximum or minimum
    // as the kind asks, a single-case record's stress whatever the kind; 0
    // for a null record or one without σx.
    VnPointEnvelopStress(Vn::EnvelopeStressType kind, const VnPointElasticStress* record, unsigned stage);

    // Takes the other's stage and value when it is larger (max) or smaller;
    // of two within 1e-6 the one of the lower point id, so that with equal
    // ids the entry held, of the earlier stage, stays.
    void Combine(const VnPointEnvelopStress& other, bool max, int storedId, int otherId);

    void Print() const;
    // The stage, then the value.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const VnPointEnvelopStress&, const VnPointEnvelopStress&) = default;

    // -1 while no stage has given a value.
    int m_nStage = -1;
    double m_dValue = 0.0;
};

// A governing point of a sub-section: its stress-point id (0 while none has
// been recorded) and its extreme.
using VnCharacterPoint = std::pair<int, VnPointEnvelopStress>;

class VnSubSectEnvelopStress {
public:
    // The governing points, in this order.
    enum CharacterPoint { kTopMax = 0, kBottomMax, kWholeMax, kTopMin, kBottomMin, kWholeMin, kCharacterPoints };

    // The point's maximum and minimum σx of the record at the stage, its
    // edges' governing points when it is a main point, and its bar
    // position's lowest stress when it is a bar.
    void Add(unsigned stage, const VnPointElasticStress* record, int pointId, const CVnStressPointSection* section);
    // A cracked-section value of a main point into its entries and edges,
    // of a bar into its position.
    void AddCrack(unsigned stage, double value, int pointId, const CVnStressPointSection* section);
    // "TOP", "BOT" and "ALL" (or empty) take the governing top, bottom or
    // whole entry and name its point; any other name is looked up among the
    // part's points. False when there is no such entry.
    bool Find(const CVnStressPointSection* section, bool max, CString& name, int part,
              VnPointEnvelopStress& out) const;
    // STEEL_POSITION_ANY answers the lowest bar entry; false when none.
    bool FindSteelStress(Vn::STEEL_POSITION position, SteelBarElasticStress& out) const;
    const VnPointEnvelopStress* GetStress(int pointId, bool max) const;
    VnPointEnvelopStress* GetSteelStress(Vn::STEEL_POSITION position);
    const VnPointEnvelopStress* GetSteelStress(Vn::STEEL_POSITION position) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnSubSectEnvelopStress&, const VnSubSectEnvelopStress&) = default;

    // Stress-point id to its largest and its smallest σx.
    std::map<int, VnPointEnvelopStress> m_mapMaxSigmaX;
    std::map<int, VnPointEnvelopStress> m_mapMinSigmaX;
    std::array<VnCharacterPoint, kCharacterPoints> m_CharacterPoint{};
    // Bar position to the lowest stress of the reinforcement there.
    std::map<int, VnPointEnvelopStress> m_mapSteel;

private:
    void UpdateSigmaX(const VnPointEnvelopStress& maximum, const VnPointEnvelopStress& minimum, int pointId);
    void UpdateEdges(const VnPointEnvelopStress& maximum, const VnPointEnvelopStress& minimum, int pointId,
                     bool top);
    void UpdateSteel(const VnPointEnvelopStress& minimum, int position);
};

class VnSectEnvelopStress {
public:
    // The points of a combined element end (bars left out) and the
    // extremes of the tendons its bar points carry.
    void Add(unsigned stage, const VnResultArray<VnPointElasticCombStress>& points,
             const CVnStressPointSection* section, bool left);
    // The points of a single-case element end and its tendon stresses.
    void Add(unsigned stage, const VnResultArray<VnPointElasticSingleStress>& points,
             const CVnStressPointSection* section, bool left, const std::unordered_map<int, doublePair>& tendons);
    void AddCrack(unsigned stage, double value, int pointId, const CVnStressPointSection* section);
    bool Find(const CVnStressPointSection* section, bool max, int part, CString& name,
              VnPointEnvelopStress& out) const;
    bool FindSteelStress(int part, Vn::STEEL_POSITION position, SteelBarElasticStress& out) const;
    // The entry of the first sub-section that holds the point; null when none.
    const VnPointEnvelopStress* GetStress(int pointId, bool max) const;
    const VnPointEnvelopStress* GetTendonStress(int tendon, bool max) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnSectEnvelopStress&, const VnSectEnvelopStress&) = default;

    // Sub-section id to its envelope.
    std::map<int, VnSubSectEnvelopStress> m_mapSubSect;
    // Tendon id to its largest and its smallest stress.
    std::map<int, VnPointEnvelopStress> m_mapMaxTendon;
    std::map<int, VnPointEnvelopStress> m_mapMinTendon;

private:
    void UpdateTendon(int tendon, unsigned stage, double maximum, double minimum);
};

class VnElementEnvelopStress {
public:
    // Each end whose stress-point section the stage has.
    void Add(unsigned stage, const VnElementElasticCombStress* record, const CVnResultHub* hub, int element);
    void Add(unsigned stage, const VnElementElasticSingleStress* record, const CVnResultHub* hub, int element);
    void AddCrack(bool left, unsigned stage, double value, int pointId, const CVnStressPointSection* section);
    bool Find(const CVnStressPointSection* section, bool left, bool max, int part, CString& name,
              VnPointEnvelopStress& out) const;
    bool FindSteelStress(bool left, int part, Vn::STEEL_POSITION position, SteelBarElasticStress& out) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnElementEnvelopStress&, const VnElementEnvelopStress&) = default;

    VnSectEnvelopStress m_Left;
    VnSectEnvelopStress m_Right;
};

class VnStructEnvelopStress {
public:
    // Nothing for a null record.
    void AddComb(unsigned element, unsigned stage, const VnElementElasticCombStress* record, const CVnResultHub* hub);
    void AddSingle(unsigned element, unsigned stage, const VnElementElasticSingleStress* record,
                   const CVnResultHub* hub);
    // Every element of the structure's record.
    void AddComb(unsigned stage, const VnStructElasticCombStress* record, const CVnResultHub* hub);
    void AddSingle(unsigned stage, const VnStructElasticSingleStress* record, const CVnResultHub* hub);
    void AddCrack(unsigned element, bool left, unsigned stage, double value, int pointId,
                  const CVnStressPointSection* section);
    bool Find(const CVnStressPointSection* section, unsigned element, bool left, bool max, int part, CString& name,
              VnPointEnvelopStress& out) const;
    bool FindSteelStress(unsigned element, bool left, int part, Vn::STEEL_POSITION position,
                         SteelBarElasticStress& out) const;

    // The governing stress of the tendon over every element end (left end
    // before right, elements in id order): the smallest of its minimum
    // entries, an entry only 0.01 or less below the one held not taking
    // its place unless it ties exactly at a lower element. The element is
    // signed, negative for a left end; a tendon no end holds gives stage 0,
    // element 0 and value 0. Always true.
    bool GetTendonStressMax(unsigned tendon, int& stage, int& element, double& value) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const VnStructEnvelopStress&, const VnStructEnvelopStress&) = default;

    // Element id to its envelope.
    std::map<unsigned int, VnElementEnvelopStress> m_mapElement;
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
    // Entries read replace those of their keys; the others stay.
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    // Each combination between its tags; the accumulated envelope (the
    // empty name) bare, and nothing after it.
    void Print() const override;

    // The element record of the combination (under the mutex).
    void AddComb(const CString& comb, unsigned element, unsigned stage, const VnElementElasticCombStress* record,
                 const CVnResultHub* hub);
    void Add(const CString& comb, unsigned element, unsigned stage, const VnElementElasticSingleStress* record,
             const CVnResultHub* hub);
    // The accumulated single-case stresses of a stage, under the empty name.
    void Add(unsigned stage, const VnStructElasticSingleStress* record, const CVnResultHub* hub);
    // One cracked-section value of a point of the element end; nothing when
    // the stage has no stress-point section there. The cracking pass calls
    // it under its own lock.
    void AddCrack(const CVnResultHub* hub, const CString& comb, unsigned element, bool left, unsigned stage,
                  double value, const Vn::VnStressPoint& point);
    void AddCrackAll(const CVnResultHub* hub, unsigned stage, const VnSubStageCrackStress* record);
    void AddCrackAllEx(const CVnResultHub* hub, unsigned stage, const CString& comb,
                       const VnStructCrackStress* record);
    // The maxima above 0 and the minima below 0 of the end's points.
    void AddCrackAllExx(const CVnResultHub* hub, unsigned stage, const CString& comb, int element, bool left,
                        const VnSectCrackStress& record);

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
    bool GetTendonStressMax(const CMechanicsResult* reader, unsigned tendon, int& stage, int& element,
                            double& value, const CString& comb) const;
    bool GetTendonStressMax(unsigned tendon, int& stage, int& element, double& value, const CString& comb) const {
        return GetTendonStressMax(nullptr, tendon, stage, element, value, comb);
    }

    // Combination name to its envelope; the empty name holds the envelope of
    // the single load cases.
    std::map<CString, VnStructEnvelopStress> m_mapComb;
    std::mutex m_mutex;
};

}  // namespace VnData
