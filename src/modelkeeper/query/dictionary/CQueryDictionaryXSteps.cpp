// The output steps of an earthquake stage's time-history and push-over loads.
#include <cmath>

#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/LoadCaseTools.h"
#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"
#include "platform/common/StringTools.h"

namespace {

constexpr const char* StepsPushOverPrefix = "Pushover-";
// The decimals of an input angle in a time-history load's name, as the
// earthquake stage names its load cases.
constexpr int StepsAngleDecimals = 8;

const CVND_EarthQuakeStage* StepsEarthQuakeStage(const CVNM_SynModel& model, const CString& kindName,
                                                 const CString& stageName) {
    const int number = static_cast<int>(CQueryDictionaryX::StageName2ID(&model, kindName, stageName));
    const CVNM_EarthQuakeStage* entry = loadcase_tools::EarthQuakeStageAt(model.m_EarthQuakeTable, number);
    return entry ? &entry->GetEarthquakeStage() : nullptr;
}

// The history one of whose loads, one per input angle, has the name.
const CVND_EarthQuakeTimeHistory* StepsHistoryOf(const CVND_EarthQuakeStage& stage, const CString& loadName) {
    for (const CVND_EarthQuakeTimeHistory& history : stage.m_vecTimeHistory) {
        std::vector<double> angles = history.m_vecAuxValues;
        if (angles.empty()) angles.push_back(history.m_dLongEqAngle);
        for (const double angle : angles)
            if (history.m_sLoadCase + "_" + string_tools::num_to_string(angle, StepsAngleDecimals) == loadName)
                return &history;
    }
    return nullptr;
}

CString StepsPushOverName(const CString& loadName) {
    const CString prefix = StepsPushOverPrefix;
    return loadName.Find(prefix) == 0 ? loadName.Mid(prefix.GetLength()) : loadName;
}

}  // namespace

int CQueryDictionaryX::GetTimeHisOrPushOverStep(const CVNM_SynModel* model, const CString& kindName,
                                                const CString& stageName, const CString& loadName,
                                                bool timeHistory) {
    const CVND_EarthQuakeStage* stage = model ? StepsEarthQuakeStage(*model, kindName, stageName) : nullptr;
    if (!stage) return -1;
    if (!timeHistory) {
        const CString name = StepsPushOverName(loadName);
        for (const CVND_PushOver& pushOver : stage->m_vecPushOverCalc)
            if (pushOver.m_sLoadCase == name) return pushOver.m_step;
        return -1;
    }
    const CVND_EarthQuakeTimeHistory* history = StepsHistoryOf(*stage, loadName);
    // A step or an output interval of 0 would divide by zero.
    if (!history || !(history->m_dAnalysisStepTime > 0.0) || !(history->m_dOutputStepTime > 0.0)) return -1;
    return static_cast<int>(
        std::ceil(history->m_dTotalTime / history->m_dAnalysisStepTime / history->m_dOutputStepTime) + 1.0);
}

int CQueryDictionaryX::GetTimeHisOrPushOverStepspace(const CVNM_SynModel* model, const CString& kindName,
                                                     const CString& stageName, const CString& loadName,
                                                     bool timeHistory) {
    if (!model) return -1;
    if (!timeHistory) return 1;
    const CVND_EarthQuakeStage* stage = StepsEarthQuakeStage(*model, kindName, stageName);
    const CVND_EarthQuakeTimeHistory* history = stage ? StepsHistoryOf(*stage, loadName) : nullptr;
    return history ? static_cast<int>(history->m_dOutputStepTime) : -1;
}
