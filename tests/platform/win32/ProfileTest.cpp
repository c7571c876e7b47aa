#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/afx/CodePage.h"
#include "platform/win32/Profile.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"

namespace {

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// An INI file in a fresh folder, named by its GBK path as callers name it.
class ProfileTest : public testing::Test {
protected:
    CString Create(const std::string& bytes, const char* name = "settings.ini") {
        const CString path = codepage::FromFsPath(m_folder / name);
        WriteBytes(codepage::ToFsPath(path), bytes);
        return path;
    }
    CString Missing() const { return codepage::FromFsPath(m_folder / "missing.ini"); }
    std::string Bytes(const CString& path) const { return ReadBytes(codepage::ToFsPath(path)); }

    TempFolder m_folder;
};

// The text and result of a read with a buffer of the given size.
struct ProfileRead {
    std::string text;
    DWORD result;
};

ProfileRead ReadValue(const char* section, const char* key, const char* fallback, DWORD size, const CString& file) {
    std::vector<char> buffer(size + 1, 'X');
    const DWORD result = GetPrivateProfileString(section, key, fallback, buffer.data(), size, file);
    return {std::string(buffer.data()), result};
}

// The raw bytes a list read left in the buffer, up to and with the final
// double null.
std::string ReadList(const char* section, const char* key, DWORD size, const CString& file, DWORD& result) {
    std::vector<char> buffer(size, 'X');
    result = GetPrivateProfileString(section, key, nullptr, buffer.data(), size, file);
    return std::string(buffer.data(), buffer.size());
}

const char* const kSample =
    "; settings of the tests\r\n"
    "top=before any section\r\n"
    "[Varnel]\r\n"
    "Repair_File = 1 \r\n"
    "quoted=\"  spaced  \"\r\n"
    "single='x'\r\n"
    "inline=1 ; not a comment\r\n"
    ";hidden=2\r\n"
    "bare line\r\n"
    "empty=\r\n"
    "long=abcdef\r\n"
    "chinese=a中文\r\n"
    "twice=first\r\n"
    "twice=second\r\n"
    "\x81\x41=upper trail byte\r\n"
    "\r\n"
    "[前处理]\r\n"
    "钢筋钢束并行安装=0\r\n"
    "[ spaced ]\r\n"
    "k=v\r\n";

TEST_F(ProfileTest, ReadsValuesAsWindowsDoes) {
    const CString file = Create(kSample);
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        DWORD size;
        std::string text;
        DWORD result;
    };
    const Case cases[] = {
        {"varnel", "repair_file", "d", 64, "1", 1},              // names match without case, blanks trimmed
        {"VARNEL", "QUOTED", "d", 64, "  spaced  ", 10},         // one pair of quotes removed
        {"varnel", "single", "d", 64, "x", 1},
        {"varnel", "inline", "d", 64, "1 ; not a comment", 17},  // ';' only starts a comment line
        {"varnel", "hidden", "d", 64, "d", 1},
        {"varnel", ";hidden", "d", 64, "d", 1},
        {"varnel", "bare line", "d", 64, "d", 1},                // a line without '=' has no value
        {"varnel", "empty", "d", 64, "", 0},
        {"varnel", "missing", "fallback  ", 64, "fallback", 8},  // trailing blanks of the default go
        {"varnel", "missing", nullptr, 64, "", 0},
        {"nowhere", "repair_file", "d", 64, "d", 1},
        {"varnel", "top", "d", 64, "d", 1},                      // lines before any section are not in one
        {"varnel", "twice", "d", 64, "first", 5},
        {"varnel", "long", "d", 4, "abc", 3},                    // cut to size - 1
        {"varnel", "long", "d", 7, "abcdef", 6},
        {"varnel", "long", "d", 1, "", 0},
        {"varnel", "chinese", "d", 3, "a", 2},                   // the cut never splits a character
        {"varnel", "chinese", "d", 4, "a中", 3},
        {"varnel", "chinese", "d", 5, "a中", 4},
        {"varnel", "missing", "defaults", 4, "def", 3},
        {"varnel", "\x81\x41", "d", 64, "upper trail byte", 16},
        {"varnel", "\x81\x61", "d", 64, "d", 1},                 // a trail byte is never case-folded
        {"前处理", "钢筋钢束并行安装", "1", 64, "0", 1},
        {"spaced", "k", "d", 64, "v", 1},
        {" varnel ", " repair_file ", "d", 64, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + (c.key ? c.key : "(null)") + " size " + std::to_string(c.size));
        const ProfileRead read = ReadValue(c.section, c.key, c.fallback, c.size, file);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.result, c.result);
    }
    EXPECT_EQ(ReadValue("varnel", "repair_file", "default", 64, Missing()).text, "default");
    char untouched = 'X';
    EXPECT_EQ(GetPrivateProfileString("varnel", "repair_file", "", &untouched, 0, file), 0u);
    EXPECT_EQ(untouched, 'X');
}

