#pragma once
// The design object of a model's operation stage. Its load lists, live
// loads, buckling, overturning and vibration definitions come with the load
// records; until then every list is empty, and a stored form or JSON form
// holding records is refused.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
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
    // The records compare; the owning model and the bidirectional load names
    // take no part. No records are held yet, so any two stages are the same.
    bool IsDataSame(const CVND_OperStage& other) const;

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // The impact factor of the live load of that name; 0 when there is none.
    double GetImpactFactor(const CString& liveLoadName) const;
    // The names of the stage's live loads, each once; empty when the model
    // computes no live load.
    void GetLiveLoadGroup(std::vector<CString>& names) const;
    void GetLiveLoadPattern(const CString& liveLoadName, std::vector<CString>& patterns) const;
    // False when the stage has no live load of that name.
    bool GetLiveLoadType(CVNM_SynModel* model, const CString& liveLoadName, CString& text) const;

    std::vector<CString> m_vecBidirLoadName;

private:
    CVNM_SynModel* m_pModel = nullptr;
};
