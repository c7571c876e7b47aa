#pragma once
// One family of prestressing tendons of a tendon object: every tendon that
// follows one vertical bend and, optionally, one plan bend, placed across
// the member by the layouts, each layout one tendon instance. The item
// works out each instance's shape from its bends and reference lines, cuts
// it at its couplers, installs it into the section instances of the
// elements it passes as section tendon records, keeps the elements passed,
// and carries the material, stretch batch and coupler-piece data.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/steel/base/CVnLayoutObject.h"
#include "platform/afx/CString.h"

class CArchive;
class CQVCurve;
class CVnTendon;
class PolylineDistanceIndex;
class CVnTendonWan;
class CVND_CompElement;
class CVND_SectionInst;
class CVND_SubSectionTendon;
class CVND_TendonMaterial;

// Elements passed: finite-element id and component name.
using TendonThroughList = std::vector<std::pair<unsigned, CString>>;

// Stores the record in the section instance's sub-section that holds its
// point: the first containing concrete one (any one for an external
// tendon); else an external tendon's main one; else the concrete one whose
// vertical extent lies nearest, the main one without concrete ones.
void AddTendonRecordToSection(const CVND_SubSectionTendon& record, CVND_SectionInst& section, int atStart);

class CVnTendonItem : public CVnLayoutObject {
public:
    static const unsigned m_sVersion;
    // Names a plan bend that is no plan bend.
    static constexpr const char* kStraightPlan = "直线";

    CVnTendonItem() = default;
    CVnTendonItem(const CVnTendonItem&) = default;
    CVnTendonItem& operator=(const CVnTendonItem&) = default;
    ~CVnTendonItem() override = default;

    // The layouts, then version 2 with the names, batch, couplers, piece
    // data and material; version 1 is read, another raises the archive's
    // error. The stretch batch is resolved after loading.
    void Serialize(CArchive& ar) override;
    // The shapes, then version 2 and the elements passed.
    void SerializeCacheData(CArchive& ar) override;

    void SetPWName(const CString& name);
    void SetSWName(const CString& name);
    const CString& GetPWName() const { return m_strPWName; }
    const CString& GetSWName() const { return m_strSWName; }
    // The plan-bend name without its leading "-" and true when it had one.
    bool GetPWRealName(CString& name) const;
    bool HasPlanBend() const { return !m_strPWName.IsEmpty() && m_strPWName != kStraightPlan; }

    void SetStretchBatchName(const CString& text);
    const CString& GetStretchBatchNameEx() const { return m_strStretchBatch; }
    void GetStretchBatchName(CString& name, std::vector<double>& values) const;
    int MatchStretchBatchName(const CString& name) const { return name == m_strBatchName ? 1 : 0; }
    // Resolves the raw stretch-batch text again.
    void UpdateCacheData() { ParseNameWithFactors(); }

    const NameIDStruc& GetMat() const { return m_mat; }
    unsigned GetMatID() const { return m_mat.m_nID; }
    const CString& GetMatName() const { return m_mat.m_strName; }
    void SetMatID(unsigned id);
    void SetMatName(const CString& name);
    void UpdateMatIDName();
    // A copy of the item's entry of the tendon-material table, bound to
    // the model, with the vertical bend's tensioning end; false without a
    // model, tendon object or entry.
    bool GetMaterial(const CVnTendon* tendon, CVND_TendonMaterial& out) const;

    int IsHasConnection() const { return !m_strStartLJQ.IsEmpty() || !m_strEndLJQ.IsEmpty(); }
    void DisposeAlongMirror() { std::swap(m_strStartLJQ, m_strEndLJQ); }
    void GetThroughElement(int id, TendonThroughList& out) const;
    const TendonThroughList& GetThroughElements() const { return m_vecThroughElement; }
    void SetThroughElements(TendonThroughList elements) { m_vecThroughElement = std::move(elements); }
    // Forgets the elements passed, of the item and of every instance.
    void ClearThroughElements() {
        m_vecThroughElement.clear();
        m_mapInstThroughElement.clear();
    }

    // Works out the shapes and installs the instances into the sections
    // of the components' elements; the modify flag becomes 0.
    void Install(CVnTendon* tendon, const RefComList& list, bool force);
    // The records of the instances at x (along the joined components) into
    // the section instance at the element's start (atStart set) or end;
    // the number stored.
    int InstallSectionTendon(CVnTendon* tendon, double x, int atStart, const CVND_CompElement* element,
                             CVND_SectionInst* section);
    // Works out the shapes only.
    void RecalcShape(CVnTendon* tendon, const RefComList& list);

    CString m_strLJQTag;
    CString m_strStartLJQ;
    CString m_strEndLJQ;
    // 0 left end, 1 right end, 2 both ends.
    int m_nPieceTensionType = 2;
    int m_nPieceIndex = 0;
    int m_nPieceCount = 0;

protected:
    void SetThroughElement(int id, const CVND_CompElement* element);
    bool CalcInstanceShapes(CVnTendon* tendon, const RefComList& list, const CVnTendonWan* vertical, bool force,
                            int oneList);
    bool CalcBoundary(const CVnTendonWan* vertical, const RefComList& list, CQVCurve& elevation, CQVCurve& plan);

private:
    // Each instance's distances along its shape, made once for all the
    // element ends of one installation.
    using ShapeDistances = std::map<unsigned, PolylineDistanceIndex>;
    int InstallSectionTendon(CVnTendon* tendon, double x, int atStart, const CVND_CompElement* element,
                             CVND_SectionInst* section, const ShapeDistances& distances);
    // One element end's records, what making them reported and the
    // instances that passed the element, made on any thread.
    struct SectionCall;
    // The call's records of the instances at x; the item is not changed.
    void SectionTendonRecords(const CVnTendon& tendon, double x, const ShapeDistances& distances,
                              SectionCall& call) const;
    // Keeps what the call reported and stores its records into its section;
    // the number stored.
    int StoreSectionCall(const SectionCall& call);
    // Keeps what the call reported and the instances that passed, leaving
    // its records to be stored; the number of its records.
    int KeepSectionCall(const SectionCall& call);
    void CalcOneItemShapeWhole(CVnLayoutItem layout, const RefComList& list, const CQVCurve& elevation,
                               const CQVCurve& plan);
    void ParseNameWithFactors();
    bool PlanBendChanged(const CVnTendon* tendon) const;
    bool HasEveryShape(int oneList) const;
    void FillRecord(const CVnTendon* tendon, CVND_SubSectionTendon& record) const;
    // The archived fields once, in the newest archive's order, and the
    // cache's after the layouts'.
    static const auto& FieldTable();
    static const auto& CacheFieldTable();

    CString m_strPWName;
    CString m_strSWName;
    NameIDStruc m_mat;
    CString m_strStretchBatch;
    TendonThroughList m_vecThroughElement;
    std::map<int, TendonThroughList> m_mapInstThroughElement;
    CString m_strBatchName;
    std::vector<double> m_vecTensile;
};
