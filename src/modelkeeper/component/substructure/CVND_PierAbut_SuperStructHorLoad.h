#pragma once
// The horizontal loads from the superstructure on one continuous unit.
class CArchive;
class CXmlFileWriter;

class CVND_PierAbut_SuperStructHorLoad {
public:
    virtual ~CVND_PierAbut_SuperStructHorLoad() = default;
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_PierAbut_SuperStructHorLoad& other) const;
    // Its attributes, into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    int m_nUnit = 0;
    double m_dLoad[9] = {};
};
