#include "host/stages/OverLoadStageJobs.h"

#include "host/PrintLine.h"
#include "platform/hostlink/HostLink.h"
#include "host/ProjectModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/stages/CVNM_OverLoadStage.h"

namespace host {

namespace {

// The text forms' separators, as the editing tables use them.
constexpr const char* OverLoadJobsFieldSeparator = ",";
constexpr const char* OverLoadJobsItemSeparator = ";";

void PrintInfluenceSurface(const CVND_InfluenceSurface& surface) {
    CString line;
    line.Format("  影响面\"%s\" 参考线=%s", surface.m_strName.GetString(), surface.m_RoadLine.m_strCtrlLine.GetString());
    if (surface.m_RoadLine.m_dOffset != 0) line.AppendFormat(" 偏移=%g", surface.m_RoadLine.m_dOffset);
    PrintLine(line);
    for (const CVND_ConstructSet& set : surface.m_DeckElement) PrintLine("    桥面单元: " + set.GetUserExpression());
    for (const CVND_SurfPointObject& point : surface.m_vecPointObject) {
        line.Format("    横向布置(%g,%g): ", point.m_dX, point.m_dY);
        PrintLine(line + CVND_SurfPointObject::ConvertElementToString(point.m_vecElement, OverLoadJobsFieldSeparator,
                                                                      OverLoadJobsItemSeparator));
    }
    for (const CVND_SurfLineObject& drawn : surface.m_vecLineObject) {
        const CString type = drawn.m_nType == CVND_SurfLineObject::kReferenceLineType
                                 ? CString("参考线")
                                 : CVND_SurfLineObject::ConvertTypeToString(drawn.m_nType);
        PrintLine("    " + type + ": " +
                  CVND_SurfLineObject::ConvertCurveItemToString(drawn.m_vecCurveItem, OverLoadJobsFieldSeparator,
                                                                OverLoadJobsItemSeparator));
    }
}

}  // namespace

bool RunOverLoadStagesJob(const std::vector<CString>& arguments) {
    const CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    const std::vector<CVND_OverLoadStage>& stages = model->m_OverLoad.m_vecOverLoadStage;
    if (stages.empty()) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"没有超载阶段", model->GetName().GetString());
        return false;
    }
    for (std::size_t index = 0; index < stages.size(); ++index) {
        const CVND_OverLoadStage& stage = stages[index];
        std::vector<CString> groups;
        stage.GetLiveLoadGroup(model, groups);
        CString line;
        line.Format("超载分析%zu 活载组:", index + 1);
        for (const CString& group : groups) line += " " + group;
        PrintLine(line);
        for (const CVND_InfluenceSurface& surface : stage.m_vecInfluenceSurface) PrintInfluenceSurface(surface);
    }
    return true;
}

}  // namespace host
