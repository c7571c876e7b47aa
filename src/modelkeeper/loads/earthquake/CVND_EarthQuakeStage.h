#pragma once
// The design object of one earthquake stage: its general settings, what its
// analyses add to the structure, its response spectrum, seismic waves, time
// histories, supplementary seismic forces and push-over cases, with the
// expanded push-over cases of the latest recalculation. Its table object in
// the model's earthquake-stage table names it and owns it.
#include <vector>

#include "modelkeeper/loads/earthquake/CVND_EarthQuakeRecords.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"
#include "modelkeeper/loads/earthquake/CVND_SeismicWave.h"

namespace Json {
class Value;
}

class CArchive;
class CVNF_Model;
class CVNF_Node;
class CVNM_ComponentTable;
class CVNM_EarthQuakeStage;
class CVNM_SynModel;

class CVND_EarthQuakeStage {
public:
    // How the effects of several waves combine: 0 takes their maximum; the
    // host's solver numbers the others and the libraries pass them on.
    enum MWave_Comb_Principle : int {
        MWAVE_COMB_MAX = 0,
    };

    CVND_EarthQuakeStage() = default;
    virtual ~CVND_EarthQuakeStage() = default;
    CVND_EarthQuakeStage(const CVND_EarthQuakeStage&) = default;
    CVND_EarthQuakeStage& operator=(const CVND_EarthQuakeStage&) = default;

    // Stored with version 2; version 1 has no expanded push-over cases and
    // keeps those held.
    virtual void Serialize(CArchive& ar);
    // The settings and the four user lists; the expanded cases, the waves'
    // sample times and the node-connection ids of the base models have no
    // JSON form, and writing a stage that holds expanded cases or times
    // warns that they are left out.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Everything but the stage itself: settings, lists, expanded cases and
    // the two back-pointers.
    virtual void Copy(const CVND_EarthQuakeStage* other);

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_EarthQuakeStage* GetMEarthQuakeStage() const { return m_pMEarthQuakeStage; }
    void SetMEarthQuakeStage(CVNM_EarthQuakeStage* stage) { m_pMEarthQuakeStage = stage; }
    // The name of the table object; empty without one.
    CString GetName() const;

    // Reports what is wrong with the stage's definition (hinges sharing a
    // node, linear loads of no length, output intervals below one step,
    // push-over cases of one name as errors, waves of one name as a
    // warning); it never stops the caller and always gives 1.
    int Check() const;
    void GetMWaveCombPrinciple(MWave_Comb_Principle& principle) const {
        principle = static_cast<MWave_Comb_Principle>(m_General.m_eHistPrinc);
    }
    double GetTimeSpectrumCombFactor() const { return m_General.m_dSpectReduFactor; }
    // 1 when the stage brings no boundary of its own: no support or
    // nonlinear support, no grounded node connection, and the model has no
    // pile-cap foundation.
    int IsSupportEmpty() const;

    // Stage models, built from the whole model's elements that the
    // operation model installs: the time-history model and the two push-over
    // base models (0 on the displacement hinges, 1 on the strength hinges),
    // each with the stage's plastic hinges and boundary conditions. The
    // finite-element ids are written back into the stage's records, a node
    // connection's in the slot of the model kind. 0, the model left empty,
    // without a synthesis model or its whole model; else 1.
    int GetVNF_Model_Eq_for_history(CVNF_Model& model, const CVNF_Model& operationModel);
    int GetVNF_Model_Eq_for_puover(CVNF_Model& model, const CVNF_Model& operationModel, int pushOverBase);
    // Some analysis asks for the whole structure's modes: a spectrum
    // direction, a time history, a mode count of at least one or a
    // supplementary seismic force.
    bool NeedCalcWholeModel() const;
    // The nodes of the model that carry one of the stage's boundary
    // conditions, each once in ascending id order; the list is replaced.
    void GetAllSupportList(const CVNF_Model& model, std::vector<CVNF_Node*>& out) const;
    // Some id of the second list occurs in the first; false when either is
    // empty. A stage model keeps a node whose elements touch its own.
    static bool HasCommonId(const std::vector<unsigned>& first, const std::vector<unsigned>& second);
    // Expands the user's push-over cases into the analysis runs: per case
    // its displacement runs (with check nodes) then its strength runs (when
    // strength is asked or it has ductile members), each pushed both ways,
    // or once each in the model-export mode; a case asking for neither is
    // copied as it is.
    void BuildPushover();
    // The model of expanded case u (from 1), cut from the base model of its
    // kind: the installed elements and those related to them, the nodes
    // touching them, their sections, and the base's supports and restraints
    // on the nodes kept. Never a damper. 0, the model untouched, when u is
    // out of range; else 1.
    int GetVNF_Model_PushOver(CVNF_Model& model, const CVNF_Model& baseModel, int caseNumber) const;
    // "抗震分析" names the time-history model, an expanded case's name its
    // case model; both of this stage's position in the table. Null when
    // nothing matches or the stage has no model.
    CVNF_Model* GetVNF_Model(const CString& name) const;
    // The position (from 1) of the first expanded case of that name; 0 when
    // none.
    int GetPushIndex(const CString& name) const;
    // The case is a displacement (strength) run and some hinge of the stage
    // has a displacement (strength) push-over character.
    bool IsValidDisplacement(const CVND_PushOver& pushOver) const;
    bool IsValidStrength(const CVND_PushOver& pushOver) const;
    // The position (from 1) of this stage in its model's earthquake-stage
    // table; 0 when the table does not hold it.
    int GetStagePosition() const;

    // Component references follow renames and deletions.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        unsigned id);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    // Drops every record whose reference no longer resolves; a push-over
    // case whose control node does not resolve stays, its node marked
    // "无效".
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    void RebuildNodeSetInfo() {}

    CVND_EarthQuakeGeneral m_General;
    CVND_EarthQuakeModelModify m_ModelModify;
    CVND_EarthQuakeResponseSpectrum m_ResponseSpectrum;
    std::vector<CVND_SeismicWave> m_vecSeismicWave;
    std::vector<CVND_EarthQuakeTimeHistory> m_vecTimeHistory;
    std::vector<CVND_EarthQuakeSupplementSeismicForce> m_vecSupplementSeismicForce;
    std::vector<CVND_PushOver> m_vecPushOver;
    // The push-over cases expanded for the analysis.
    std::vector<CVND_PushOver> m_vecPushOverCalc;

protected:
    int GetVNF_Model_Eq(CVNF_Model& model, const CVNF_Model& source, bool history, int pushOverBase);

private:
    CVNM_SynModel* m_pModel = nullptr;
    CVNM_EarthQuakeStage* m_pMEarthQuakeStage = nullptr;
};
