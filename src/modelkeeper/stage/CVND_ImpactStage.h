#pragma once
// The design object of a model's impact (collision) stage: its concentrated
// loads. Their stored and JSON forms come with the load records; until then
// a stage holding loads is refused on storing and on writing its JSON form.
#include <vector>

#include "modelkeeper/loads/CVND_StageLoads.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_ComponentTable;
class CVNM_SynModel;

class CVND_ImpactStage {
public:
    CVND_ImpactStage() = default;
    virtual ~CVND_ImpactStage() = default;
    CVND_ImpactStage(const CVND_ImpactStage&) = default;
    CVND_ImpactStage& operator=(const CVND_ImpactStage&) = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // The stage holds no component reference yet: its loads name none, so
    // renames and deletions leave it as it is.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
        (void)oldName, (void)newName, (void)newId;
    }
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName) {
        (void)component, (void)oldName, (void)newName;
    }
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) { (void)table; }
    // The impact definitions: the impact forces.
    std::vector<CVND_Concload> m_vecConcload;

private:
    CVNM_SynModel* m_pModel = nullptr;
};
