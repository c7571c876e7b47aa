// Seismic waves: the wave file's samples, its refusals that keep a loaded
// wave, and the stored and JSON forms.
#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/loads/earthquake/CVND_SeismicWave.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

struct SeismicWaveSample {
    double time;
    double value;
};

CString SeismicWavePath(const std::filesystem::path& path) { return codepage::FromFsPath(path); }

void ExpectSeismicWaveSamples(const CVND_SeismicWave& wave, const std::vector<SeismicWaveSample>& samples) {
    ASSERT_EQ(wave.m_vecTime.size(), samples.size());
    ASSERT_EQ(wave.m_vecFrequency.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_DOUBLE_EQ(wave.m_vecTime[i], samples[i].time) << i;
        EXPECT_DOUBLE_EQ(wave.m_vecFrequency[i], samples[i].value) << i;
    }
}

}  // namespace

TEST(SeismicWave, EachLineAfterTheHeadersIsATimeAndAValueSplitAtTabs) {
    struct Case {
        const char* text;
        std::vector<SeismicWaveSample> samples;
        double interval;
    };
    const Case cases[] = {
        {"t\nv\n0.00\t0.0012\n0.02\t-0.0035\n0.04\t0.0107", {{0, 0.0012}, {0.02, -0.0035}, {0.04, 0.0107}}, 0.02},
        // CR LF ends, a third field left aside, blanks around a number,
        // blank lines at the end dropped.
        {"h1\r\nh2\r\n0\t1.5\r\n0.1\t 2 \t7\r\n\r\n \r\n", {{0, 1.5}, {0.1, 2}}, 0.1},
    };
    TempFolder folder;
    for (const Case& test : cases) {
        WriteBytes(folder / "wave.txt", test.text);
        CVND_SeismicWave wave;
        wave.m_strName = "W";
        ASSERT_TRUE(wave.LoadFromFile(SeismicWavePath(folder / "wave.txt"))) << test.text;
        ExpectSeismicWaveSamples(wave, test.samples);
        EXPECT_NEAR(wave.m_dInterval, test.interval, 1e-12) << test.text;
        EXPECT_EQ(wave.m_strName, CString("W"));
    }
}

// A file the solver could not step through is refused naming its line, and
// the wave keeps the samples it had.
TEST(SeismicWave, AFileWithoutAnIncreasingRunOfFiniteSamplesIsRefusedByItsLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "有0个采样点, 至少要2个"},
        {"a\nb\n", "有0个采样点, 至少要2个"},
        {"a\nb\n2.5\t1e-3\n", "有1个采样点, 至少要2个"},
        {"a\nb\n0\t1\n0\t2\n", "第4行的时间0应大于上一行的时间0"},
        {"a\nb\n0\t1\n0.02\t2\n0.01\t3\n", "第5行的时间0.01应大于上一行的时间0.02"},
        {"a\nb\n0\tnan\n0.02\t2\n", "第3行的数值\"nan\"不是有限的数"},
        {"a\nb\n0\t1\n0.02\tinf\n", "第4行的数值\"inf\"不是有限的数"},
        {"a\nb\n0\t1\n0.02\t1e400\n", "第4行的数值\"1e400\"不是有限的数"},
        {"a\nb\n0\t1\nx\ty\n", "第4行的时间\"x\"不是有限的数"},
        {"a\nb\n0\t1\n0.02\t3g\n", "第4行的数值\"3g\"不是有限的数"},
        {"a\nb\n1.5\n0.1\t2\n", "第3行应为时间和数值, 以制表符分隔"},
        {"a\nb\n0\t1\n\n0.04\t2\n", "第4行应为时间和数值, 以制表符分隔"},
    };
    TempFolder folder;
    WriteBytes(folder / "good.txt", "a\nb\n0\t1\n0.5\t2\n");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        CVND_SeismicWave wave;
        ASSERT_TRUE(wave.LoadFromFile(SeismicWavePath(folder / "good.txt")));
        WriteBytes(folder / "wave.txt", test.text);
        CapturingSink sink;
        const CString path = SeismicWavePath(folder / "wave.txt");
        EXPECT_FALSE(wave.LoadFromFile(path));
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "地震波文件\"" + path + "\"" + test.message))
            << testing::PrintToString(sink.Texts(hostlink::kMessageError));
        ExpectSeismicWaveSamples(wave, {{0, 1}, {0.5, 2}});
        EXPECT_DOUBLE_EQ(wave.m_dInterval, 0.5);
    }
}

