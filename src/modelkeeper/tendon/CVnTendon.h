#pragma once
// The prestressing tendons laid out in the components of one tendon entry:
// tendon items grouped into item tables by the name of the vertical bend
// they follow, each layout of an item one tendon instance; the plan and
// vertical bends; the user parameters of the tendon design; and two
// derived caches, the patch cache (per stretch batch its instances and
// their paths) and the instance index (instance id to item).
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/tendon/CVnTendonItemTable.h"
#include "modelkeeper/tendon/CVnTendonWan.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"
#include "modelkeeper/tendon/OneTendonShape.h"
#include "modelkeeper/tendon/PatchNameStruc.h"
#include "modelkeeper/tendon/UserSelectedTendonParam.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CLine2.h"

class CArchive;
class CQVCurve;
class CConstructionLine;
class CVND_CompElement;
class CVND_TendonMaterial;
class CVnLayoutItem;
namespace Vn {
struct VnSteelTendonInfo;
}  // namespace Vn

// Whether the curve's distance from both lines changes over the range
// (a, b) of x by at least slope times the range's length; 0 without an
// element.
int IsTendonInclined(const CVND_CompElement* element, const std::pair<double, double>& range,
                     const CConstructionLine& first, const CConstructionLine& second, const CQVCurve& curve,
                     double slope);

class CVnTendon : public CVnSteel {
public:
    static const unsigned m_sVersion;
    // Guards what the parallel installation of tendon items shares: the
    // section instances that receive tendon records, and the patch cache.
    static std::mutex m_sTendonLock;
    // The id that stands for every instance of a group.
    static constexpr unsigned kAllInstances = ~0u;

    CVnTendon() = default;
    CVnTendon(const CVnTendon& other);
    // Deep copy: own tables and bends, the index rebuilt into own items.
    CVnTendon& operator=(const CVnTendon& other);
    ~CVnTendon() override;

    void Serialize(CArchive& ar) override;
    CVnSteel* Clone() const override;
    void SetModel(CVNM_SynModel* model) override;
    virtual void SerializeCacheData(CArchive& ar);

    // Editing; each marks the object dirty as stated in its source.
    void AddTendon(const CString& group, const std::vector<CVnTendonItem>& items);
    void DeleteTendon(const CString& group, const CString& instance);
    void ModifyTendon(const CString& group, const CString& newGroup, const std::vector<CVnTendonItem>& items);
    void ModifyTendon(const CString& group, const CString& instance, const CVnTendonItem& item);
    void AddWan(const CVnTendonWan& bend, int plan);
    void DeleteWan(const CString& name, int plan);
    void ModifyWan(const CString& name, const CVnTendonWan& source, int plan);
    void Clear();
    // As the bar object's dump, with "QUERY" in place of "GJ".
    bool ShowTendonsShape(const CString& options, const CString& folder = CString()) const;
    int IsEmpty() const;
    // Reports unresolvable materials, bend faults and anchorages off the
    // nodes; changes nothing.
    void DataCheck();
    void UpdateMatIDName();
    void GetUserSelectedTendonParam(UserSelectedTendonParam& out) const { out = m_UserParam; }
    void SetUserSelectedTendonParam(const UserSelectedTendonParam& param) { m_UserParam = param; }
    void RepairData(const CString&, const CString&) {}

    // Removes the installed data of the id, or with kAllInstances of every
    // instance of the group; nothing for an unknown group.
    void UnInstall(const CString& group, unsigned id);

    // Installation. Each run does nothing without a model or when none of
    // the applied components is in it; a forced run, or one after the
    // reference data changed, rebuilds the lines and recomputes every bend
    // and instance, another only what is marked, and only for a dirty
    // object. Install renumbers every instance; InstallElements keeps the
    // ids on the full road.
    void Install(bool force) override;
    void InstallElements(bool force);
    // Shapes and caches alone: no anchorage data, no installed ids.
    void ReCalcAllTendonShape();
    // Follows the source's layout onto the components: renames and mirrors
    // bends and items, renames the entry's vertical tendons.
    void ApplyComp(CVnSteel* source, const RefComList& list, int force) override;
    // Recomputes one vertical bend and reinstalls its group; the flags stay.
    void UpdateInstall(const CString& bend);
    // Drops the caches and every item's computed results and ids.
    void ClearTendonsShape();
    // The material cache, the patch cache and the instance index.
    void UpdateCacheData();

    // Finding items and bends.
    // The first bend of the name in the plan list (plan set) or the
    // vertical list; null when there is none.
    CVnTendonWan* FindWan(const CString& name, int plan) const;
    std::vector<CVnTendonWan> GetWan(int plan) const;
    std::vector<CVnTendonItem*> GetTendon() const;
    // 1 when an item was copied.
    int FindTendon(const CString& planBend, const CString& group, const CString& batch, CVnTendonItem& out) const;
    int FindTendon(const CString& layoutName, CVnTendonItem& out) const;
    void FindTendon(const CString& group, std::vector<CVnTendonItem>& out) const;
    void GetMergedTendon(std::vector<CVnTendonItem>& out) const;

