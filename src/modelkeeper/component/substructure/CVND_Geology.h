#pragma once
// The geology of a model: the soil and rock kinds that the substructure
// uses, with the geotechnical parameters of the foundation code and their
// drawing attributes. Drill-hole layers name them.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;
class CXmlFileWriter;
namespace Json {
class Value;
}

class CVND_Soil {
public:
    virtual ~CVND_Soil() = default;
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    bool IsDataSame(const CVND_Soil& other) const;
    // The soil as attributes of the element the caller opened; the e-p curve,
    // when it applies, closes the start tag and the later items follow as
    // child elements.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }

    CString m_strName;
    int m_nSoilValue = 1;
    double m_dBearingCapacity = 0.0;
    double m_dBaseFriction = 0.0;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    // 0 impermeable, 1 permeable, 2 undetermined.
    int m_nPermeability = 0;
    double m_dWidthCorrection = 0.0;
    double m_dDepthCorrection1 = 0.0;
    double m_dDepthCorrection2 = 0.0;
    double m_dNaturalWeight = 0.0;
    double m_dSaturatedWeight = 0.0;
    // Non-zero: the compression modulus applies; 0: the e-p curve.
    int m_nModulusGiven = 1;
    double m_dCompressionModulus = 0.0;
    std::vector<double> m_vecE;
    std::vector<double> m_vecP;
    double m_dLateralResistance = 0.0;
    double m_dVerticalResistance = 0.0;
    double m_dFrictionAngle = 0.0;
    double m_dSideFriction = 0.0;
    double m_dBearingCapacityLimit = 0.0;
    double m_dValue3 = 0.0;
    double m_dValue4 = 0.0;
    double m_dValue5 = 0.0;
    double m_dValue6 = 0.0;
    double m_dValue7 = 0.0;
    CString m_strHatch;
    int m_nColor = 0;
    unsigned m_id = 0;
};

class CVND_Rock {
public:
    virtual ~CVND_Rock() = default;
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }
    // The rock as attributes of the element the caller opened.
    virtual void ExportXmlFile(CXmlFileWriter* writer) const;

    bool IsDataSame(const CVND_Rock& other) const;

    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }

    CString m_strName;
    int m_nRockValue = 0;
    double m_dBearingCapacity = 0.0;
    double m_dBaseFriction = 0.0;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dCompressiveStrength = 0.0;
    double m_dSubgradeResistance = 0.0;
    double m_dEndResistance = 0.0;
    double m_dSideResistance = 0.0;
    int m_bRelativelyIntact = 0;
    CString m_strHatch;
    int m_nColor = 0;
    unsigned m_id = 0;
};

class CVND_Geology {
public:
    virtual ~CVND_Geology() = default;
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    bool IsDataSame(const CVND_Geology& other) const;
    // The drawing colour of the first soil, else rock, of that exact name;
    // 256 when none has it.
    int GetColor(const CString& name) const;
    // Its hatch name, found the same way; "error" when none has it.
    CString GetHatch(const CString& name) const;
    // The soil table, then the rock table.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    std::vector<CVND_Soil> m_vecSoil;
    std::vector<CVND_Rock> m_vecRock;
};