TEST_F(ProfileTest, ListsSectionsAndKeysDoubleNullTerminated) {
    const CString file = Create("[one]\r\na=1\r\n;c=3\r\nbare\r\nbb=2\r\n[two]\r\n[three]\r\nx=1\r\n");
    DWORD result = 0;
    EXPECT_EQ(ReadList(nullptr, nullptr, 16, file, result).substr(0, 16), std::string("one\0two\0three\0\0X", 16));
    EXPECT_EQ(result, 14u);
    EXPECT_EQ(ReadList("ONE", nullptr, 12, file, result).substr(0, 12), std::string("a\0bare\0bb\0\0X", 12));
    EXPECT_EQ(result, 10u);
    // A list that does not fit is cut and still ends with two nulls.
    EXPECT_EQ(ReadList(nullptr, nullptr, 7, file, result), std::string("one\0t\0\0", 7));
    EXPECT_EQ(result, 5u);
    EXPECT_EQ(ReadList(nullptr, nullptr, 6, file, result), std::string("one\0\0\0", 6));
    EXPECT_EQ(result, 4u);
    EXPECT_EQ(ReadList("one", nullptr, 3, file, result), std::string("a\0\0", 3));
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(ReadList("two", nullptr, 4, file, result), std::string("\0\0XX", 4));
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(ReadList("absent", nullptr, 4, file, result), std::string("\0\0XX", 4));
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(ReadList(nullptr, nullptr, 4, Missing(), result), std::string("\0\0XX", 4));

    const CString chinese = Create("[中文]\r\n[ab]\r\n", "chinese.ini");
    EXPECT_EQ(ReadList(nullptr, nullptr, 5, chinese, result), std::string("中\0\0\0\0", 5));
    EXPECT_EQ(result, 3u);
}

TEST_F(ProfileTest, ReadsWholeSection) {
    const CString file = Create("[材料]\r\nC50 = 混凝土C50\r\n; note\r\n\r\nbare\r\nQ345=钢\r\n[next]\r\nz=1\r\n");
    char buffer[64];
    const DWORD result = GetPrivateProfileSectionA("材料", buffer, sizeof buffer, file);
    const std::string expected = std::string("C50=混凝土C50") + '\0' + "bare" + '\0' + "Q345=钢" + '\0' + '\0';
    EXPECT_EQ(std::string(buffer, expected.size()), expected);
    EXPECT_EQ(result, expected.size() - 1);
    EXPECT_EQ(GetPrivateProfileSection("材料", buffer, 8, file), 6u);
    EXPECT_EQ(std::string(buffer, 8), std::string("C50=\xBB\xEC\0\0", 8));
}

TEST_F(ProfileTest, ReadsLeadingNumber) {
    const CString file = Create("[s]\r\nplain=12\r\nsuffix=12abc\r\nnegative=-3\r\nplus=+7\r\nword=abc\r\nempty=\r\n"
                                "quoted=\"5\"\r\n");
    struct Case {
        const char* key;
        int expected;
    };
    const Case cases[] = {{"plain", 12}, {"suffix", 12}, {"negative", -3}, {"plus", 7},
                          {"word", 0},   {"empty", 99},  {"missing", 99}, {"quoted", 5}};
    std::vector<ProfileIntKey> keys;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("S", c.key, 99, file)), c.expected);
        keys.push_back({c.key, 99});
    }
    EXPECT_EQ(GetPrivateProfileInt("s", "plain", 4, Missing()), 4u);
    // Several keys from one reading give each what the one-key form gives,
    // each with its own default.
    const std::vector<UINT> values = GetPrivateProfileInts("S", keys, file);
    ASSERT_EQ(values.size(), std::size(cases));
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(static_cast<int>(values[k]), cases[k].expected) << cases[k].key;
    EXPECT_EQ(GetPrivateProfileInts("s", {{"plain", 4}, {"missing", 2}}, Missing()), (std::vector<UINT>{4u, 2u}));
    EXPECT_EQ(GetPrivateProfileInts("none", {{"plain", 1}}, file), std::vector<UINT>{1u});
}

