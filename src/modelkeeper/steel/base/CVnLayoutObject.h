#pragma once
// The base of bar items and tendon items: the layouts of one kind of bar
// or tendon placed several times across a component, the cached shape of
// each instance by its id, and the messages the item collects while it is
// installed in a parallel loop (printed by its owner afterwards). Used by
// one thread at a time.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/steel/base/ShapeData.h"
#include "platform/afx/CString.h"

class CArchive;
class CQVCurve;
class CVNM_SynModel;
class RefComList;
class CVND_SectionInst;

// The sub-section of the section instance that holds the section point (z
// across, y up): the first that contains it; else, with the fallback flag,
// the main one; else the concrete one whose vertical extent lies nearest
// to y (the main one when there is no concrete one). Empty when none is.
CString GetAnchorSubSectionName(const CDblPoint& point, const CVND_SectionInst& section, int mainFallback);

class CVnLayoutObject {
public:
    static const unsigned m_sVersion;

    CVnLayoutObject() = default;
    CVnLayoutObject(const CVnLayoutObject&) = default;
    CVnLayoutObject& operator=(const CVnLayoutObject&) = default;
    virtual ~CVnLayoutObject() = default;

    // Version, modify flag, ignore flag, then the layouts; a layout count
    // that is negative or beyond a million reads as none.
    virtual void Serialize(CArchive& ar);
    // Version, then the cached shapes by increasing id. Loading empties the
    // cache first and drops what it read when the archive fails.
    virtual void SerializeCacheData(CArchive& ar);

    // A new layout with a new id; sets bit 0 of the modify flag.
    void AddLay(const CString& refLineName, double offset, const CString& name, int catenation);
    // A copy with the same id; sets bit 0.
    void AddLay(const CVnLayoutItem& layout);
    // Removes the first layout of the name and its cached shape; 0 when
    // there is none.
    int DeleteLay(const CString& name);
    // The first layout of the name takes the first replacement but keeps
    // its id; the others are appended. Sets bit 0, drops the cached shape
    // and returns the id; all bits set when there is no such layout.
    unsigned ModifyLay(const CString& name, const std::vector<CVnLayoutItem>& replacements);
    // Removes the layouts; cache, flags and messages stay.
    void Clear() { m_vecLayout.clear(); }
    bool GetLayout(unsigned id, CVnLayoutItem& out) const;
    int GetInstance(unsigned id, CVnLayoutItem& out) const { return GetLayout(id, out) ? 1 : 0; }
    // Appends the ids in layout order.
    void GetLayoutItemIDs(std::vector<unsigned>& ids) const;
    // 1 when there is no layout of the id.
    int GetInstanceCatenationCount(unsigned id) const;
    int GetInstanceOverLapCount(unsigned id) const;

    // A copy of the id's cached shape; 0 when there is none.
    int GetItemShapeData(unsigned id, ShapeData& out) const;
    // The id's cached shape read in place (queries run once per layout for
    // every check point, and a shape holds curves of many segments); null
    // when there is none. Valid until the cache changes.
    const ShapeData* FindItemShape(unsigned id) const;
    // List A (listA set) or B of the id's shape; with list A an id without
    // shape takes the only cached shape when there is exactly one.
    bool GetOneTendonShape(unsigned id, std::vector<CDblPoint3>& points, int listA) const;
    // The same list read in place; null where GetOneTendonShape is false.
    const std::vector<CDblPoint3>* FindOneTendonShape(unsigned id, int listA) const;
    bool GetOneTendonShapeLength(unsigned id, double& length) const;
    // The x of the ends of the cached elevation curve.
    bool GetOneTendonFromCompStartDistance(unsigned id, double& start, double& end) const;
    void ClearCacheData() { m_mapShape.clear(); }
    // Fills the anchorage data of the layout's cached shape: at each end the
    // generated section's id and the sub-section that holds the end point,
    // the end heights and the end directions of the elevation curve.
    void FillItemMaoGuInfo(const CVnLayoutItem& layout, const RefComList& list, int mainFallback);

    void AddErrorMessage(int kind, const CString& text) { m_vecErrorMessage.emplace_back(kind, text); }
    void ClearErrorMessage() { m_vecErrorMessage.clear(); }
    const std::vector<std::pair<int, CString>>& GetErrorMessage() const { return m_vecErrorMessage; }

    // Every layout a new id; a cached shape moves with it.
    void ReMallocIDs();
    // Every layout's id all bits set; the cache stays.
    void ResetIDs();
    // Renames the layouts' reference lines by the map; a mirror negates
    // every offset.
    void ReplaceRefLine(const std::map<CString, CString>& names, int mirror);
    void RepairData(const CString&, const CString&) {}

    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModifyFlag(unsigned flag) { m_nModifyFlag = flag; }
    unsigned GetModifyFlag() const { return m_nModifyFlag; }
    void SetIgnoreFlag(int flag) { m_nIgnoreFlag = flag; }
    int GetIgnoreFlag() const { return m_nIgnoreFlag; }
    const std::vector<CVnLayoutItem>& GetLayout() const { return m_vecLayout; }
    std::vector<CVnLayoutItem>& Layout() { return m_vecLayout; }

protected:
    // The global points of the layout along the components at the density,
    // straight runs thinned; none reported (kind 0) as a failed shape.
    void ItemPoints(const CVnLayoutItem& layout, const ShapeData& shape, const RefComList& list,
                    std::vector<CDblPoint3>& out, int density, int isTendon,
                    std::vector<std::pair<int, CString>>& messages) const;
    // Computes and caches the layout's shape from the item's curves: both
    // point lists, or one copied when oneList is set; a tendon's length.
    void CalcOneItemShape(const CVnLayoutItem& layout, const RefComList& list, const CQVCurve& elevation,
                          const CQVCurve& plan, int oneList, int isTendon);
    // CalcOneItemShape in two steps, so that the shapes of several layouts
    // can be made on several threads and stored in layout order: the first
    // changes nothing of the object and keeps its messages, the second
    // adds them and caches the shape.
    using ShapeMessages = std::vector<std::pair<int, CString>>;
    ShapeData MakeOneItemShape(const CVnLayoutItem& layout, const RefComList& list, const CQVCurve& elevation,
                               const CQVCurve& plan, int oneList, int isTendon, ShapeMessages& messages) const;
    void StoreOneItemShape(const CVnLayoutItem& layout, ShapeData shape, const ShapeMessages& messages);
    const CVnLayoutItem* FindLayout(unsigned id) const;
    void DeleteCacheData(unsigned id) { m_mapShape.erase(id); }

    CVNM_SynModel* m_pModel = nullptr;
    unsigned m_nModifyFlag = 0;
    std::vector<CVnLayoutItem> m_vecLayout;
    int m_nIgnoreFlag = 0;
    std::map<unsigned, ShapeData> m_mapShape;
    std::vector<std::pair<int, CString>> m_vecErrorMessage;

private:
    // The archived fields once, in the archive's order.
    static const auto& FieldTable();
};
