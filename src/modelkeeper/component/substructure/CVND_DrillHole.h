#pragma once
// One drill hole: the ground met at one boring, from the mouth downwards.
// The drill-hole table keeps them in a list; the host edits their fields.
#include <vector>

#include "platform/afx/CString.h"

class CArchive;
class CXmlFileWriter;
namespace Json {
class Value;
}

// One layer of soil or rock met in a drill hole.
class CVND_DrillHole_SoilRock {
public:
    virtual ~CVND_DrillHole_SoilRock() = default;
    virtual void Serialize(CArchive& ar);

    bool IsDataSame(const CVND_DrillHole_SoilRock& other) const;
    // The layer's two items into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    CString m_strName;
    double m_dThickness = 0.0;
};

class CVND_DrillHole {
public:
    virtual ~CVND_DrillHole() = default;
    virtual void Serialize(CArchive& ar);
    // A drill hole has no JSON form.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    bool IsDataSame(const CVND_DrillHole& other) const;
    // The hole's information and its layer table, into the element "钻孔"
    // that the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    unsigned id() const { return m_id; }
    void set_id(unsigned value) { m_id = value; }

    CString m_strName;
    double m_dMouthElevation = 0.0;
    // The normal water level, kept as the user typed it.
    CString m_strWaterLevel;
    std::vector<CVND_DrillHole_SoilRock> m_vecLayer;
    unsigned m_id = 0;
};
