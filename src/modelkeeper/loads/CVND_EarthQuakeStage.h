#pragma once
// The design object of one earthquake stage. Its seismic settings, model
// modifications, spectrum, waves, time histories, supplementary forces and
// push-over cases come with the seismic records; until then the lists are
// empty, and a stored or JSON form holding any is refused.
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

private:
    CVNM_SynModel* m_pModel = nullptr;
    CVNM_EarthQuakeStage* m_pMEarthQuakeStage = nullptr;
};
