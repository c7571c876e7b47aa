#include "host/stages/WaveJob.h"

#include <algorithm>

#include "host/PrintLine.h"
#include "modelkeeper/loads/earthquake/CVND_SeismicWave.h"
#include "platform/common/StringTools.h"

namespace host {

namespace {

// The samples shown: enough to see the file's start and its time step.
constexpr std::size_t kWaveJobShownSamples = 10;
constexpr int kWaveJobDecimals = 6;


CString WaveNumber(double value) { return string_tools::num_to_string(value, kWaveJobDecimals); }

}  // namespace

bool RunWaveJob(const std::vector<CString>& arguments) {
    CVND_SeismicWave wave;
    if (!wave.LoadFromFile(arguments[0])) return false;
    CString line;
    line.Format("采样点数\t%d", static_cast<int>(wave.m_vecTime.size()));
    PrintLine(line);
    PrintLine("采样间隔\t" + WaveNumber(wave.m_dInterval));
    PrintLine("时间\t数值");
    const std::size_t shown = std::min(wave.m_vecTime.size(), kWaveJobShownSamples);
    for (std::size_t index = 0; index < shown; ++index)
        PrintLine(WaveNumber(wave.m_vecTime[index]) + "\t" + WaveNumber(wave.m_vecFrequency[index]));
    return true;
}

}  // namespace host
