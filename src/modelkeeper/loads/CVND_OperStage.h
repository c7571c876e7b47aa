#pragma once
// The design object of a model's operation stage: its general data, its
// user loads, forced displacements, temperature gradients, buckling analysis
// and longitudinal moving live loads, as the load-case lists read them. The
// stored and JSON forms of these records, the transverse moving loads, the
// influence surfaces and the overturning and vibration definitions come with
// the load records; until then a stage holding any record is refused on
// storing and on writing its JSON form.
#include <string>
#include <unordered_map>
#include <vector>

#include "modelkeeper/loads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/CVND_HXMovingLoad.h"
#include "modelkeeper/loads/CVND_InfluenceSurface.h"
#include "modelkeeper/loads/CVND_OperStageGeneral.h"
#include "modelkeeper/loads/CVND_StageLoads.h"
#include "modelkeeper/loads/CVND_ZXMovingLoad.h"
#include "modelkeeper/stage/CVND_Buckling.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_ComponentTable;
class CVNM_SynModel;

class CVND_OperStage {
public:
    CVND_OperStage() = default;
    virtual ~CVND_OperStage() = default;
    CVND_OperStage(const CVND_OperStage&) = default;
    CVND_OperStage& operator=(const CVND_OperStage&) = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The records compare member by member (numbers within 1e-6); the owning
    // model and the bidirectional load names take no part.
    bool IsDataSame(const CVND_OperStage& other) const;

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // Splits every concentrated and linear load named in m_vecBidirLoadName
    // into the load itself, renamed with "_正向", and a copy renamed with
    // "_负向" behind all loads of its list. Only ever run on a copy.
    void BuildBidirLoad();

    // The impact factor of the live load of that name; 0 when there is none.
    double GetImpactFactor(const CString& liveLoadName) const;
    // The names of the stage's live loads, each once; empty when the model
    // computes no live load.
    void GetLiveLoadGroup(std::vector<CString>& names) const;
    void GetLiveLoadPattern(const CString& liveLoadName, std::vector<CString>& patterns) const;
    // False when the stage has no live load of that name.
    bool GetLiveLoadType(const CVNM_SynModel* model, const CString& liveLoadName, CString& text) const;

    // Component references follow renames and deletions.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        int flag);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    // Remembers the type of every load name in the model-wide record that
    // the construction stages filled before.
    void CheckIdenticalLoad(std::unordered_map<std::string, CString>& loadTypes) const;

    std::vector<CString> m_vecBidirLoadName;

    CVND_OperStageGeneral m_General;
    std::vector<CVND_Concload> m_vecConcload;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ForcedDisplace> m_vecForcedDisplace;
    std::vector<CVND_GradientTemperature> m_vecGradientTemperature;
    CVND_Buckling m_Bucking;
    std::vector<CVND_ZXMovingLoad> m_vecZxLiveLoad;
    std::vector<CVND_HXMovingLoad> m_vecHxLiveLoad;
    std::vector<CVND_InfluenceSurface> m_vecInfluenceSurface;

private:
    std::vector<std::size_t> HeldRecordCounts() const;
    bool HoldsUnstoredSettings() const;

    CVNM_SynModel* m_pModel = nullptr;
};
