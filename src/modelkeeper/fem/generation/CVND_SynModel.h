#pragma once
// The design-model object of a bridge model. The generation of the
// finite-element models joins it with the finite-element model subsystem.
#include "modelkeeper/fem/generation/CVND_Model.h"

class CVND_SynModel : public CVND_Model {
    DECLARE_SERIAL(CVND_SynModel)

public:
    CVND_SynModel() = default;
    ~CVND_SynModel() override = default;

    void Serialize(CArchive& ar) override;
    // The operation-stage model of the synthesis model; null without one.
    CVNF_Model* GetVNF_Model() const override;
};
