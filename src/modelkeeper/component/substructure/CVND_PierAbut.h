#pragma once
// The piers and abutments of a model for the distribution of horizontal
// actions: bearing kinds, the piers and abutments along the bridge, named
// loads, horizontal loads from the superstructure per continuous unit,
// temperature actions and two calculation principles. The load-case lists
// read its loads and temperatures.
#include <vector>

#include "modelkeeper/component/substructure/CVND_PierAbut_Arrange.h"
#include "modelkeeper/component/substructure/CVND_PierAbut_Load.h"
#include "modelkeeper/component/substructure/CVND_PierAbut_SuperStructHorLoad.h"
#include "modelkeeper/component/substructure/CVND_PierAbut_Support.h"
#include "modelkeeper/component/substructure/CVND_PierAbut_Temperature.h"
#include "modelkeeper/component/substructure/SubstructureRecord.h"

class CXmlFileWriter;
namespace Json {
class Value;
}

class CVND_PierAbut : public SubstructureRecord<CVND_PierAbut> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    // No JSON form.
    virtual void ToJsonValue(Json::Value& value) const { (void)value; }
    virtual void FromJsonValue(const Json::Value& value) { (void)value; }

    // The calculation principles, then the tables of bearings,
    // arrangements, loads and horizontal loads, then the temperature.
    void ExportXmlFile(CXmlFileWriter* writer) const;
    // The number of continuous units: 1, plus one for every unit-dividing
    // pier or corbel between the first and the last arrangement.
    int GetLinkCount() const;

    std::vector<CVND_PierAbut_Support> m_vecSupport;
    std::vector<CVND_PierAbut_Arrange> m_vecArrange;
    std::vector<CVND_PierAbut_Load> m_vecLoad;
    std::vector<CVND_PierAbut_SuperStructHorLoad> m_vecHorLoad;
    CVND_PierAbut_Temperature m_Temperature;
    // Shrinkage and creep first, then the temperature rise.
    int m_bShrinkFirst = 1;
    // Movable bearings take part in the distribution of other horizontal
    // loads.
    int m_bMovableShare = 1;
};

extern template class SubstructureRecord<CVND_PierAbut>;
