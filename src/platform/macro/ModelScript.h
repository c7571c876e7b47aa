#pragma once
// The records through which a model script hands its tasks to the model: a
// transverse load distribution task, and the reinforcement and tendons of a
// component. Texts are GBK, as the model keeps them.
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

// A point of a bar line: two reference lines, the distances from them and
// whether the bar runs along the first.
struct steelBarPoint {
    std::string refLineX;
    std::string refLineY;
    double distX = 0.0;
    double distY = 0.0;
    int alongRefLine = 0;
};

struct steelBarLayoutItem {
    std::string name;
    std::string refLine;
    double offset = 0.0;
};

// Bars laid at positions across a section, measured from a reference line.
struct sectionLayoutItem {
    std::string name;
    std::string refLine;
    double offset = 0.0;
    double refLength = 0.0;
    std::vector<double> positions;
};

// What longitudinal, side and inclined bar items share; the name is name or
// name@group.
struct steelBarItemBase {
    std::string name;
    std::string material;
    int weldedSkeleton = 0;
    double diameter = 0.0;
    // Bars side by side in one bundle: one when the record names none, as a
    // bar item has.
    int bundleCount = 1;
    std::vector<steelBarPoint> points;
    std::vector<steelBarLayoutItem> layouts;
    std::vector<sectionLayoutItem> sectionLayouts;
};

struct steelBarItem : steelBarItemBase {
    int circleLayout = 0;
    double circleSpacing = 0.0;
    int circleCount = 0;
};

// Side bars: offsets of the copies; inclined bars: spacings of the copies.
struct sideSteelBarItem : steelBarItemBase {
    std::vector<double> offsets;
};

struct slopeSteelBarItem : steelBarItemBase {
    std::vector<double> spacings;
};

// A stirrup record; the material (a reinforcing-bar grade such as "HRB400")
// comes last so that records written without it read as before, with no
// material, which the installation's data check then reports.
struct stirrupItem {
    std::string name;
    std::string subSection;
    std::string kind;
    int legs = 0;
    double diameter = 0.0;
    int legs2 = 0;
    double diameter2 = 0.0;
    double start = 0.0;
    double spacing = 0.0;
    double count = 0.0;
    std::string material;
};

// The ordinary bars and stirrups of one component.
struct SteelBar {
    std::string componentName;
    std::vector<steelBarItem> longitudinalBars;
    std::vector<sideSteelBarItem> sideBars;
    std::vector<slopeSteelBarItem> inclinedBars;
    std::vector<stirrupItem> stirrups;
};

struct shearConnectorItem {
    std::string connectorType;
    std::string subSection;
    int legs = 0;
    double diameter = 0.0;
    double tensileStrength = 0.0;
    double modulus = 0.0;
    double holeDiameter = 0.0;
    double plateThickness = 0.0;
    std::string plateMaterial;
    std::string barMaterial;
    double start = 0.0;
    double spacing = 0.0;
    double count = 0.0;
};

struct ribItem {
    std::string masterName;
    std::string ribType;
    std::string side;
};

struct stiffenerItem {
    std::vector<ribItem> ribs;
    double start = 0.0;
    double spacing = 0.0;
    double count = 0.0;
};

// The stiffeners and shear connectors of one component.
struct StiffeningRib {
    std::string componentName;
    std::vector<shearConnectorItem> connectors;
    std::vector<stiffenerItem> stiffeners;
};

struct tendonMaterial {
    double holeArea = 0.0;
    int strandNum = 0;
    double frictionCoff = 0.0;
    double localCoff = 0.0;
    double extValue = 0.0;
    double relaxation = 0.0;
    double shrink = 0.0;
    int preTension = 0;
    int external = 0;
    double controlStress = 0.0;
    double externalUltStress = 0.0;
    double bedLength = 0.0;
    double overTension = 0.0;
    std::string name;
    std::string steelName;
    std::string remark;

    bool operator==(const tendonMaterial&) const = default;
};

struct verticalTendonItem {
    std::string name;
    std::string material;
    std::string tensionEnd;
    int group = 0;
    int legs = 0;
    double topOffset = 0.0;
    double bottomOffset = 0.0;
    double start = 0.0;
    double spacing = 0.0;
    double count = 0.0;
};

// A point of a bend: a line across the bend and one along it, the offsets
// from them, and an arc of the radius when arc is set.
struct tendonSegmentPoint {
    std::string refLine1;
    std::string refLine2;
    double offset1 = 0.0;
    double offset2 = 0.0;
    int arc = 0;
    double radius = 0.0;
};

struct tendonPlanBend {
    std::string name;
    std::string symmetryLine;
    std::vector<tendonSegmentPoint> points;
};

struct tendonLayoutItem {
    std::string name;
    std::string refLine;
    double offset = 0.0;
    std::string planBend;
    std::string stretchBatch;
    int count = 0;
};

struct tendonConnector {
    std::string refLine;
    double offset = 0.0;
    std::string direction;
};

struct tendonVerticalBend {
    std::string name;
    std::string symmetryLine;
    std::string material;
    std::string tensionEnd;
    std::vector<tendonSegmentPoint> points;
    std::vector<tendonLayoutItem> items;
    std::vector<tendonConnector> connectors;
};

// The tendons of one component.
struct Tendon {
    std::string componentName;
    std::vector<tendonMaterial> materials;
    std::vector<verticalTendonItem> verticalTendons;
    std::vector<tendonPlanBend> planBends;
    std::vector<tendonVerticalBend> verticalBends;
};

}  // namespace ModelScript
