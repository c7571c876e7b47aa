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
class CVNF_Model;
class CVNM_ComponentTable;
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

    // Reports what is wrong with the stage's definition; the seismic
    // settings' own checks come with the seismic records.
    void Check() const {}
    void GetMWaveCombPrinciple(int& principle) const { principle = m_General.m_nMWaveCombPrinciple; }

    // Stage models. The time-history model and the two push-over base
    // models (kind 0 displacement, 1 strength hinges) start from the
    // operation model; a push-over case's model from the base model of its
    // kind. The hinge elements come with the seismic model modifications.
    void GetVNF_Model_Eq_for_history(CVNF_Model& model, const CVNF_Model& operationModel) const;
    void GetVNF_Model_Eq_for_puover(CVNF_Model& model, const CVNF_Model& operationModel, int kind) const;
    // Readies the push-over cases for a new generation: none is generated.
    void BuildPushover();
    void GetVNF_Model_PushOver(CVNF_Model& model, const CVNF_Model& baseModel, int caseNumber) const;

    // Component references follow renames and deletions.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        int flag);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);

    CVND_EarthQuakeGeneral m_General;
    CVND_EarthQuakeModelModify m_ModelModify;
    CVND_ResponseSpectrum m_ResponseSpectrum;
    std::vector<CVND_EarthQuakeTimeHistory> m_vecTimeHistory;
    std::vector<CVND_SupplementSeismicForce> m_vecSupplementSeismicForce;
    std::vector<CVND_PushOver> m_vecPushOver;
    // Rebuilt for every generation of the stage models, so not stored.
    std::vector<CVND_PushOverCase> m_vecPushOverCase;

private:
    // The records held per stored list; the first also counts the settings
    // that have no stored place yet.
    std::vector<std::size_t> HeldRecordCounts() const;

    CVNM_SynModel* m_pModel = nullptr;
    CVNM_EarthQuakeStage* m_pMEarthQuakeStage = nullptr;
};
