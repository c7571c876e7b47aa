#pragma once
// The temperature actions on the piers and abutments.
class CArchive;
class CXmlFileWriter;

class CVND_PierAbut_Temperature {
public:
    virtual ~CVND_PierAbut_Temperature() = default;
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_PierAbut_Temperature& other) const;
    // Its attributes, into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    double m_dLinearExpansion = 0.0;
    double m_dIncreTempDiff = 0.0;
    double m_dDecreTempDiff = 0.0;
    // The temperature fall equivalent to shrinkage and creep.
    double m_dShrinkCreepTemp = 0.0;
};
