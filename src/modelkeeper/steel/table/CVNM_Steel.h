#pragma once
// One entry of the model's steel table: the ordinary reinforcement of one
// component, or of one group of components that share one layout: the bar
// object, the stirrup, shear-connector and stiffener sets and the
// reinforcement-ratio records.
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/steel/sets/CVnGuJin.h"
#include "modelkeeper/steel/sets/CVnJiaJinLei.h"
#include "modelkeeper/steel/sets/CVnKangJian.h"
#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/steel/bars/CVnSteelRatio.h"
#include "platform/numerics/CDblPoint.h"

namespace ModelScript {
struct SteelBar;
struct StiffeningRib;
}  // namespace ModelScript

class CVNM_Steel : public CVNMObject {
    DECLARE_SERIAL(CVNM_Steel)

public:
    static const int m_sVersion;

    CVNM_Steel();
    ~CVNM_Steel() override;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void SetRelationPointer() override;
    int IsRelationObject(const CVNMObject* other) const override;

    // Kind 0: no bars and no stirrup items; else no connector and no
    // stiffener items.
    virtual int IsEmpty(int kind) const;

    // The bar object; null when the entry has none.
    CVnSteel* GetSteel() const { return m_pSteelBar.get(); }
    void SetSteel(std::unique_ptr<CVnSteel> steel) { m_pSteelBar = std::move(steel); }

    // The given set replaces the whole content.
    void AddGuJin(const CVnGuJin& set);
    void AddJiaJinLei(const CVnJiaJinLei& set);
    void AddKangJian(const CVnKangJian& set);
    // Deletes the bar object and the three sets and empties the ratios.
    void Clear();
    // Replace the content by the script's bars and stirrups, or by its
    // connectors and stiffeners; 0 without a model, else 1.
    int GenSteelFromModelScript(CVNM_SynModel* model, const ModelScript::SteelBar& script);
    int GenStiffeningRibFromModelScript(CVNM_SynModel* model, const ModelScript::StiffeningRib& script);
    void SetReadOnly(int readOnly);
    int IsReadOnly() const;

    // The items of one component of the entry's components; the filter
    // keeps stirrups of the named sub-sections (empty is "主截面").
    int FindGuJin(const CString& component, CVnGuJin& out, const std::set<CString>* subSections = nullptr) const;
    int FindJiaJinLei(const CString& component, CVnJiaJinLei& out) const;
    int FindJiaJinLei(const CString& component, const CString& subSection, CVnJiaJinLei& out) const;
    int FindKangJian(const CString& component, CVnKangJian& out) const;
    int FindKangJian(const CString& component, const CString& subSection, CVnKangJian& out) const;
    CVnGuJin* FindGuJin() const { return m_pGuJin.get(); }
    CVnJiaJinLei* FindJiaJinLei() const { return m_pJiaJinLei.get(); }
    CVnKangJian* FindKangJian() const { return m_pKangJian.get(); }

    int IsContainComponent(const CString& component) const;
    int IsContainComponentEx(const CString& path) const;
    // The start of the elevation line "左端线"; the origin without it.
    CDblPoint GetStartPoint() const;
    // Positions (line start + offset) with their ratios, ascending; always 0.
    double GetSteelRatio(const CString& component, std::vector<std::pair<double, double>>& out) const;
    std::vector<CString> GetTemplateList(const CString& section) const;

    int UpdateComponentNameAndPath();
    // Places the stirrup, connector and stiffener items again from their
    // support names, keeping the distances between runs of one name.
    void UpdateGJOrKJ();
    void UpdateMatIDName();
    void UpdateSecMasterIDName();
    // Renames the reference lines of the distributed steel.
    void ReplaceRefLine(const std::map<CString, CString>& renames);
    void DataCheck(int kind) const;
    // Refuses the longitudinal bars whose material the model's material
    // table lacks: one error for each material, with its bars and their
    // count, where the bars are installed.
    void CheckBarMaterials() const;

    CVNM_Basic m_Basic;
    CString m_strAttachText;
    std::unique_ptr<CVnSteel> m_pSteelBar;
    std::unique_ptr<CVnGuJin> m_pGuJin;
    int m_bAppliedJiaJin = 0;
    std::unique_ptr<CVnKangJian> m_pKangJian;
    std::unique_ptr<CVnJiaJinLei> m_pJiaJinLei;
    int m_bInvalid = 0;
    std::vector<CVnSteelRatio> m_vecSteelRatio;
    std::map<CString, CString> m_mapTreeNodePath;
    std::map<CString, CString> m_mapObjectTreeNode;

private:
    // Every archived field once, in the archive's order, and the fields of
    // the cache form after the bar object's cache; the archives and the
    // copy are written from them.
    static const auto& FieldTable();
    static const auto& CacheFieldTable();

    void CheckJJLData() const;
};
