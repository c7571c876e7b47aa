#pragma once
// The design object of a model's impact (collision) stage: its concentrated
// loads. Their stored and JSON forms come with the load records; until then
// a stage holding loads is refused on storing and on writing its JSON form.
#include <vector>

#include "modelkeeper/loads/CVND_StageLoads.h"

namespace Json {
class Value;
}

class CArchive;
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

    std::vector<CVND_Concload> m_vecConcload;

private:
    CVNM_SynModel* m_pModel = nullptr;
};
