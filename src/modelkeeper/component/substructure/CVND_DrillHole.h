#pragma once
// One drill hole: the ground met at one boring, from the mouth downwards.
// The drill-hole table keeps them in a list; the host edits their fields.
#include <vector>

#include "modelkeeper/component/substructure/SubstructureRecord.h"
#include "platform/afx/CString.h"

class CXmlFileWriter;
namespace Json {
class Value;
}

// One layer of soil or rock met in a drill hole.
class CVND_DrillHole_SoilRock : public SubstructureRecord<CVND_DrillHole_SoilRock> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // The layer's two items into the element the caller opened.
    void ExportXmlFile(CXmlFileWriter* writer) const;

    CString m_strName;
    double m_dThickness = 0.0;
};

class CVND_DrillHole : public SubstructureRecord<CVND_DrillHole> {
public:
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // A drill hole has no JSON form.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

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

extern template class SubstructureRecord<CVND_DrillHole_SoilRock>;
extern template class SubstructureRecord<CVND_DrillHole>;