TEST(SeismicWave, AGbkFileReadsAsGbkAndAUtf8FileAsUtf8) {
    TempFolder folder;
    // "时间" in GBK (B0 CA BC E4) is no valid UTF-8.
    WriteBytes(folder / "gbk.txt", "\xCA\xB1\xBC\xE4\n\n1\t2\n2\t3\n");
    WriteBytes(folder / "utf8.txt", "\xE6\x97\xB6\xE9\x97\xB4\n\n1\t2\n2\t3\n");
    for (const char* name : {"gbk.txt", "utf8.txt"}) {
        CVND_SeismicWave wave;
        ASSERT_TRUE(wave.LoadFromFile(SeismicWavePath(folder / name))) << name;
        ExpectSeismicWaveSamples(wave, {{1, 2}, {2, 3}});
    }
}

TEST(SeismicWave, AFileThatCannotBeOpenedIsReportedAndTheLoadedSamplesStay) {
    TempFolder folder;
    WriteBytes(folder / "wave.txt", "h1\r\nh2\r\n0\t1.5\r\n0.1\t2\t7\r\n");
    CVND_SeismicWave wave;
    ASSERT_TRUE(wave.LoadFromFile(SeismicWavePath(folder / "wave.txt")));

    CapturingSink sink;
    const CString missing = SeismicWavePath(folder / "missing.txt");
    EXPECT_FALSE(wave.LoadFromFile(missing));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "打开地震波文件\"" + missing + "\"失败"));
    EXPECT_FALSE(wave.LoadFromFile(SeismicWavePath(folder.path())));
    EXPECT_FALSE(wave.LoadFromFile(""));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "地震波文件为空"));
    ExpectSeismicWaveSamples(wave, {{0, 1.5}, {0.1, 2}});
    EXPECT_NEAR(wave.m_dInterval, 0.1, 1e-12);
}

TEST(SeismicWave, StoresItsSamplesAndReadsTheFirstLayoutWithoutTimes) {
    CVND_SeismicWave wave;
    wave.m_strName = "El Centro";
    wave.m_dInterval = 0.02;
    wave.m_vecFrequency = {0.1, -0.2};
    wave.m_vecTime = {0, 0.02};
    wave.m_nAuxOption = 3;
    const CVND_SeismicWave back =
        ArchiveRoundTrip<CVND_SeismicWave>(wave, [](CVND_SeismicWave& w, CArchive& ar) { w.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(wave);
    EXPECT_EQ(back.m_nAuxOption, 3);

    // Version 1: name, interval, values, the host value, and no times.
    const Bytes first = StoreBytes([](CArchive& ar) { ar << 1 << CString("W1") << 0.01 << 1 << 0.5 << 7; });
    CVND_SeismicWave old;
    old.m_vecTime = {9.0};
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_strName, CString("W1"));
    EXPECT_EQ(old.m_vecFrequency, std::vector<double>{0.5});
    EXPECT_EQ(old.m_nAuxOption, 7);
    EXPECT_EQ(old.m_vecTime, std::vector<double>{9.0});

    const Bytes newer = StoreBytes([](CArchive& ar) { ar << 3; });
    EXPECT_TRUE(RaisesArchiveError(newer, [&](CArchive& ar) { old.Serialize(ar); }));
}

TEST(SeismicWave, TheJsonFormCarriesNameIntervalAndValuesButNotTheTimes) {
    CVND_SeismicWave wave;
    wave.m_strName = "波1";
    wave.m_dInterval = 0.02;
    wave.m_vecFrequency = {0.1, -0.2};
    wave.m_vecTime = {0, 0.02};
    Json::Value value;
    wave.ToJsonValue(value);
    EXPECT_FALSE(value.isMember("m_vecTime"));
    CVND_SeismicWave back;
    back.m_vecTime = {5.0};
    back.FromJsonValue(value);
    EXPECT_EQ(back.m_strName, wave.m_strName);
    EXPECT_EQ(back.m_vecFrequency, wave.m_vecFrequency);
    EXPECT_EQ(back.m_vecTime, std::vector<double>{5.0});
    EXPECT_FALSE(back.IsDataSame(wave));
}
