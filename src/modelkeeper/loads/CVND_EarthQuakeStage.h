#pragma once
// The design object of one earthquake stage: its general data, model
// modifications, response spectrum, time histories, supplementary forces and
// push-over cases as the load-case lists and the plastic-hinge queries read
// them. Their stored and JSON forms and the seismic waves come with the
// seismic records; until then a stage holding any is refused on storing and
// on writing its JSON form.
#include <cstddef>
#include <vector>

#include "modelkeeper/loads/CVND_EarthQuakeRecords.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_EarthQuakeStage;
class CVNM_SynModel;

class CVND_EarthQuakeStage {
public:
    CVND_EarthQuakeStage() = default;
    virtual ~CVND_EarthQuakeStage() = default;
    CVND_EarthQuakeStage(const CVND_EarthQuakeStage&) = default;
    CVND_EarthQuakeStage& operator=(const CVND_EarthQuakeStage&) = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_EarthQuakeStage* GetMEarthQuakeStage() const { return m_pMEarthQuakeStage; }
    void SetMEarthQuakeStage(CVNM_EarthQuakeStage* stage) { m_pMEarthQuakeStage = stage; }

    CVND_EarthQuakeGeneral m_General;
    CVND_EarthQuakeModelModify m_ModelModify;
    CVND_ResponseSpectrum m_ResponseSpectrum;
    std::vector<CVND_EarthQuakeTimeHistory> m_vecTimeHistory;
    std::vector<CVND_SupplementSeismicForce> m_vecSupplementSeismicForce;
    std::vector<CVND_PushOver> m_vecPushOver;

private:
    // The records held per stored list; the first also counts the settings
    // that have no stored place yet.
    std::vector<std::size_t> HeldRecordCounts() const;

    CVNM_SynModel* m_pModel = nullptr;
    CVNM_EarthQuakeStage* m_pMEarthQuakeStage = nullptr;
};
