#pragma once
// The overturning check of a body after the 2018 highway concrete code: its
// piers and supports with the support forces of every load case, the
// stability factor of every support per turning direction, and the records
// in which the mechanics result reader hands the stored outcome on. The
// overturning check fills, stores and reports them. Where a record keeps a
// pair of values per turning direction, the first belongs to turning to the
// left ("向左"), the second to the right ("向右").
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

class VnOverTurnBodyCalc;

// Forces recorded by name, then by support id, then by key.
using NamedSupportForces = std::map<CString, std::map<int, std::map<int, double>>>;

// (support id, force) pairs in the order the piers give them.
using SupportForceList = std::vector<std::pair<int, double>>;
// Label to its list of pairs.
using LabelledSupportForces = std::map<CString, SupportForceList>;

// The labels of the concurrent reactions of the stabilising and of the
// overturning side, under which the queries hand them out.
inline constexpr const char* kStableConcurrentLabel = "稳定效应对应\n并发支反力";
inline constexpr const char* kUnstableConcurrentLabel = "失稳效应对应\n并发支反力";

// One support of a pier.
struct VnSingleSupport {
    CString m_strName;
    // Non-zero for an elastic link.
    int m_bElasticLink = 0;
    int m_nSupportID = 0;
    // L1 for turning to the left, L2 for turning to the right.
    std::array<double, 2> m_dLever{};
    // Load-case name to the support force of that single case.
    std::map<CString, double> m_mapDeadForce;
    // By support id: the concurrent forces of the live load, of the
    // stabilising and of the overturning side (left, right), and the lever
    // arm printed beside each.
    std::map<int, double> m_mapLiveForce;
    std::map<int, double> m_mapStableForce;
    std::array<std::map<int, double>, 2> m_mapOverturnForce;
    std::map<int, double> m_mapConcurrentLever;
    // The forces the check records by name.
    std::map<CString, std::map<int, double>> m_mapNamedForce;

    // L1 turning to the left, else L2.
    double GetLi(bool left) const { return m_dLever[left ? 0 : 1]; }
    // Σ force × the body's lever arm of the keyed support, over the
    // stabilising and over the direction's overturning concurrent forces.
    void GetMomentEffect(bool left, const VnOverTurnBodyCalc& body, double& stable, double& overturn) const;

    // The block form; Read reads into the maps as they are.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Mode 0 the stabilising and overturning head, 1 with L1 only, any other
    // both lever arms; then the single-case and the concurrent forces.
    void Print(int mode) const;
};

// One pier of a body. The owner is the body calculation that handed the
// pier a force, null until then; a copy refers to the same body
// calculation, so a check that copies piers between bodies sets it again.
struct VnPier {
    // left chooses the direction: true turning to the left. For every
    // support whose stabilising forces hold the id, (its id, the force) when
    // the force times its lever arm is not zero; raw is not read.
    void GetStableConEffect(bool left, bool raw, int id, SupportForceList& out) const;
    // For every support whose overturning forces of the direction hold the
    // id, (its id, the force), or the force times its lever arm when raw is
    // false.
    void GetUnStableConEffect(bool left, bool raw, int id, SupportForceList& out) const;
    // out[support id] for every support that recorded a force of the
    // combination under the id.
    void GetTkCombForce(const CString& comb, int id, std::map<int, double>& out) const;

    // The first support of the id; null when none.
    const VnSingleSupport* FindSupport(int id) const;
    // The supports that can lose contact in turn: all but the pivot.
    int GetInvalidSupportCount() const;
    // The i-th of them, counted from the last support turning to the left,
    // from the first turning to the right; null outside them.
    const VnSingleSupport* GetInvalidSupport(bool left, int i) const;
    // The lever arm of the direction of the first support of the id; false
    // when the pier has none.
    bool GetSupportLi(bool left, int id, double& out) const;
    // The force under the key on the support of the id: overturning of the
    // direction (with the lever arm of the keyed support when the body
    // knows it), stabilising, or of the named combination. False when the
    // pier has no support of the id.
    bool SetLiveLoadConForce(bool left, int id, int key, double force);
    bool SetStaticLoadConForce(int id, int key, double force);
    bool SetTkForce(const CString& comb, int id, int key, double force);

    // The name and the supports; the owner is not stored.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print(int mode) const;

