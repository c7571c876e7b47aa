#pragma once
// The model's table of sections, its child "m_SectionTable". Its entries and
// stored form come with the sections.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_SectionTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_SectionTable)

public:
    CVNM_SectionTable() = default;
    ~CVNM_SectionTable() override = default;
};
