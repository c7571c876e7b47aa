#pragma once
// The summary of one check kind of the operation stage, read from the
// records of its stored blocks: the governing record with its place, its
// combination, its effect and its resistance or limit in the units each
// line names, and the verdict the record holds. Where a record holds no
// verdict the summary judges only against the limits the design code's
// data give, and says so where they give none.
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVNF_Element;
class CVNF_Model;
class CVNM_SynModel;
class DataBlock;

namespace host {

// The main elements of the stages' finite-element models by id, each
// stage's map made at its first question: the summaries ask for one element
// per stress point and combination, which a scan of the stage's element
// list would make quadratic in the elements. Lives no longer than the
// model's stage models; not shared between threads.
class StageElements {
public:
    explicit StageElements(CVNM_SynModel* model) : model_(model) {}
    CVNM_SynModel* Model() const { return model_; }
    // The element of the id in the stage model of the stage type (a
    // Vn::STAGE_TYPE) and number (0 for the operation stage), with that
    // model; null where the stage has no such element.
    const CVNF_Element* Find(int stageType, unsigned stage, unsigned id, const CVNF_Model*& stageModel);
    // The stress limits worked out so far on the code's concrete grades, in
    // MPa, by the limit's formula, the cube strength f'cu in MPa and the
    // concrete's age in days: the elements of a stage share a few.
    std::map<std::tuple<CString, double, double>, double>& InterpolatedLimits() { return interpolated_; }

private:
    struct Stage {
        const CVNF_Model* model = nullptr;
        std::unordered_map<unsigned, const CVNF_Element*> byId;
    };
    CVNM_SynModel* model_ = nullptr;
    std::map<std::pair<int, unsigned>, Stage> stages_;
    std::map<std::tuple<CString, double, double>, double> interpolated_;
};

// The summaries read records in N, N·m and Pa and print kN, kN·m and MPa.
inline constexpr double kSummaryKilo = 1e3;
inline constexpr double kSummaryMega = 1e6;

// Where a row's governing value acts: an element end (element), a
// support (node), or a component's check point (component and x); the
// book names each as the model does. detail tells the point or edge of the
// section: "应力点 2 顶板上缘", "下缘".
struct CheckPlace {
    enum Kind { kNone, kElementEnd, kSupport, kCheckPoint };
    Kind kind = kNone;
    unsigned id = 0;  // the element or the support's node
    bool left = true;
    CString component;
    double xMetres = 0.0;  // of a check point, m along its component
    CString detail;
};
CheckPlace ElementEndPlace(unsigned element, bool left, const CString& detail = CString());

// One row of a check kind's table in the calculation book: the governing
// value of one check under one combination beside its resistance or limit,
// both as text in the row's unit, and the verdict; a check not computed or
// not judged has a row too, its verdict saying why.
struct CheckRow {
    CString item;         // the check: "抗弯承载力 γ0·Md ≤ Mu"
    CString combination;  // "基本组合 MAX_MY"
    CheckPlace place;
    CString design;       // the design value or effect
    CString limit;        // the resistance or limit
    CString unit;
    CString clause;       // empty: the clause of the check kind
    CString verdict;      // "通过", "不通过", "不作判断: …", "未计算: …"
};

class CheckKindSummary {
public:
    virtual ~CheckKindSummary() = default;
    // Takes the records of one block of the kind, stored at the path whose
    // last field is the combination; a block of another type is passed by.
    virtual void Take(const DataBlock& block, const CString& combination) = 0;
    // Takes the stage's stress-point sections, which tell each stress point's
    // kind, before any record; the block outlives every Take. A kind whose
    // records need no point kinds passes it by.
    virtual void TakeStressPoints(const DataBlock&) {}
    // Takes the single-case stresses of the prestress's total effects that
    // the operation stage's combinations add (the construction stages' and
    // the operation stage's), before any record; the blocks outlive every
    // Take. A kind that does not check a point's precompression passes
    // them by.
    virtual void TakePrestress(const std::vector<const DataBlock*>&) {}
    // The lines under the kind's title as the terminal shows them, and the
    // rows of its table in the book, from one pass over the governing
    // records so that the two tell the same figures.
    virtual void Report(std::vector<CString>& lines, std::vector<CheckRow>& rows) const = 0;
    void Lines(std::vector<CString>& lines) const {
        std::vector<CheckRow> rows;
        Report(lines, rows);
    }
    std::vector<CheckRow> Rows() const {
        std::vector<CString> lines;
        std::vector<CheckRow> rows;
        Report(lines, rows);
        return rows;
    }
};

// The summary of the check kind named by the word its block paths hold
// after the stage; null for a word the summary does not read. The model,
// when given, supplies the design code's limits of the stresses.
std::unique_ptr<CheckKindSummary> MakeCheckKindSummary(const CString& word, CVNM_SynModel* model);
// The same for the strength checks, the stress checks, the other
// serviceability checks and the supports.
std::unique_ptr<CheckKindSummary> MakeStrengthSummary(const CString& word);
std::unique_ptr<CheckKindSummary> MakeStressSummary(const CString& word, CVNM_SynModel* model);
std::unique_ptr<CheckKindSummary> MakeServiceSummary(const CString& word, CVNM_SynModel* model);
std::unique_ptr<CheckKindSummary> MakeSupportSummary(const CString& word);

// A stress limit of the design code's check items: its formula and its
// value worked out for the concrete grade and check type of an element end
// (MPa, a magnitude). found is false where the code's data give no formula
// for the quantity under the combination, or it cannot be worked out.
struct StressLimit {
    bool found = false;
    double value = 0.0;
    CString formula;
    CString grade;
    CString checkType;
    // Why the code's check of the quantity under the combination is not
    // judged where its data give no fixed limit; empty where they give no
    // check either.
    CString unjudged;
    // k of a fully prestressed member's crack check σst − k·σpc ≤ 0, whose
    // limit follows the point's precompression σpc; 0 where the member has
    // no such check under the combination.
    double precompressionFactor = 0.0;
    CString precompressionClause;
};
// The limit of the quantity ("压应力", "拉应力", "主压应力", "主拉应力")
// that the code's check items of the kind (5 normal, 6 principal stresses)
// set in the operation stage under the combination, for the element end.
StressLimit CodeStressLimit(StageElements& elements, unsigned element, bool left, int kind, const CString& quantity,
                            const CString& combination);
// The same limit in a construction stage (the transient situation), where
// the code's data give it, as f'ck and f'tk, at the strength the concrete of
// the end has reached at the stage's start: its cube strength f'cu there is
// the grade's times the code's strength ratio at its age (its loading age
// and the days of the stages since it was installed), and the formula is
// worked out on the grades of the code's table about f'cu and interpolated
// linearly. The grade names the age and f'cu; unjudged says why where the
// element gives no loading age or f'cu lies below the table.
StressLimit CodeConstructionStressLimit(StageElements& elements, unsigned stage, unsigned element, bool left, int kind,
                                        const CString& quantity, const CString& combination);
// Where a stress summary finds the limit of a quantity at an element end
// under a combination: the code's data (CodeStressLimit) in the host.
using StressLimitSource = std::function<StressLimit(unsigned element, bool left, int kind, const CString& quantity,
                                                    const CString& combination)>;
// The summary of the stress kind named by the word ("截面应力",
// "截面主应力"), judged against the limits of the source; null for another
// word.
std::unique_ptr<CheckKindSummary> MakeStressSummary(const CString& word, StressLimitSource limits);

// The code's limit of a tendon's tensile stress σpe + σp at an element end
// under a combination, worked out on the tendon's prestressing-steel grade
// (MPa, a magnitude). checked is false where the code's check items do not
// check the tendons of the end's check type under the combination; found is
// false where they do without a limit this summary can judge, unjudged then
// saying why.
// The design code's check type of an operation element; false without a
// model, its code settings or the element.
bool OperationCheckType(StageElements& elements, unsigned element, CString& checkType);
struct TendonLimit {
    bool checked = false;
    bool found = false;
    double value = 0.0;
    CString formula;
    CString unjudged;
};
TendonLimit CodeTendonLimit(StageElements& elements, unsigned element, const CString& grade, const CString& combination);
using TendonLimitSource =
    std::function<TendonLimit(unsigned element, const CString& grade, const CString& combination)>;
// The summary of the tendons' stresses under the combinations of the normal
// stresses' blocks, judged against the limits of the source or the code's.
std::unique_ptr<CheckKindSummary> MakeTendonStressSummary(TendonLimitSource limits);
std::unique_ptr<CheckKindSummary> MakeTendonStressSummary(CVNM_SynModel* model);

// Whether a candidate record displaces the kept governing one: a failing
// record outranks a passing one, and of two alike the one nearer its limit
// (the larger nearness, effect over resistance or limit) does.
bool Outranks(bool passed, double nearness, bool keptPassed, double keptNearness);
// The candidate that governs a kind so far: the first offered, then any
// that outranks the kept one.
template <class Candidate>
class Governing {
public:
    void Offer(bool passed, double nearness, const Candidate& candidate) {
        if (found_ && !Outranks(passed, nearness, passed_, nearness_)) return;
        found_ = true;
        passed_ = passed;
        nearness_ = nearness;
        candidate_ = candidate;
    }
    bool Found() const { return found_; }
    bool Passed() const { return passed_; }
    const Candidate& Get() const { return candidate_; }

private:
    bool found_ = false;
    bool passed_ = true;
    double nearness_ = 0.0;
    Candidate candidate_{};
};
// The verdict word of a record's pass flag.
const char* VerdictWord(bool passed);
// The place of an element end in the summary: "单元 12 左端".
CString ElementEnd(unsigned element, bool left);
// The name of an envelope slot 0 to 11 ("MAX_N" … "MIN_MZ").
CString SlotName(int slot);
// The combination a block's path ends in: its last field.
CString CombinationOf(const CString& path);

}  // namespace host
