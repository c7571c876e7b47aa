#include "host/demo/DemoGirderProject.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <json/json.h>

#include "host/project/AddComponentJob.h"
#include "host/project/AddModelJob.h"
#include "host/project/AddSectionJob.h"
#include "host/project/ProjectJobs.h"
#include "host/ProjectModel.h"
#include "host/demo/SampleBridgeProject.h"
#include "host/analysis/SolveJob.h"
#include "host/stages/StageJobs.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/fem/design/CVND_SynModelGeneral.h"
#include "modelkeeper/loads/operation/CVND_OperStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/stage/construction/CVND_ConstructStage.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

constexpr const char* DemoGirderModel = "两跨连续梁";
constexpr double DemoGirderLength = 60000.0;     // mm
constexpr double DemoGirderNodeSpacing = 7500.0;  // mm: four elements a span

Json::Value DemoGirderSection() {
    Json::Value rect;
    rect["classname"] = "CVND_SubSection_Rect";
    rect["m_strName"] = "端截面";
    rect["m_MatInfo"]["m_strName"] = "C50";
    rect["m_MatInfo"]["m_MatType"] = 1;
    rect["m_bMainSection"] = 1;
    rect["m_Center"]["m_strName"] = "";
    for (const char* axis : {"m_X", "m_Y"}) {
        rect["m_Center"][axis]["m_dValue"] = 0.0;
        rect["m_Center"][axis]["m_bFlag"] = 1;
    }
    rect["m_Center"]["m_R"] = 0;
    rect["m_l"]["m_dValue"] = 1000.0;
    rect["m_l"]["m_bFlag"] = 1;
    rect["m_h"]["m_dValue"] = 2000.0;
    rect["m_h"]["m_bFlag"] = 1;
    Json::Value section;
    section["m_vecSubSection"].append(rect);
    section["m_Basic"]["m_strName"] = "端截面";
    for (const char* axis : {"m_X", "m_Y"}) {
        section["m_Basic"][axis]["m_dValue"] = 0.0;
        section["m_Basic"][axis]["m_bFlag"] = 1;
    }
    return section;
}

Json::Value DemoGirderComponent() {
    Json::Value girder;
    girder["nullptr"] = false;
    girder["classname"] = "CVND_CurveComponent";
    girder["m_strName"] = "主梁";
    girder["m_General"]["m_strCompTemplate"] = "梁";
    girder["m_General"]["m_strCheckType"] = "钢筋混凝土构件";
    girder["m_General"]["m_dWeightFactor"] = 1.0;
    girder["m_CtrlLine.m_strName"] = "路线1";
    Json::Value& curve = girder["m_CtrlLine.m_Curve"];
    curve["m_strCurveType"] = "points";
    for (int end = 0; end < 2; ++end) {
        Json::Value point;
        point["m_strName"] = std::to_string(end + 1);
        point["m_point"]["x"] = end * DemoGirderLength;
        point["m_point"]["y"] = 0.0;
        point["m_point"]["z"] = 0.0;
        curve["m_vecPoint"].append(point);
    }
    for (double at = 0.0; at <= DemoGirderLength; at += DemoGirderNodeSpacing) {
        Json::Value node;
        node["m_strPos"] = std::to_string(static_cast<int>(at));
        node["m_dPos"] = at;
        node["m_bSpanLine"] = at == 0.0 || at == DemoGirderLength / 2 || at == DemoGirderLength ? 1 : 0;
        node["m_strLeftSection"] = "端截面";
        node["m_strRightSection"] = "端截面";
        node["m_nFitMode"] = 1;
        girder["m_vecCompNodeDataDefine"].append(node);
    }
    return girder;
}

Json::Value DemoGirderStage() {
    CVND_ConstructStage stage;
    stage.m_vecInstalledComp.emplace_back().SetExpression("主梁", "", "", 1);
    // The girder's nodes 1, 5 and 9 lie at 0, 30 and 60 m.
    for (const char* node : {"1", "5", "9"}) {
        CVND_Support& support = stage.m_vecSupportConstrian.emplace_back();
        support.m_strName.Format("Z%s", node);
        support.m_NodeSet.SetExpression("主梁", "", node, 0, 0);
        support.m_bFx = node[0] == '1' ? 1 : 0;
        support.m_bFy = support.m_bFz = support.m_bMx = 1;
    }
    Json::Value value;
    stage.ToJsonValue(value);
    return value;
}

// The operation stage: the deck's surfacing and railings as "二期恒载",
// 100 kN/m downwards over the whole girder, a permanent load, and the live
// load "汽车".
Json::Value DemoGirderOperation() {
    CVND_OperStage operation;
    CVND_UniformLoad& deck = operation.m_vecUniformLoad.emplace_back();
    deck.m_strName = "二期恒载";
    deck.m_strLoadType = "结构重力";
    deck.m_Dir = 2;
    deck.m_LoadValue = -100.0;
    deck.m_StartPos.SetExpression("主梁", "", "1", 0, "", "", "");
    deck.m_EndPos.SetExpression("主梁", "", "9", 0, "", "", "");
    // Traffic of the first highway grade in two lanes over the girder.
    CVND_ZXMovingLoad& traffic = operation.m_vecZxLiveLoad.emplace_back();
    traffic.m_strName = "汽车";
    traffic.m_DeckElement.emplace_back().SetExpression("主梁", "", "", 1);
    traffic.SetTransLanes("0,3.75;3.75,7.5");
    CVND_ZXfbLive& pattern = traffic.m_vecHxfbLive.emplace_back();
    pattern.m_strLiveName = traffic.m_strName;
    pattern.m_strLiveGuiFan = "公路-I级";
    Json::Value value;
    operation.ToJsonValue(value);
    return value;
}

// The demonstration girder is of reinforced concrete without a loading age:
// its model leaves shrinkage and creep out rather than asking the solver
// for effects its data cannot give.
bool DemoGirderLeaveOutTimeEffects(const CString& project, const CString& model) {
    CVNM_SynModel* found = OpenProjectModel(project, model);
    if (!found) return false;
    CVND_SynModelGeneral& general = found->GetSynModelGeneral().GetVND_SynModelGeneral();
    general.m_bShrink = 0;
    general.m_bCreep = 0;
    return SaveUnlessFailed(project);
}

}  // namespace

bool BuildDemoGirderProject(const CString& folder) {
    const CString model = DemoGirderModel;
    const CString project = folder + "/" + model + ".vnr";
    const CString section = folder + "/" + model + "-端截面.json";
    const CString girder = folder + "/" + model + "-主梁.json";
    const CString stage = folder + "/" + model + "-架梁.json";
    const CString operation = folder + "/" + model + "-运营.json";
    if (!WriteJobJsonFile(section, DemoGirderSection()) || !WriteJobJsonFile(girder, DemoGirderComponent()) ||
        !WriteJobJsonFile(stage, DemoGirderStage()) || !WriteJobJsonFile(operation, DemoGirderOperation()))
        return false;
    return RunNewJob({project}) && RunAddModelJob({project, model}) && DemoGirderLeaveOutTimeEffects(project, model) &&
           RunAddSectionJob({project, model, section}) &&
           RunAddComponentJob({project, model, girder}) && RunAddStageJob({project, model, "架梁", stage}) &&
           RunAddStageJob({project, model, "--operation", operation}) && RunSolveJob({project, model});
}

}  // namespace host
