#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CStdioFile.h"
#include "platform/afx/CodePage.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// The cause of the file exception the action raises; -1 when none.
template <class Action>
int FileCause(Action action) {
    try {
        action();
    } catch (CFileException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(File, ReadWriteSeekAndLength) {
    TempFolder folder;
    // A GBK file name reaches the file system as UTF-8.
    const CString path = codepage::FromFsPath(folder.path()) + "/数据.vnp";
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / std::filesystem::path(u8"数据.vnp")));
    EXPECT_EQ(file.GetFileName(), CString("数据.vnp"));
    EXPECT_EQ(file.GetFileTitle(), CString("数据"));
    EXPECT_EQ(file.GetFilePath(), path);

    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
    EXPECT_EQ(file.Seek(3, CFile::current), 5u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "567");
    EXPECT_EQ(file.Seek(-2, CFile::end), 8u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 2u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    file.SetLength(4);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Flush();
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadBytes(folder.path() / std::filesystem::path(u8"数据.vnp")), "0123");
}

TEST(File, OpenModes) {
    TempFolder folder;
    const CString path = codepage::FromFsPath(folder / "modes.bin");
    CFileException error;
    CFile file;
    EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(codepage::FromFsPath(folder.path()), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);

    { CFile(path, CFile::modeCreate | CFile::modeWrite).Write("abc", 3); }
    { CFile(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite).Write("X", 1); }
    EXPECT_EQ(ReadBytes(folder / "modes.bin"), "Xbc");
    { CFile(path, CFile::modeCreate | CFile::modeWrite); }
    EXPECT_EQ(ReadBytes(folder / "modes.bin"), "");

    EXPECT_EQ(FileCause([&] { CFile missing(codepage::FromFsPath(folder / "none"), CFile::modeRead); }),
              CFileException::fileNotFound);
    EXPECT_EQ(FileCause([&] { CFile(path, CFile::modeRead).Write("x", 1); }), CFileException::accessDenied);
}

TEST(MemFile, GrowsAndDetaches) {
    CMemFile file(16);
    const std::string text(100, 'z');
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Seek(200, CFile::begin);
    file.Write("!", 1);
    EXPECT_EQ(file.GetLength(), 201u);
    EXPECT_EQ(file.GetData()[150], 0);
    file.SeekToBegin();
    char buffer[4] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "zzzz");
    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    BYTE* detached = file.Detach();
    EXPECT_EQ(file.GetLength(), 0u);
    std::free(detached);
    EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
}

TEST(MemFile, OverGivenBytes) {
    BYTE bytes[4] = {'a', 'b', 'c', 'd'};
    {
        CMemFile file(bytes, sizeof bytes);
        EXPECT_EQ(file.GetLength(), 4u);
        file.Seek(1, CFile::begin);
        file.Write("X", 1);
        EXPECT_EQ(FileCause([&] { file.Write("yz", 4); }), CFileException::diskFull);
    }
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "aXcd");

    // Growable given bytes start empty and move to their own buffer when full.
    CMemFile growing(bytes, sizeof bytes, 8);
    EXPECT_EQ(growing.GetLength(), 0u);
    growing.Write("123456", 6);
    EXPECT_EQ(growing.GetLength(), 6u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(growing.GetData()), 6), "123456");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "aXcd");
}

TEST(StdioFile, LinesInBothForms) {
    TempFolder folder;
    const CString path = codepage::FromFsPath(folder / "lines.txt");
    const CString message("现在处于后处理模式，无法修改数据");
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(message + "\n");
        file.WriteString("windows line\r\n");
        file.WriteString("last");
    }
    EXPECT_EQ(ReadBytes(folder / "lines.txt"), message.str() + "\nwindows line\r\nlast");

    CStdioFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, message);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, CString("windows line"));
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, CString("last"));
    EXPECT_FALSE(file.ReadString(line));

    file.SeekToBegin();
    char buffer[8];
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    // Like fgets: a byte count, the rest of the line comes with the next read.
    EXPECT_EQ(std::string(buffer), message.str().substr(0, 7));
    file.Seek(message.GetLength() + 1, CFile::begin);
    char whole[64];
    ASSERT_NE(file.ReadString(whole, sizeof whole), nullptr);
    EXPECT_STREQ(whole, "windows line\n");
    ASSERT_NE(file.ReadString(whole, sizeof whole), nullptr);
    EXPECT_STREQ(whole, "last");
    EXPECT_EQ(file.ReadString(whole, sizeof whole), nullptr);
}

TEST(StdioFile, AppendsWithoutTruncation) {
    TempFolder folder;
    const CString path = codepage::FromFsPath(folder / "log.txt");
    { CStdioFile(path, CFile::modeCreate | CFile::modeWrite).WriteString("one\n"); }
    { CStdioFile(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite).WriteString("two\n"); }
    EXPECT_EQ(ReadBytes(folder / "log.txt"), "one\ntwo\n");
}

}  // namespace
