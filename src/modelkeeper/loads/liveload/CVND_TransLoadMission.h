#pragma once
// A transverse load distribution task: the method with its inputs, the live
// load to distribute with its deck layout, and numbers the task keeps. The
// computation itself belongs to the host; the system stores, copies and
// clears the data.
#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/macro/GMDistributionParams.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;
namespace Json {
class Value;
}
namespace ModelScript {
struct TL_DeckLayout;
struct TL_LoadInfo;
}  // namespace ModelScript

// One strip of the deck layout.
class DeckLayoutData {
public:
    DeckLayoutData() = default;
    explicit DeckLayoutData(const ModelScript::TL_DeckLayout& script);

    // Two vehicles and the crowd load; the other members stay.
    void Clear();
    void Copy(const DeckLayoutData& other) { *this = other; }
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    std::string m_type;
    double m_width = 0.0;
    int m_car_count = 0;
    double m_dead_load = 0.0;
    int m_isManren = 0;
};

class CTranLoadLiveLoad {
public:
    CTranLoadLiveLoad() = default;
    explicit CTranLoadLiveLoad(const ModelScript::TL_LoadInfo& script);

    // Back to the default load; the factor stays.
    void Clear();
    void Copy(const CTranLoadLiveLoad& other) { *this = other; }
    void Serialize(CArchive& ar);

    int m_nLoadCode = 40001;
    std::vector<CDblPoint> m_vecPoint;
    double m_dFactor = 1.0;
    std::vector<DeckLayoutData> m_vecDeckLayout;
    double m_dValue = 0.0;
    int m_nValue = 0;
};

class CVND_TransLoadMission {
public:
    // Back to a new lever task; the G-M inputs, the two numbers and the
    // script value stay.
    void Clear();
    void Copy(const CVND_TransLoadMission& other) { *this = other; }
    // Writes version 2, reads versions 1 and 2; version 1 held the third
    // eccentric value where version 2 holds the first two, and version 2
    // does not store it. Any other version, a newer
    // one too, is reported and raises the archive's error: its fields cannot
    // be told apart, and reading on would take the rest of the model from the
    // wrong place. The live load and the deck rows refuse theirs alike.
    void Serialize(CArchive& ar);

    int m_nMethod = 100;
    CString m_strName;
    std::vector<double> m_vecLeverData;
    std::vector<double> m_vecEccData1;
    std::vector<double> m_vecEccData2;
    double m_dEccValue1 = 0.0;
    double m_dEccValue2 = 0.4;
    std::vector<double> m_vecEccData3;
    double m_dEccValue3 = 1.0;
    std::vector<double> m_vecPlateData1;
    std::vector<double> m_vecPlateData2;
    std::vector<double> m_vecPlateData3;
    std::vector<double> m_vecPlateData4;
    std::vector<double> m_vecPlateData5;
    std::vector<double> m_vecPlateData6;
    std::vector<double> m_vecPlateData7;
    std::vector<int> m_vecPlateInt;
    double m_dPlateValue1 = 0.0;
    double m_dPlateValue2 = 0.4;
    GMDistributionParams m_GMParams;
    CTranLoadLiveLoad m_LiveLoad;
    // Kept while the task lives, not stored.
    std::vector<std::vector<double>> m_vecTable1;
    std::vector<std::vector<double>> m_vecTable2;
    // Stored.
    std::vector<double> m_vecList;
    double m_dNumber1 = 0.0;
    double m_dNumber2 = 0.0;
    // From the model script; not stored.
    int m_nScriptValue = 0;
};
