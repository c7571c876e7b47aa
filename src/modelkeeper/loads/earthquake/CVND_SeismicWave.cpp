#include "modelkeeper/loads/earthquake/CVND_SeismicWave.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/afx/CodePage.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kSeismicWaveVersion = 2;
constexpr double kSeismicWaveTolerance = 1e-6;
// The lines before the first sample.
constexpr int kSeismicWaveHeaderLines = 2;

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
    const std::vector<std::string> lines = SeismicWaveLines(codepage::DecodeTextReported(bytes, path));
    // Read into new lists, so that the wave keeps its samples until the file
    // has been read whole.
    std::vector<double> times;
    std::vector<double> values;
    for (std::size_t index = kSeismicWaveHeaderLines; index < lines.size(); ++index) {
        std::vector<CString> fields = string_tools::split_string(CString(lines[index].c_str()), "\t");
        fields.resize(2);
        times.push_back(std::atof(fields[0].GetString()));
        values.push_back(std::atof(fields[1].GetString()));
    }
    m_vecTime = std::move(times);
    m_vecFrequency = std::move(values);
    m_dInterval = m_vecTime.size() >= 2 ? m_vecTime[1] - m_vecTime[0] : 0.0;
    return true;
}

void CVND_SeismicWave::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSeismicWaveVersion);
    SerializeFields(ar, m_strName, m_dInterval, m_vecFrequency, m_nAuxOption);
    if (version >= 2) SerializeField(ar, m_vecTime);
}

void CVND_SeismicWave::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_dInterval"] = m_dInterval;
    Vector2Json(value["m_vecFrequency"], m_vecFrequency);
}

void CVND_SeismicWave::FromJsonValue(const Json::Value& value) {
    m_strName = JsonText(value.get("m_strName", ""));
    m_dInterval = value.get("m_dInterval", 0.0).asDouble();
    Json2Vector(value["m_vecFrequency"], m_vecFrequency);
}

bool CVND_SeismicWave::IsDataSame(const CVND_SeismicWave& other) const {
    return m_strName == other.m_strName && IsSameDouble(m_dInterval, other.m_dInterval, kSeismicWaveTolerance) &&
           m_vecFrequency == other.m_vecFrequency && m_vecTime == other.m_vecTime;
}
