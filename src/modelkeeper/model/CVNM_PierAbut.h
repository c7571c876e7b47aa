#pragma once
// The model's piers and abutments, its child "m_PierAbut", holding their
// design object. Its further records and stored form come with the
// substructure tables.
#include "modelkeeper/component/CVND_PierAbut.h"
#include "modelkeeper/core/CVNMObject.h"

class CVNM_PierAbut : public CVNMObject {
    DECLARE_SERIAL(CVNM_PierAbut)

public:
    CVNM_PierAbut() = default;
    ~CVNM_PierAbut() override = default;

    void Copy(const CVNMObject& other) override;

    CVND_PierAbut& GetPierAbut() { return m_PierAbut; }
    const CVND_PierAbut& GetPierAbut() const { return m_PierAbut; }

private:
    CVND_PierAbut m_PierAbut;
};
