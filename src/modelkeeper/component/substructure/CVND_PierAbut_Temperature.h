#pragma once
// The temperature actions on the piers and abutments.
#include "modelkeeper/component/substructure/SubstructureRecord.h"

class CXmlFileWriter;

class CVND_PierAbut_Temperature : public SubstructureRecord<CVND_PierAbut_Temperature> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // Its attributes, into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    double m_dLinearExpansion = 0.0;
    double m_dIncreTempDiff = 0.0;
    double m_dDecreTempDiff = 0.0;
    // The temperature fall equivalent to shrinkage and creep.
    double m_dShrinkCreepTemp = 0.0;
};

extern template class SubstructureRecord<CVND_PierAbut_Temperature>;
