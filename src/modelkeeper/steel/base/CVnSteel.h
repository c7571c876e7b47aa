#pragma once
// What ordinary bars and tendons laid out along components have in common:
// the owning model, the components they are applied to with their derived
// reference lines (RefComList), three state flags and one editor setting.
// It offers the reference lines and planes to the layouts, removes the
// instances of its previous installation, and builds the name maps with
// which the layouts follow their lines onto other components (ApplyComp);
// the bar and tendon kinds call that first and then rename their own
// layouts with the maps.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/afx/CString.h"

class CArchive;
class CQVCurve;
class CVNM_SynModel;

class CVnSteel {
public:
    static const unsigned m_sVersion;

    CVnSteel() = default;
    CVnSteel(const CVnSteel&) = default;
    CVnSteel& operator=(const CVnSteel&) = default;
    virtual ~CVnSteel() = default;

    // Version, the four flags, then the applied components.
    virtual void Serialize(CArchive& ar);
    // A new object made by assignment; the caller owns it.
    virtual CVnSteel* Clone() const { return new CVnSteel(*this); }
    virtual void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    // Installs the object into the section instances; the base has nothing
    // to install.
    virtual void Install(bool force) { (void)force; }
    // Applies the source's layout to the components: rebuilds the lines and
    // fills the name maps from the source's lines (see the .cpp). A null
    // source changes nothing.
    virtual void ApplyComp(CVnSteel* source, const RefComList& components, int flag);

    CVNM_SynModel* GetModel() const { return m_pModel; }
    const RefComList& GetCurComponentInfo() const { return m_RefComList; }
    RefComList& GetCurComponentInfo() { return m_RefComList; }
    CString GetCurComponentName() const { return m_RefComList.GetName(); }
    // The names of the components the object runs through, in order; the
    // list is replaced.
    virtual void GetComponentList(std::vector<CString>& names) const;
    void GetComponentPathList(std::vector<CString>& paths) const;
    bool SetComponent(const CString& name, bool flag = true);
    // True when the list is not empty.
    bool SetComponentList(const std::vector<CString>& names, bool flag = true);
    int UpdateComponentNameAndPath();
    // 1 when some component of the model's table bears one of the names.
    int IsCompnentValidate() const;
    // 0 without a model.
    int UpdateFrameRefLines();
    // Rebuilds the lines and lets the kind rename its layouts from the
    // lines before to the lines after, through a temporary source.
    void UpdateFrameRefLinesAndElements(int flag = 0);
    int IsFrameRefLinesIsEmpty() const { return m_RefComList.m_mapRefLineLM.empty() ? 1 : 0; }
    bool FindRefLine(const CString& name, int plane, CConstructionLine& line, bool flag = true) const;

    const ConstructionLineMap& GetLMRefPlaneList() const { return m_RefComList.m_mapRefLineLM; }
    const ConstructionLineMap& GetPMRefPlaneList() const { return m_RefComList.m_mapRefLinePM; }
    const ConstructionLineMap& GetDMRefPlaneList() const { return m_RefComList.m_mapRefLineDM; }
    // The section lines at the distance along the components, laid on their
    // common rectangle; empty for a negative distance or without a model.
    ConstructionLineMap GetDMRefPlaneList(double& x) const;
    const std::map<CString, ConstructionLineMap>& GetLMRefPlaneListEx() const { return m_RefComList.m_mapFuGanRefLine; }
    const std::vector<std::pair<CConstructionLine, CString>>& GetLMEleSecNameList() const {
        return m_RefComList.m_vecEleSecLine;
    }
    void GetLMEleSecShape(const CString& section, std::vector<CQVCurve>& shapes) const;
    // The names in name order of the lines across (non-zero) or along.
    void GetLMRefLineName(std::vector<CString>& names, int across) const;
    void GetPMRefLineName(std::vector<CString>& names, int across) const;
    void GetCompLenVec(std::vector<double>& lengths) const { m_RefComList.GetCompLenVec(lengths); }
    // The names of the sub-sections other than the main one (only concrete
    // ones when asked) at the left end of every element that holds x.
    void GetSubSecNameList(double x, int concreteOnly, std::vector<CString>& names) const;

    void ClearElementInfo(int kind) const;
    void ClearElementInfoEx(unsigned id, int kind);
    void UpdateInstalledSteel(const std::vector<unsigned>& ids, int flag = 0);

    int IsDirty() const { return m_bDirty; }
    void SetDirty(int dirty) { m_bDirty = dirty; }
    int IsRefDataDirty() const { return m_bRefDataDirty; }
    void SetRefDataDirty(int dirty) { m_bRefDataDirty = dirty; }
    int IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(int readOnly) { m_bReadOnly = readOnly; }
    int GetPointLocationType() const { return m_nPointLocationType; }
    void SetPointLocationType(int type) { m_nPointLocationType = type; }

protected:
    CVNM_SynModel* m_pModel = nullptr;
    RefComList m_RefComList;
    int m_bDirty = 0;
    int m_bRefDataDirty = 0;
    int m_bReadOnly = 0;
    int m_nPointLocationType = 0;

private:
    // The archived fields once, in the archive's order.
    static const auto& FieldTable();
};
