#include "host/stages/EarthQuakeStageJobs.h"

#include <memory>

#include <json/json.h>

#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/core/VnJsonKeys.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CException.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

constexpr int kEarthQuakeJobDecimals = 6;


CString EarthQuakeNumber(double value) { return string_tools::num_to_string(value, kEarthQuakeJobDecimals); }

const CVNM_EarthQuakeStage* EarthQuakeStageAt(const CVNM_SynModel& model, int position) {
    CVNMObject* entry = model.m_EarthQuakeTable[position];
    return entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeStage)) ? static_cast<CVNM_EarthQuakeStage*>(entry)
                                                                         : nullptr;
}

// The stage the file describes, named; null after the message when the
// file cannot be read, holds no object or its keys do not fit a stage.
std::unique_ptr<CVNM_EarthQuakeStage> ReadEarthQuakeStageFile(const CString& path, const CString& name) {
    Json::Value value;
    CString reason;
    const JsonFileRead status = ReadJsonFile(path, value, reason);
    if (status == JsonFileRead::kUnreadable) {
        vn_print_info(hostlink::kMessageError, "无法打开地震阶段文件\"%s\" (%s)", path.GetString(), reason.GetString());
        return nullptr;
    }
    if (status == JsonFileRead::kInvalid || !value.isObject()) {
        vn_print_info(hostlink::kMessageError, "地震阶段文件\"%s\"格式错误: %s", path.GetString(),
                      status == JsonFileRead::kInvalid ? reason.GetString() : "不是JSON对象");
        return nullptr;
    }
    auto stage = std::make_unique<CVNM_EarthQuakeStage>();
    stage->SetName(name);
    try {
        stage->GetEarthquakeStage().FromJsonValue(value);
        Json::Value known;
        stage->GetEarthquakeStage().ToJsonValue(known);
        if (!CheckJsonInputKeys(value, known, {}, "地震阶段文件", path)) return nullptr;
        return stage;
    } catch (const std::exception& exception) {
        vn_print_info(hostlink::kMessageError, "读取地震阶段文件\"%s\"失败: %s", path.GetString(), exception.what());
    } catch (CException* exception) {
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "读取地震阶段文件\"%s\"失败", path.GetString());
    }
    return nullptr;
}

bool CheckEarthQuakeStageName(const CVNM_SynModel& model, const CString& name) {
    if (name.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "地震阶段名不能为空");
        return false;
    }
    for (int position = 0; position < model.m_EarthQuakeTable.size(); ++position) {
        const CVNM_EarthQuakeStage* stage = EarthQuakeStageAt(model, position);
        if (stage && stage->GetName() == name) {
            vn_print_info(hostlink::kMessageError, "模型\"%s\"中已有地震阶段\"%s\"", model.GetName().GetString(),
                          name.GetString());
            return false;
        }
    }
    return true;
}

void PrintEarthQuakeStage(const CVNM_EarthQuakeStage& entry) {
    const CVND_EarthQuakeStage& stage = entry.GetEarthquakeStage();
    PrintLine("地震阶段 " + entry.GetName());
    std::vector<VND_SpectrumCase> spectra;
    stage.m_ResponseSpectrum.GetSpectrums(spectra);
    CString line;
    for (const VND_SpectrumCase& spectrum : spectra) {
        line.Format("  反应谱工况 %d: X=%d Y=%d Z=%d 值=%s", spectrum.m_nIndex, spectrum.m_bX, spectrum.m_bY,
                    spectrum.m_bZ, EarthQuakeNumber(spectrum.m_dValue).GetString());
        PrintLine(line);
    }
    for (const CVND_SeismicWave& wave : stage.m_vecSeismicWave) {
        line.Format("  地震波 %s: 采样点数=%d 间隔=%s", wave.m_strName.GetString(),
                    static_cast<int>(wave.m_vecFrequency.size()), EarthQuakeNumber(wave.m_dInterval).GetString());
        PrintLine(line);
    }
    for (const CVND_EarthQuakeTimeHistory& history : stage.m_vecTimeHistory) {
        line.Format("  时程分析 %s: 时间点数=%d 纵向=%s 横向=%s 竖向=%s", history.m_sLoadCase.GetString(),
                    history.GetTimeTickCount(), history.m_Longitudinal.GetString(), history.m_Transverse.GetString(),
                    history.m_Vertical.GetString());
        PrintLine(line);
    }
    for (const CVND_PlasticHinge& hinge : stage.m_ModelModify.m_vecPlasticHinge)
        PrintLine("  塑性铰 " + hinge.m_name + ": " + hinge.m_Node.GetUserExpression());
    for (const CVND_PushOver& pushOver : stage.m_vecPushOver) {
        line.Format("  Pushover工况 %s: 控制位移=%s 检测节点=%d 延性构件=%d", pushOver.m_sLoadCase.GetString(),
                    EarthQuakeNumber(pushOver.m_MonitoredNode.m_DispMag).GetString(),
                    static_cast<int>(pushOver.m_vecDispCheckNode.size()), static_cast<int>(pushOver.m_sDuctile.size()));
        PrintLine(line);
    }
}

}  // namespace

bool RunAddEarthQuakeStageJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    CVNM_SynModel* model = OpenProjectModel(path, arguments[1]);
    if (!model || !CheckEarthQuakeStageName(*model, arguments[2])) return false;
    std::unique_ptr<CVNM_EarthQuakeStage> stage = ReadEarthQuakeStageFile(arguments[3], arguments[2]);
    if (!stage) return false;
    CVNDataBase* db = GetWorkingDataBase();
    if (!db->BeginTransanction("添加地震阶段")) return false;
    const bool done = db->TransAddObject(stage.release(), model->m_EarthQuakeTable.GetPath(), -1, 0, nullptr);
    db->Commit();
    return done && SaveUnlessFailed(path);
}

bool RunEarthQuakeStagesJob(const std::vector<CString>& arguments) {
    const CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    if (model->m_EarthQuakeTable.size() == 0) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"没有地震阶段", model->GetName().GetString());
        return false;
    }
    for (int position = 0; position < model->m_EarthQuakeTable.size(); ++position) {
        if (const CVNM_EarthQuakeStage* stage = EarthQuakeStageAt(*model, position)) PrintEarthQuakeStage(*stage);
    }
    return true;
}

}  // namespace host