    CString m_strName;
    std::vector<VnSingleSupport> m_vecSupport;
    VnOverTurnBodyCalc* m_pOwner = nullptr;
};

// The stability of one support in one direction.
class VnOverTurnCof {
public:
    virtual ~VnOverTurnCof() = default;
    VnOverTurnCof() = default;
    VnOverTurnCof(const VnOverTurnCof&) = default;
    VnOverTurnCof& operator=(const VnOverTurnCof&) = default;

    // The three values in order, as doubles.
    virtual void Write(CVnBlockFile* file) const;
    virtual bool Read(CVnBlockFile* file);
    // Prints nothing: the body's report prints the values.
    virtual void Print() const {}

    // "稳定系数", "稳定效应", "失稳效应"
    double m_dFactor = 0.0;
    double m_dStable = 0.0;
    double m_dOverturn = 0.0;
};

// The check of one body.
struct VnOverTurnCheckResOne {
    // The name, both directions' records, the piers, the named forces.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // The piers' data, then both directions' records.
    void Print() const;
    // The stability of the support in the direction; null when none.
    const VnOverTurnCof* GetResult(int id, bool left) const;
    // Kind 0 the stability factor, 1 the stabilising, 2 the overturning
    // effect of the support in the direction.
    void SetResult(bool left, int id, int kind, double value);
    // Every pier in order appends its pairs.
    void GetStableConEffect(bool left, bool raw, int id, SupportForceList& out) const;
    void GetUnStableConEffect(bool left, bool raw, int id, SupportForceList& out) const;
    // Every pier in order; the direction is not read.
    void GetTkCombForce(bool left, const CString& comb, int id, std::map<int, double>& out) const;
    // Appends the support each pier turns about: its first support turning
    // to the left, its last turning to the right; a pier without supports
    // gives none.
    void GetValidSupportList(bool left, std::vector<int>& out) const;
    // The concurrent reactions of the support's stabilising (stable set) or
    // overturning side under their label, replacing an entry there. The
    // stabilising list is stored only when it holds more than one pair, the
    // overturning one always. The supports are not read.
    void GetConForce(bool left, const std::vector<int>& supports, int id, LabelledSupportForces& out,
                     bool stable) const;
    // The check keeps no single support force: 0 for every support.
    double GetSupportForce(int id, bool left, bool stable) const;

    CString m_strBodyName;
    // Turning to the left, to the right: id to its stability. A negative id
    // is an elastic link element ("连接单元"), any other a support ("支座");
    // the two maps may hold the same id with different results.
    std::array<std::map<int, VnOverTurnCof>, 2> m_mapResult;
    std::vector<VnPier> m_vecPier;
    NamedSupportForces m_mapNamedForce;
};

// The outcome for one support as the result queries hand it out.
struct VnOverTurnSupportRes {
    long long m_nReserved = 0;
    CString m_strName;
    bool m_bElasticLink = false;
    // The lever arm of the asked direction.
    double m_dLever = 0.0;
    // The concurrent force shared by all load cases when they agree.
    double m_dForce = 0.0;
    // The stabilising, then the overturning side's reactions by label.
    LabelledSupportForces m_mapEffect;
    LabelledSupportForces m_mapEffect2;
    std::map<int, double> m_mapCombForce;
    // The lever arm times the shared concurrent force.
    double m_dMoment = 0.0;
    // Each concurrent force times the lever arm.
    SupportForceList m_vecMoment;
    std::map<int, VnOverTurnCof> m_mapCof;
};

// The supports of one pier by id, with the valid ids in the check's order.
struct VnOverTurnPierRes {
    // The name of the support of the id; empty when the pier has none.
    void GetName(int id, CString& name) const;

    std::map<int, VnOverTurnSupportRes> m_mapSupport;
    std::vector<int> m_vecValidID;
};

// Pier name to its outcome.
struct VnOverTurnRes {
    // Every stability record of every support of every pier (piers in name
    // order, supports and records in id order) under the name the pier
    // gives the record's id, a later one replacing an earlier of the same
    // name; out is emptied first. Whether out holds any.
    bool GetCofList(std::map<CString, VnOverTurnCof>& out) const;

    std::map<CString, VnOverTurnPierRes> m_mapPier;
};

}  // namespace VnData
