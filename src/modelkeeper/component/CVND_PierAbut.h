#pragma once
// The piers and abutments of a model for the distribution of horizontal
// actions: bearing kinds, named loads, horizontal loads from the
// superstructure per continuous unit, temperature actions and two
// calculation principles. The load-case lists read its loads and
// temperatures. The arrangement of the piers along the bridge needs the
// load positions of the finite-element subsystem and comes with them; until
// then a stored arrangement list must be empty.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;
class CXmlFileWriter;
namespace Json {
class Value;
}

// One bearing kind: 0 fixed, 1 movable, 2 elastic.
class CVND_PierAbut_Support {
public:
    virtual ~CVND_PierAbut_Support() = default;
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_PierAbut_Support& other) const;
    void ExportXmlFile(CXmlFileWriter* writer) const;
    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }

    CString m_strName;
    int m_nKind = 0;
    double m_dHorizontalStiffness = 0.0;
    unsigned m_id = 0;
};

// A horizontal load on the piers and abutments, acting "正向", "负向" or
// "双向".
class CVND_PierAbutLoad {
public:
    CString m_strLoadName;
    CString m_strLoadType;
    CString m_strDirection;
};

// The horizontal loads of one continuous unit.
class CVND_PierAbut_SuperStructHorLoad {
public:
    virtual ~CVND_PierAbut_SuperStructHorLoad() = default;
    void Serialize(CArchive& ar);
    bool IsDataSame(const CVND_PierAbut_SuperStructHorLoad& other) const;
    void ExportXmlFile(CXmlFileWriter* writer) const;

    int m_nUnit = 0;
    double m_dLoad[9] = {};
};

class CVND_PierAbutTemperature {
public:
    double m_dLinearExpansion = 0.0;
    double m_dIncreTempDiff = 0.0;
    double m_dDecreTempDiff = 0.0;
    // The temperature fall equivalent to shrinkage and creep.
    double m_dShrinkCreepTemp = 0.0;
};

class CVND_PierAbut {
public:
    virtual ~CVND_PierAbut() = default;
    virtual void Serialize(CArchive& ar);
    // No JSON form.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    bool IsDataSame(const CVND_PierAbut& other) const;
    // The calculation principles, then the tables of bearings,
    // arrangements, loads and horizontal loads, then the temperature.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    std::vector<CVND_PierAbut_Support> m_vecSupport;
    std::vector<CVND_PierAbutLoad> m_vecLoad;
    std::vector<CVND_PierAbut_SuperStructHorLoad> m_vecHorLoad;
    CVND_PierAbutTemperature m_Temperature;
    // Shrinkage and creep first, then the temperature rise.
    int m_bShrinkFirst = 1;
    // Movable bearings take part in the distribution of other horizontal
    // loads.
    int m_bMovableShare = 1;
};
