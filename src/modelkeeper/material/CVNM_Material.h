#pragma once
// The material table of one model, its named child "m_Material": the user's
// material definitions and, built from them, one material object per
// definition whose type has a kind. A new model takes its definitions from
// the application's defaults file, by the model's design code, with a
// built-in list as the fall-back. Everything else reaches materials through
// this table: by reference, by id, or as lists of names and ids.
#include <cstdint>
#include <map>
#include <vector>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/material/CVND_MaterialDefine.h"
#include "modelkeeper/material/VND_MatInfo.h"

class CVND_Material;

class CVNM_Material : public CVNMObject {
    DECLARE_SERIAL(CVNM_Material)

public:
    CVNM_Material();
    // A table that is the holder's named child "m_Material".
    explicit CVNM_Material(CVNMObject* holder);
    ~CVNM_Material() override;
    CVNM_Material(const CVNM_Material&) = delete;
    CVNM_Material& operator=(const CVNM_Material&) = delete;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The definitions, position by position; the material objects are
    // derived and not compared.
    bool IsDataSame(const CVNMObject* other) const override;
    // The other table's definitions and clones of its materials.
    void Copy(const CVNMObject& other) override;
    void SetRelationPointer() override { UpdateMaterial(); }
    // A new model's table: the defaults file, the definitions of the model's
    // design code and their materials.
    void Init() override;
    // The material objects only; the definitions are not in the JSON form.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    void ExportXml(CXmlFileWriter* writer) const override;
    virtual CVNM_Material* Clone() const;

    // Makes this the holder's named child "m_Material".
    void AttachTo(CVNMObject* holder);

    // Takes the material over, binds it to the table's model and appends it;
    // false, and nothing taken, for null.
    bool AddMaterial(CVND_Material* material);

    // The material of a reference: the one indexed under its name unless
    // its type conflicts with the reference's, else the first whose
    // reference equals it, else the first of the same name, else the first
    // with the reference's id; null when none. Safe to call from several
    // threads at once. The caller text is not used.
    CVND_Material* GetMaterial(const VND_MatInfo& info, const CString& caller) const;
    // The first material with the id; null when none.
    CVND_Material* GetMaterial(unsigned id) const;
    // The id of the material of a reference; 0xFFFFFFFF when there is none.
    // A material without an id is reported with the caller text and gives 0.
    unsigned GetMaterialID(const VND_MatInfo& info, const CString& caller) const;
    // A reference with a type is kept as given (1); one without is completed
    // from its material (1), or left as it was when there is none (0).
    int GetMaterialInfo(VND_MatInfo& result, const VND_MatInfo& given) const;

    // Ids of the materials of the type (all for 0), in list order.
    void GetMatIDs(std::vector<unsigned>& ids, VND_MatType type) const;
    // Names of the definitions of the type (all for 0), in definition order.
    void GetMatNames(std::vector<CString>& names, VND_MatType type) const;
    // Id to name of the definitions of the type (all for 0); a repeated id
    // keeps its first name.
    void GetMatNameMap(std::map<unsigned, CString>& names, VND_MatType type) const;
    // The definitions, in definition order, whose id a table of the model
    // reports as used: the sections, the components, the reinforcement and
    // the tendons. Empty without a model. The pointers stay valid until the
    // definition list changes.
    std::vector<const CVND_MaterialDefine*> GetUsedMaterialList() const;

    std::vector<CVND_MaterialDefine>& GetMaterialDefine() { return m_vecMaterialDefine; }
    const std::vector<CVND_MaterialDefine>& GetMaterialDefine() const { return m_vecMaterialDefine; }
    const std::vector<CVND_Material*>& GetMaterials() const { return m_vecMaterial; }

    // Binds every material to the model and re-reads it from the design code.
    void UpdateByGuiFan();
    void PrepareCacheData();

    // Changes whenever the material list changes, and never repeats, in any
    // table: a pointer found in a table stays valid while its stamp is the
    // same.
    std::uint64_t GetMaterialStamp() const { return m_nMaterialStamp; }

protected:
    // Deletes every material object and empties the list and the name index.
    void ClearVND_Material();
    // Reads the defaults file into the blocks by design code; a file that
    // cannot be opened changes nothing.
    void ReadInitMaterialConfig();
    // The definitions of the model's design code, or the built-in list on
    // the road code of 2018 when that code has none.
    void SetInitMaterialDefine();
    // Rebuilds every material object from the definitions.
    void UpdateMaterial();
    // Builds the name index; a later material of a name replaces an earlier.
    void VectorMaterialToMapMaterial() const;

private:
    CVND_Material* FindMaterialLocked(const VND_MatInfo& info) const;
    void MaterialsChanged();
    // Definitions of the lines of one block; lines without a grade add none.
    void AddDefinesFromLines(const std::vector<CString>& lines);
    void AddBuiltInDefines();
    void AddDefine(const CString& name, VND_MatType type, const CString& codeName, double factor1, double factor2);
    // The first threaded prestressing bar of the model's design code; empty
    // when there is no code or no such grade.
    CString FirstThreadedBarGrade() const;
    void SerializeMaterials(CArchive& ar);

    std::vector<CVND_MaterialDefine> m_vecMaterialDefine;
    // The defaults file's lines by design-code name, kept across reads.
    std::map<CString, std::vector<CString>> m_mapInitMaterial;
    std::vector<CVND_Material*> m_vecMaterial;
    // Built on the first look-up after the list changed; not owning.
    mutable std::map<VND_MatInfo, CVND_Material*> m_mapMaterial;
    std::uint64_t m_nMaterialStamp = 0;
};