    // Ids, names and tension values; a piece of -1 means any piece.
    void GetTendonIDList(std::vector<unsigned>& ids) const;
    // Adds the id and name of every instance; an id already in the map
    // keeps its name, and the map is not cleared.
    void GetTendonIDMap(std::map<unsigned, CString>& out) const;
    void GetTendonIDMap(const CString& group, std::map<unsigned, CString>& out) const;
    void GetTendonnNameVec(std::vector<CString>& names) const;
    void GetAllTendonGroupName(std::vector<CString>& names) const;
    bool FindTendonIDList(const CString& batch, std::vector<unsigned>& ids, int piece) const;
    // True when the patch cache answered, false when the list was worked
    // out from the items.
    bool FindTendonIDList(const CString& batch, std::vector<VnWayTendonItem>& items, int piece) const;
    bool FindTendonNameList(const CString& batch, std::vector<CString>& names, int piece) const;
    int FindTendonTensileList(const CString& batch, std::vector<double>& values) const;
    bool FindTendonTensileTypeList(const CString& batch, std::map<CString, int>& types, int piece) const;

    // One instance by id.
    bool FindTendonLength(unsigned id, double& length) const;
    bool FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const;

    // Shapes of every instance by stretch batch name.
    void GetAllTendonGroupShape(std::map<CString, std::vector<OneTendonShape>>& shapes, int listA) const;
    void GetTendonGroupShape(const CString& batch, std::vector<OneTendonShape>& out, int listA) const;
    void GetTendonGroupShapeByType(const CString& material, std::vector<OneTendonShape>& out, int listA) const;

    // Appends the tendons that the cut (an inclined crack) crosses, in
    // elevation or in plan, each with its angle to the reference curve at
    // sectionX (mm along the tendon's components: the normal section at the
    // crack's compressed end), the angle by which it resists the shear.
    void GetCrossTendons(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& cut, double sectionX,
                         const CQVCurve& reference, bool elevation) const;

    // Item tables by group name; a group may hold no table.
    std::map<CString, std::unique_ptr<CVnTendonItemTable>> m_mapItemTable;
    // Plan and vertical bends in order of entry, owned.
    std::vector<std::unique_ptr<CVnTendonWan>> m_vecPWWan;
    std::vector<std::unique_ptr<CVnTendonWan>> m_vecSWWan;
    std::map<CString, PatchNameStruc> m_mapPatch;
    // The start of the left end line of the object whose patch cache is
    // being built; read by the tasks of that loop.
    static CDblPoint m_sLeftEndOrigin;
    // Instance id to the item holding the layout; not owned.
    std::map<unsigned, CVnTendonItem*> m_mapInstance;
    UserSelectedTendonParam m_UserParam;

    // Rebuilds the instance index.
    void UpdateOtherCacheData();

private:
    enum class TendonRun { Install, InstallElements, Recalc };
    void RunInstallation(TendonRun run, bool force);
    int IsNeedReCalc() const;
    int UpdateTendonShape(int force);
    void UpdateLJQSteelIns();
    void UpdatePatchCacheData();
    // One item's contribution to the patch cache; false when it makes none.
    bool DisposeCacheData(const CVnTendonItem* item, PatchNameStruc& contribution) const;
    void MergePatchContribution(const PatchNameStruc& contribution);
    VnWayTendonItem MakeWayItem(const CVnTendonItem& item, const CVnLayoutItem& layout,
                                const CVND_TendonMaterial& material, double originX) const;
    void OutputErrorMessage();
    void CalcMaoguInfo();
    void UpdateWanModifyFlag();
    void ComputeWayItems(const CString& batch, std::vector<VnWayTendonItem>& items, int piece) const;
    OneTendonShape MakeOneShape(const CVnTendonItem& item, const CVnLayoutItem& layout, int tensionType,
                                int listA) const;
    void GetAllTendonGroupShapeWithLJQ(const CVnTendonWan* bend, std::vector<CVnTendonItem> items,
                                       std::map<CString, std::vector<OneTendonShape>>& shapes, int listA) const;
    void GetAllTendonGroupShapeWithoutLJQ(const CVnTendonWan* bend, std::vector<CVnTendonItem> items,
                                          std::map<CString, std::vector<OneTendonShape>>& shapes, int listA) const;
    void GroupShapesOfTable(const CVnTendonWan* bend, const CVnTendonItemTable& table,
                            std::map<CString, std::vector<OneTendonShape>>& shapes, int listA) const;
    // The stored and copied fields once, in the archive's order.
    static const auto& FieldTable();
};
