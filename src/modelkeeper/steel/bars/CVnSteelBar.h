#pragma once
// The ordinary reinforcement of one component entry: its bar items (plain,
// side, inclined, bent-up and circle-layout bars), the section layout
// objects that place bars along lines of the cross-section, the concrete
// covers, the options of the automatic bar design, and the top and bottom
// offsets between which the inclined bars run. The editor changes it
// through the editing operations, which mark it dirty; the steel table
// installs it into the section instances of the elements, and the curve
// components ask it for the bars a section cut crosses.
#include <map>
#include <vector>

#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/steel/base/OneSteelShape.h"
#include "modelkeeper/steel/table/UserSelectedSteelParam.h"
#include "platform/numerics/CLine2.h"

class CArchive;
class CQVCurve;
class CVnSteelBarItem;
class SecLayoutObjInfo;
namespace Vn {
struct VnSteelTendonInfo;
}  // namespace Vn

class CVnSteelBar : public CVnSteel {
public:
    static const int m_sVersion;

    CVnSteelBar() = default;
    CVnSteelBar(const CVnSteelBar& other);
    CVnSteelBar& operator=(const CVnSteelBar& other);
    ~CVnSteelBar() override;

    // The base, version 3, the user parameters and covers, the items, the
    // section objects; reads versions 1 to 3, another raising the archive's
    // error.
    void Serialize(CArchive& ar) override;
    // The items' computed shapes; a stored item count that differs from
    // the items' is read and dropped.
    void SerializeCacheData(CArchive& ar);
    CVnSteel* Clone() const override { return new CVnSteelBar(*this); }
    void SetModel(CVNM_SynModel* model) override;
    // Installs every item into the section instances of the elements it
    // passes; nothing when nothing changed and force is not set.
    void Install(bool force) override;
    // Recomputes the shapes alone; the installed ids stay.
    void ReCalcAllSteelsShape();
    // Follows the source's layout onto the components: renames and mirrors
    // the lines of the items and marks them for recomputation.
    void ApplyComp(CVnSteel* source, const RefComList& components, int force) override;

    // Editing; every operation but Clear, the covers and the parameters
    // marks the bar set dirty.
    void AddBarItem(const CVnSteelBarItem& item);
    // An inclined or side bar takes every item of its name with it, another
    // the first of its name.
    void DeleteBarItem(const CVnSteelBarItem& item);
    // Dirty only when the bar line changed; nothing without an item of the
    // old name.
    void ModifyBarItem(const CVnSteelBarItem& oldItem, const CVnSteelBarItem& newItem);
    void ModifyBarItemEx(const CString& name, const std::vector<CVnSteelBarItem>& items);
    void ModifyBarItemSecObjInfo(const CString& name, const SecLayoutObjInfo& object);
    void AddSecObj(const SecLayoutObjInfo& object);
    void DeleteSecObj(const CString& name);
    void ModifySecObj(const SecLayoutObjInfo& oldObject, const SecLayoutObjInfo& newObject);
    void ClearSecObj();
    // Deletes the items and section objects.
    void Clear();
    // Draws and dumps what installation produced; the option words ("LM",
    // "PM", "DM", "ELE", "PT", "GJ", "INFO") in any case. The files go into
    // the folder, or a private one made for the call when it is empty;
    // false when one could not be written, the later ones then skipped.
    bool ShowSteelsShape(const CString& options, const CString& folder = CString()) const;
    void ClearSteelsShape();
    void SetProtectiveLayerThickness(std::vector<double> thicknesses) { m_vecProtectiveLayerThickness = std::move(thicknesses); }
    void SetUserSelectedParameter(const UserSelectedSteelParam& param) { m_UserParam = param; }
    void UpdateMatIDName();
    void RepairData(const CString& kind, const CString& value);

    // Queries. The lists hand out the bar set's own objects.
    int IsEmpty() const { return m_vecSteelBarItem.empty() ? 1 : 0; }
    std::vector<CVnSteelBarItem*> GetSteelBarItemList() const { return m_vecSteelBarItem; }
    std::vector<SecLayoutObjInfo*> GetSecObjList() const { return m_vecSecObj; }
    SecLayoutObjInfo* FindSecObj(const CString& name) const;
    void GetSecObjNames(std::vector<CString>& names) const;
    void GetSteelBarIDList(std::vector<unsigned>& ids) const;
    void GetMaterialIDVec(std::vector<unsigned>& ids) const;
    void GetMaterialNameVec(std::vector<CString>& names) const;
    double GetProtectiveLayerThickness() const;
    // The cover thicknesses (mm) as entered; the single value 0 when the
    // bar set has none.
    std::vector<double> GetProtectiveLayerThicknessVec() const;
    void GetUserSelectedParameter(UserSelectedSteelParam& param) const { param = m_UserParam; }
    // Both 0 until the offsets have been computed.
    void GetXieJinTopBotOffset(double& top, double& bottom) const;
    // The smallest distances of the plain bars from the top and the bottom
    // edge.
    void CalcXieJinTopBotOffset();

    // The shapes of every instance by item name.
    void GetAllSteelShape(std::map<CString, std::vector<OneSteelShape>>& out) const;
    // The shapes of the items of the material (all for an empty name).
    void GetSteelGroupShapeByType(const CString& material, std::vector<OneSteelShape>& out) const;
    // Appends the bars that the cut crosses, in elevation or in plan, with
    // their crossing angle against the reference curve.
    void GetCrossSteels(std::vector<Vn::VnSteelTendonInfo>& out, const CLine2& line, const CQVCurve& reference,
                        bool elevation) const;

    std::vector<double> m_vecProtectiveLayerThickness;

private:
    int UpdateSteelShape(int force);
    void OutputErrorMessage();
    // The twelve steps of installing and of recomputing the shapes.
    void RunItems(bool install, bool force);
    double PairedSpacing(std::size_t index) const;
    void AppendShapes(const CVnSteelBarItem& item, bool withOverlap, std::vector<OneSteelShape>& out) const;

    std::vector<CVnSteelBarItem*> m_vecSteelBarItem;
    std::vector<SecLayoutObjInfo*> m_vecSecObj;
    UserSelectedSteelParam m_UserParam;
    std::vector<double> m_vecXieJinOffset;
    // The stored and copied fields once, in the newest archive's order.
    static const auto& FieldTable();
};
