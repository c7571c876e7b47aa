#pragma once
// The horizontal loads from the superstructure on one continuous unit.
#include "modelkeeper/component/substructure/SubstructureRecord.h"

class CXmlFileWriter;

class CVND_PierAbut_SuperStructHorLoad : public SubstructureRecord<CVND_PierAbut_SuperStructHorLoad> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // Its attributes, into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    int m_nUnit = 0;
    double m_dLoad[9] = {};
};

extern template class SubstructureRecord<CVND_PierAbut_SuperStructHorLoad>;