TEST_F(ProfileTest, WritingCreatesFileSectionAndKey) {
    const CString file = Missing();
    ASSERT_TRUE(WritePrivateProfileString("varnel", "save_as_P0", "1", file));
    EXPECT_EQ(Bytes(file), "[varnel]\r\nsave_as_P0=1\r\n");
    ASSERT_TRUE(WritePrivateProfileString("前处理", "钢筋钢束控制线切向量", "中", file));
    // A new file is GBK.
    EXPECT_EQ(Bytes(file), "[varnel]\r\nsave_as_P0=1\r\n[前处理]\r\n钢筋钢束控制线切向量=中\r\n");
    EXPECT_EQ(GetPrivateProfileInt("VARNEL", "SAVE_AS_P0", 0, file), 1u);
    EXPECT_EQ(ReadValue("前处理", "钢筋钢束控制线切向量", "", 64, file).text, "中");
}

TEST_F(ProfileTest, RewriteKeepsEverythingElse) {
    const CString file = Create(
        "; comment at the top\r\n"
        "[A]\r\n"
        "Key = old ; note\r\n"
        "other=1\r\n"
        "\r\n"
        "; about section B\r\n"
        "[B]\r\n"
        "x=1\r\n");
    ASSERT_TRUE(WritePrivateProfileString("a", "KEY", "new", file));
    ASSERT_TRUE(WritePrivateProfileString("a", "added", "2", file));
    ASSERT_TRUE(WritePrivateProfileString("C", "y", "", file));
    EXPECT_EQ(Bytes(file),
              "; comment at the top\r\n"
              "[A]\r\n"
              "Key=new\r\n"
              "other=1\r\n"
              "added=2\r\n"
              "\r\n"
              "; about section B\r\n"
              "[B]\r\n"
              "x=1\r\n"
              "[C]\r\n"
              "y=\r\n");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.path()), {}), 1);
}

TEST_F(ProfileTest, NullValueDeletesKeyAndNullKeyDeletesSection) {
    const CString file = Create("[A]\r\na=1\r\nb=2\r\n[B]\r\nx=1\r\n[a]\r\nc=3\r\n");
    ASSERT_TRUE(WritePrivateProfileString("A", "B", nullptr, file));
    EXPECT_EQ(Bytes(file), "[A]\r\na=1\r\n[B]\r\nx=1\r\n[a]\r\nc=3\r\n");
    ASSERT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, file));
    EXPECT_EQ(Bytes(file), "[B]\r\nx=1\r\n");
    // Deleting what is not there succeeds and writes nothing.
    EXPECT_TRUE(WritePrivateProfileString("B", "absent", nullptr, file));
    EXPECT_TRUE(WritePrivateProfileString("absent", nullptr, nullptr, file));
    EXPECT_EQ(Bytes(file), "[B]\r\nx=1\r\n");
    EXPECT_TRUE(WritePrivateProfileString("B", "x", nullptr, Missing()));
    EXPECT_FALSE(std::filesystem::exists(codepage::ToFsPath(Missing())));
}

TEST_F(ProfileTest, RefusedWritesLeaveTheFileAlone) {
    const std::string original = "[A]\r\na=1\r\n";
    const CString file = Create(original);
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "a", "2", file));
    EXPECT_FALSE(WritePrivateProfileString("A", "a", "2\r\n[B]", file));  // would add a section
    EXPECT_FALSE(WritePrivateProfileString("A", "a\nb", "2", file));
    // A lone lead byte would swallow the closing bracket: the new header
    // would read back as an entry of [A] and the key would land in [A].
    EXPECT_FALSE(WritePrivateProfileString("B\xCB", "k", "2", file));
    EXPECT_FALSE(WritePrivateProfileString("B\xCB \t", "k", "2", file));  // written without its blanks
    EXPECT_EQ(ReadValue("A", "k", "none", 64, file).text, "none");
    EXPECT_FALSE(WritePrivateProfileString("A", "a", "2", nullptr));
    std::filesystem::permissions(codepage::ToFsPath(file), std::filesystem::perms::owner_read);
    EXPECT_FALSE(WritePrivateProfileString("A", "a", "2", file));
    EXPECT_EQ(Bytes(file), original);
    EXPECT_FALSE(WritePrivateProfileString("A", "a", "2", codepage::FromFsPath(m_folder / "no" / "such.ini")));
}

