#pragma once
// The design-model object of a bridge model: the generator of its whole
// finite-element model. The component pass turns the installed components
// into sections, nodes and elements kind by kind; the stage pass then turns
// each construction stage's supports and links into finite-element objects
// and records per stage which ids it made.
#include <vector>

#include "modelkeeper/fem/generation/CVND_Model.h"

class CVNM_Component;

class CVND_SynModel : public CVND_Model {
    DECLARE_SERIAL(CVND_SynModel)

public:
    CVND_SynModel() = default;
    ~CVND_SynModel() override = default;

    void Serialize(CArchive& ar) override;
    // The full generation and the component pass alone.
    void RecalcFemObjects(CVNF_Model& model, const VnModelPreprocessingOptions& options) override;
    void RecalcFemObjects_Model(CVNF_Model& model, const VnModelPreprocessingOptions& options) override;
    // The operation-stage model of the synthesis model; null without one.
    CVNF_Model* GetVNF_Model() const override;

    // 1 when the generation ran to its end; 0 without a synthesis model or
    // when the user stopped it (what was made stays).
    int Func_GetVNF_Model(CVNF_Model& model, const VnModelPreprocessingOptions& options);
    // Empties the model and generates every component kind in the order in
    // which later kinds can join the nodes of earlier ones.
    int Func_GetVNF_Model_Component(CVNF_Model& model, const VnModelPreprocessingOptions& options);

    // The generators of one component kind, each over the entries in order.
    void Func_GetVNF_Model_BeamComps(CVNF_Model& model, const std::vector<CVNM_Component*>& entries,
                                     const VnModelPreprocessingOptions& options);
    void Func_GetVNF_Model_BasketComps(CVNF_Model& model, const std::vector<CVNM_Component*>& entries,
                                       const VnModelPreprocessingOptions& options);
    void Func_GetVNF_Model_CableComps(CVNF_Model& model, const std::vector<CVNM_Component*>& entries,
                                      const VnModelPreprocessingOptions& options);
    void Func_GetVNF_Model_DerrickComps(CVNF_Model& model, const std::vector<CVNM_Component*>& entries,
                                        const VnModelPreprocessingOptions& options);
};
