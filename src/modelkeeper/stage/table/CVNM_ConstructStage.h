#pragma once
// The table entry of one construction stage: its name, its design object and,
// for a stage of the working table, the path of the defined stage it was
// copied from.
#include <map>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"

class CVNM_ConstructStage : public CVNMObject {
    DECLARE_SERIAL(CVNM_ConstructStage)

public:
    CVNM_ConstructStage();
    ~CVNM_ConstructStage() override = default;

    // Version 1: the name, the stage and the define path. Another version
    // raises the archive's error.
    void Serialize(CArchive& ar) override;
    // The stage data only; names and define paths are not compared.
    bool IsDataSame(const CVNMObject* other) const override;
    // Copies the name, the stage data, the define path and the support names.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Gathers the names each support number carried before and after the
    // edit into the incoming stage.
    void PreUpdate(const CVNMObject* newData) override;
    // A support that got a new name takes its forced displacements along;
    // then the working stage copied from this one follows it and the set
    // indexes are rebuilt.
    void PostUpdate() override;
    void SetRelationPointer() override;
    // "m_Basic" and "m_ConsStage".
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVND_ConstructStage& GetVNDConstructStage() { return m_ConsStage; }
    const CVND_ConstructStage& GetVNDConstructStage() const { return m_ConsStage; }
    // The defined stage at m_strDefinePath in the working project; null when
    // there is none or it is not a construction stage.
    CVNM_ConstructStage* GetConsStageDefine() const;
    // The text the stage's messages begin with.
    CString getPrefix() const;
    // Every forced displacement on the support number names the support so.
    void ReplaceSupportName(unsigned long supportNumber, const CString& name);

    CVNM_Basic m_Basic;
    CVND_ConstructStage m_ConsStage;
    // Empty for a stage the user defines.
    CString m_strDefinePath;
    // The names each support number carried, from one edit's PreUpdate to
    // its PostUpdate. PreUpdate fills it in the incoming stage, which the
    // database hands over as const.
    mutable std::map<unsigned, std::vector<CString>> m_mapSupportNames;
};
