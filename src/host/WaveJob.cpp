#include "host/WaveJob.h"

#include <algorithm>
#include <cstdio>

#include "modelkeeper/loads/CVND_SeismicWave.h"
#include "platform/afx/CodePage.h"
#include "platform/common/StringTools.h"

namespace host {

namespace {

// The samples shown: enough to see the file's start and its time step.
constexpr std::size_t kWaveJobShownSamples = 10;
constexpr int kWaveJobDecimals = 6;

void PrintWaveLine(const CString& text) { std::printf("%s\n", codepage::GbkToUtf8(text.str()).c_str()); }

CString WaveNumber(double value) { return string_tools::num_to_string(value, kWaveJobDecimals); }

}  // namespace

bool RunWaveJob(const std::vector<CString>& arguments) {
    CVND_SeismicWave wave;
    if (!wave.LoadFromFile(arguments[0])) return false;
    CString line;
    line.Format("采样点数\t%d", static_cast<int>(wave.m_vecTime.size()));
    PrintWaveLine(line);
    PrintWaveLine("采样间隔\t" + WaveNumber(wave.m_dInterval));
    PrintWaveLine("时间\t数值");
    const std::size_t shown = std::min(wave.m_vecTime.size(), kWaveJobShownSamples);
    for (std::size_t index = 0; index < shown; ++index)
        PrintWaveLine(WaveNumber(wave.m_vecTime[index]) + "\t" + WaveNumber(wave.m_vecFrequency[index]));
    return true;
}

}  // namespace host
