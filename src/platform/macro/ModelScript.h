#pragma once
// The records through which a model script hands a transverse load
// distribution task to the model.
#include <string>
#include <vector>

#include "platform/macro/GMDistributionParams.h"
#include "platform/numerics/CDblPoint.h"

namespace ModelScript {

// One strip of the deck layout.
struct TL_DeckLayout {
    std::string m_strType;
    double m_dWidth = 0.0;
    int m_nCarCount = 0;
    double m_dDeadLoad = 0.0;
    int m_nManren = 0;
};

// The live load to distribute.
struct TL_LoadInfo {
    int m_nLoadCode = 40001;
    std::vector<CDblPoint> m_vecPoint;
    std::vector<TL_DeckLayout> m_vecDeckLayout;
    double m_dValue = 0.0;
    int m_nValue = 0;
};

// One task: its method (100 lever, 101 eccentric compression, 102 rigidly
// or hinge-jointed plates, 103 G-M), its name and the inputs of each method.
struct VN4TLModel {
    int m_nKind = 100;
    std::string m_strName;
    std::vector<double> m_vecLeverData;
    std::vector<double> m_vecEccData1;
    std::vector<double> m_vecEccData2;
    std::vector<double> m_vecEccData3;
    double m_dEccValue1 = 0.0;
    double m_dEccValue2 = 0.4;
    double m_dEccValue3 = 1.0;
    std::vector<double> m_vecPlateData[7];
    std::vector<int> m_vecPlateInt;
    double m_dPlateValue1 = 0.0;
    double m_dPlateValue2 = 0.4;
    GMDistributionParams m_GMParams;
    TL_LoadInfo m_LoadInfo;
    int m_nScriptValue = 0;
};

}  // namespace ModelScript
