#pragma once
// The design object of a model's impact (collision) stage: the concentrated
// impact loads on the finished bridge, in the order of entry.
#include <vector>

#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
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
    virtual ~CVND_ImpactStage() { m_pModel = nullptr; }
    CVND_ImpactStage(const CVND_ImpactStage&) = default;
    CVND_ImpactStage& operator=(const CVND_ImpactStage&) = default;

    // Version 1, then the loads.
    virtual void Serialize(CArchive& ar);
    // "m_vecConcload", one object per load; reading replaces the loads.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_ImpactStage& other) const;

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // Reports loads without a name, with a system load name or with a load
    // type the design code does not give the impact stage; always 1.
    int CheckLoadName() const;

    // Loads on a component the table no longer holds are dropped.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    // The loads name no construction segment.
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        unsigned id) {
        (void)component, (void)oldName, (void)newName, (void)id;
    }

    std::vector<CVND_Concload> m_vecConcload;

private:
    CVNM_SynModel* m_pModel = nullptr;
};
