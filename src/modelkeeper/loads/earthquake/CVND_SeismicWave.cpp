#include "modelkeeper/loads/earthquake/CVND_SeismicWave.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CodePage.h"
#include "platform/common/StringTools.h"
#include "platform/common/ValueRange.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kSeismicWaveVersion = 2;
constexpr double kSeismicWaveTolerance = 1e-6;
// How far an interval may differ from the first one, as a part of it: the
// times printed with a few decimals round each interval a little.
constexpr double kSeismicWaveSpacingTolerance = 0.01;
// The lines before the first sample.
constexpr int kSeismicWaveHeaderLines = 2;

// A key the document lacks reads as 0 or empty; the times and the host
// option have no JSON form, and the host option is not compared.
const auto& SeismicWaveFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using record_fields::kJson;
    using W = CVND_SeismicWave;
    static const auto table = record_fields::Fields(
        Field("m_strName", &W::m_strName).AbsentReadsNull(), Field("m_dInterval", &W::m_dInterval).AbsentReadsNull(),
        Field("m_vecFrequency", &W::m_vecFrequency).AbsentReadsNull().EmptyListAsNull(),
        Field("m_nAuxOption", &W::m_nAuxOption).Without(kJson | kCompare),
        Field("m_vecTime", &W::m_vecTime).Since(2).Without(kJson));
    return table;
}

// The lines of a text file read in text mode: each ends at a line feed, a
// carriage return before it dropped; a last line without a line feed counts.
std::vector<std::string> SeismicWaveLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool CVND_SeismicWave::LoadFromFile(const CString& path) {
    if (path.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "地震波文件为空");
        return false;
    }
    const std::filesystem::path fsPath = codepage::ToFsPath(path);
    std::error_code error;
    std::ifstream file;
    // A folder opens as a stream on Linux but holds no lines.
    if (!std::filesystem::is_directory(fsPath, error)) file.open(fsPath, std::ios::binary);
    if (!file.is_open()) {
        vn_print_info(hostlink::kMessageError, "打开地震波文件\"%s\"失败", path.GetString());
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        vn_print_info(hostlink::kMessageError, "打开地震波文件\"%s\"失败", path.GetString());
        return false;
    }
    std::vector<std::string> lines = SeismicWaveLines(codepage::DecodeTextReported(bytes, path));
    // Blank lines at the end are an editor's, not samples.
    while (lines.size() > kSeismicWaveHeaderLines &&
           lines.back().find_first_not_of(" \t") == std::string::npos)
        lines.pop_back();
    // Read into new lists, so that the wave keeps its samples until the file
    // has been read whole.
    std::vector<double> times;
    std::vector<double> values;
    for (std::size_t index = kSeismicWaveHeaderLines; index < lines.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const std::vector<CString> fields = string_tools::split_string(CString(lines[index].c_str()), "\t");
        if (fields.size() < 2) {
            vn_print_info(hostlink::kMessageError, "地震波文件\"%s\"第%d行应为时间和数值, 以制表符分隔",
                          path.GetString(), number);
            return false;
        }
        double time = 0.0, value = 0.0;
        for (const auto& [text, read, what] : {std::tuple{&fields[0], &time, "时间"}, std::tuple{&fields[1], &value, "数值"}}) {
            if (value_range::ReadFinite(*text, *read)) continue;
            vn_print_info(hostlink::kMessageError, "地震波文件\"%s\"第%d行的%s\"%s\"不是有限的数", path.GetString(),
                          number, what, text->GetString());
            return false;
        }
        if (!times.empty() && time <= times.back()) {
            vn_print_info(hostlink::kMessageError, "地震波文件\"%s\"第%d行的时间%.6G应大于上一行的时间%.6G",
                          path.GetString(), number, time, times.back());
            return false;
        }
        // The wave is kept as its samples and one interval: samples that
        // are not evenly spaced would be shifted in time.
        if (times.size() >= 2) {
            const double first = times[1] - times[0];
            const double interval = time - times.back();
            if (std::fabs(interval - first) > kSeismicWaveSpacingTolerance * first) {
                vn_print_info(hostlink::kMessageError,
                              "地震波文件\"%s\"第%d行的时间间隔%.6G s与第一个间隔%.6G s不同: 采样点应等间距",
                              path.GetString(), number, interval, first);
                return false;
            }
        }
        times.push_back(time);
        values.push_back(value);
    }
    if (times.size() < 2) {
        vn_print_info(hostlink::kMessageError, "地震波文件\"%s\"有%d个采样点, 至少要2个", path.GetString(),
                      static_cast<int>(times.size()));
        return false;
    }
    m_vecTime = std::move(times);
    m_vecFrequency = std::move(values);
    m_dInterval = m_vecTime[1] - m_vecTime[0];
    return true;
}

void CVND_SeismicWave::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSeismicWaveVersion);
    record_fields::ArchiveFields(ar, *this, SeismicWaveFields(), version);
}

void CVND_SeismicWave::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SeismicWaveFields());
}

void CVND_SeismicWave::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SeismicWaveFields());
}

bool CVND_SeismicWave::IsDataSame(const CVND_SeismicWave& other) const {
    return record_fields::SameFields(*this, other, SeismicWaveFields(), record_fields::RecordsAtMost{kSeismicWaveTolerance});
}