TEST_F(ProfileTest, Utf8FileStaysUtf8) {
    // U+1F600 has no GBK form: its line must survive an edit elsewhere.
    const std::string original = Utf8(u8"[前处理]\n钢筋钢束并行安装=1\n; ") + "\xF0\x9F\x98\x80" + " kept\n";
    const CString file = Create(original);
    EXPECT_EQ(ReadValue("前处理", "钢筋钢束并行安装", "", 64, file).text, "1");
    ASSERT_TRUE(WritePrivateProfileString("前处理", "名称", "桥", file));
    EXPECT_EQ(Bytes(file), Utf8(u8"[前处理]\n钢筋钢束并行安装=1\n名称=桥\n; ") + "\xF0\x9F\x98\x80" + " kept\n");
    EXPECT_EQ(ReadValue("前处理", "名称", "", 64, file).text, "桥");

    const std::string marked = "\xEF\xBB\xBF" + Utf8(u8"[节]\r\nk=值\r\n");
    const CString markedFile = Create(marked, "marked.ini");
    EXPECT_EQ(ReadValue("节", "k", "", 64, markedFile).text, "值");
    ASSERT_TRUE(WritePrivateProfileString("节", "k", "新", markedFile));
    EXPECT_EQ(Bytes(markedFile), "\xEF\xBB\xBF" + Utf8(u8"[节]\r\nk=新\r\n"));
}

TEST_F(ProfileTest, GbkFileStaysGbk) {
    const std::string original = "[前处理]\r\n钢筋钢束并行安装=1\r\n";  // GBK bytes
    const CString file = Create(original);
    EXPECT_EQ(GetPrivateProfileInt("前处理", "钢筋钢束并行安装", 0, file), 1u);
    ASSERT_TRUE(WritePrivateProfileString("前处理", "钢筋钢束并行安装", "现在", file));
    EXPECT_EQ(Bytes(file), "[前处理]\r\n钢筋钢束并行安装=现在\r\n");
}

TEST_F(ProfileTest, ChineseFileNames) {
    const CString file = codepage::FromFsPath(m_folder.path()) + "\\配置.ini";
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", file));
    EXPECT_TRUE(std::filesystem::exists(m_folder.path() / Utf8(u8"配置.ini")));
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, file), 1u);
}

// Every read sees the file as it is now: after it was rewritten in place
// with a text of the same size, written through the profile, or removed,
// both while it is still new and once it is old enough to be kept.
TEST_F(ProfileTest, ReadsTheFileAsItIsNow) {
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled file" : "new file");
        const char* const name = settled ? "settled.ini" : "new.ini";
        const CString file = Create("[s]\r\nk=1\r\n", name);
        if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, file), 1u);
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, file), 1u);
        Create("[s]\r\nk=2\r\n", name);
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, file), 2u);
        std::vector<char> buffer(16, 'X');
        GetPrivateProfileString("s", "k", "", buffer.data(), 16, file);
        EXPECT_STREQ(buffer.data(), "2");
        ASSERT_TRUE(WritePrivateProfileString("s", "k", "3", file));
        EXPECT_EQ(GetPrivateProfileInts("s", {{"k", 0}, {"other", 7}}, file), (std::vector<UINT>{3u, 7u}));
        std::filesystem::remove(codepage::ToFsPath(file));
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 9, file), 9u);
        Create("[s]\r\nk=4\r\n", name);
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 0, file), 4u);
    }
}

TEST_F(ProfileTest, ConcurrentWritersLoseNoKey) {
    const CString file = Missing();
    std::vector<std::thread> writers;
    for (int thread = 0; thread < 4; ++thread) {
        writers.emplace_back([&file, thread] {
            for (int i = 0; i < 10; ++i) {
                const std::string key = "k" + std::to_string(thread) + "_" + std::to_string(i);
                WritePrivateProfileString("s", key.c_str(), "1", file);
            }
        });
    }
    for (std::thread& writer : writers) writer.join();
    for (int thread = 0; thread < 4; ++thread) {
        for (int i = 0; i < 10; ++i) {
            const std::string key = "k" + std::to_string(thread) + "_" + std::to_string(i);
            EXPECT_EQ(GetPrivateProfileInt("s", key.c_str(), 0, file), 1u) << key;
        }
    }
}

}  // namespace
