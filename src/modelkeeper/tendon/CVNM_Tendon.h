#pragma once
// One entry of the model's tendon table: the tendons of one component, or
// of one group of components that share one layout, whose current
// component's name the entry bears. It owns the edited tendon object, the
// calculated copy of it that the queries by instance id read, and the
// vertical prestressing tendons. An entry that lost its components is
// marked invalid and carries "[失效]" after its name.
#include <map>
#include <memory>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnVerticalTendon.h"

namespace ModelScript {
struct Tendon;
}  // namespace ModelScript

class CVNM_Tendon : public CVNMObject {
    DECLARE_SERIAL(CVNM_Tendon)

public:
    static const int m_sVersion;

    CVNM_Tendon();
    ~CVNM_Tendon() override;

    // After the object header: version 4, the attached text, the invalid
    // mark, the name, the three owned objects and the second id map;
    // versions 1 to 3 are read, another raises the archive's error.
    void Serialize(CArchive& ar) override;
    // Version 2: the attachment, the caches of both tendon objects and the
    // editor's two maps.
    void SerializeCacheData(CArchive& ar) override;
    // Every field, the two id maps with them; the owned objects as copies.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void SetRelationPointer() override;
    int IsRelationObject(const CVNMObject* other) const override;
    // Renews the calculated copy from the edited object, then asks the
    // host's current tendon view, if any, to draw again.
    virtual void PostCalc();

    // Deletes the three owned objects.
    void Clear();
    // Replaces the content by the script's tendons, materials into the
    // model's table; 0 without a model, else 1.
    int GenFromModelScript(CVNM_SynModel* model, const ModelScript::Tendon& script);
    // 1 when the entry holds no vertical-tendon item and no tendon.
    int IsEmpty() const;

    // The entry's tendon object; null when it has none.
    CVnTendon* GetTendon() const { return m_pTendon.get(); }
    void SetTendon(std::unique_ptr<CVnTendon> tendon) { m_pTendon = std::move(tendon); }
    // The copy made by the latest PostCalc; null before the first.
    CVnTendon* GetCalcTendon() const { return m_pCalcTendon.get(); }

    // Takes the items, read-only flag and model of the vertical tendons.
    void AddVerTendon(const CVnVerticalTendon& tendons);
    CVnVerticalTendon* FindVerTendon() const { return m_pVerTendon.get(); }
    // The vertical tendons on one component of the entry's components
    // (all of them for an entry of one component); 0 when there are none.
    int FindVerTendon(const CString& component, CVnVerticalTendon& out) const;

    int IsContainComponent(const CString& component) const;
    int IsContainComponentEx(const CString& path) const;
    int IsReadOnly() const { return m_pTendon ? m_pTendon->IsReadOnly() : 0; }
    void SetReadOnly(int readOnly);
    void UpdateMatIDName();
    // Renames reference lines (old to new name) in every vertical-tendon
    // item.
    void ReplaceRefLine(const std::map<CString, CString>& renames);
    // Follows the components' new names and paths; 0 when they are lost.
    int UpdateComponentNameAndPath();
    // Places the vertical-tendon items again on the applied components,
    // keeping the distances between the runs of one name.
    void UpdateVerTendon();
    // Reports unresolvable materials of the tendons and vertical tendons.
    void DataCheck() const;

    // The material and layout of a calculated tendon instance; false before
    // the first PostCalc or for an instance the copy does not know.
    bool FindTendonProp(unsigned id, CVND_TendonMaterial& material, CVnLayoutItem& layout) const;
    bool GetTendonIDList(std::vector<unsigned>& ids) const;

    // The model's tendon materials and the entry's two archives, written
    // through a temporary file that replaces the file only when complete;
    // a load changes nothing unless the whole file reads.
    bool CacheAdjustState(const CString& path);
    bool LoadCacheAdjustState(const CString& path);

    CVNM_Basic m_Basic;
    CString m_strAttachText;
    int m_bInvalid = 0;
    std::map<int, double> m_mapIdValueA;
    std::map<int, double> m_mapIdValueB;
    // Editor tree-node GUID to tree path; script object key to GUID.
    std::map<CString, CString> m_mapTreeNodePath;
    std::map<CString, CString> m_mapScriptObjectKey;

private:
    // Every archived field once, in the archive's order (the id map after
    // the third version's first one, which is read apart), and the fields
    // of the cache form after the objects' caches; the archives, the copy
    // and the move of an adjust state are written from them.
    static const auto& FieldTable();
    static const auto& IdValueFieldTable();
    static const auto& CacheFieldTable();

    void MoveContentFrom(CVNM_Tendon& other);

    std::unique_ptr<CVnTendon> m_pTendon;
    std::unique_ptr<CVnTendon> m_pCalcTendon;
    std::unique_ptr<CVnVerticalTendon> m_pVerTendon;
};
