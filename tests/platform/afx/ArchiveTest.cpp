#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ArchiveTestClasses.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/CodePage.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/TempFolder.h"

namespace {

// The cause of the archive exception that reading raises; -1 when none.
int LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    return ArchiveErrorCause([&] { LoadBytes(bytes, read); });
}

// A memory file that lends none of its bytes, as a file on disk: the archive
// stages everything in its own buffer and refills it across every boundary.
class CStagedFile : public CMemFile {
public:
    CStagedFile() = default;
    CStagedFile(BYTE* lpBuffer, UINT nBufferSize) : CMemFile(lpBuffer, nBufferSize) {}
    bool LendBytes(bool, size_t, BYTE*&, BYTE*&) override { return false; }
};

// How an archive meets its file: a memory file's own bytes, or its own
// buffer of a given size over a file that lends none.
struct Route {
    const char* name;
    bool direct;
    int bufferSize;
};
const Route kRoutes[] = {{"memory file", true, 4096}, {"buffer of 16", false, 16}, {"buffer of 61", false, 61},
                         {"buffer of 4096", false, 4096}};

Bytes StoreVia(const Route& route, const std::function<void(CArchive&)>& write) {
    if (route.direct) return Bytes(StoreBytes(write));
    CStagedFile file;
    {
        CArchive ar(&file, CArchive::store, route.bufferSize);
        write(ar);
    }
    return Bytes(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

// The cause of the archive exception that reading raises; -1 when none.
int LoadCauseVia(const Route& route, const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    std::vector<BYTE> copy(bytes.begin(), bytes.end());
    CMemFile memory(copy.data(), static_cast<UINT>(copy.size()));
    CStagedFile staged(copy.data(), static_cast<UINT>(copy.size()));
    try {
        CArchive ar(route.direct ? static_cast<CFile*>(&memory) : &staged, CArchive::load, route.bufferSize);
        read(ar);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

Bytes Word(WORD value) { return Bytes{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }
Bytes Dword(DWORD value) { return Word(static_cast<WORD>(value & 0xFFFF)) + Word(static_cast<WORD>(value >> 16)); }
Bytes NewClass(WORD schema, const std::string& name) {
    return Word(0xFFFF) + Word(schema) + Word(static_cast<WORD>(name.size())) + name;
}

class ArchiveObjects : public testing::Test {
protected:
    void TearDown() override { CTrackedObject::DeleteAll(); }
};

static_assert(!std::is_base_of_v<std::exception, CException>, "the class library's exceptions stand apart");

TEST(Archive, NumbersAreLittleEndianBytes) {
    const Bytes bytes = StoreBytes([](CArchive& ar) {
        ar << BYTE{0x12} << WORD{0x3456} << short{-2} << int{-3} << unsigned{0x89ABCDEF} << LONG{0x01020304}
           << DWORD{0x05060708} << LONGLONG{-5} << ULONGLONG{0x1122334455667788ull} << 1.5f << 2.5 << true << false
           << 'x';
    });
    const Bytes expected = Bytes("\x12") + Word(0x3456) + Word(0xFFFE) + Dword(0xFFFFFFFD) + Dword(0x89ABCDEF) +
                           Dword(0x01020304) + Dword(0x05060708) + Dword(0xFFFFFFFB) + Dword(0xFFFFFFFF) +
                           Dword(0x55667788) + Dword(0x11223344) + Dword(0x3FC00000) + Dword(0) + Dword(0x40040000) +
                           Bytes("\x01\x00x", 3);
    EXPECT_EQ(bytes, expected);

    LoadBytes(bytes, [](CArchive& ar) {
        BYTE b = 0; WORD w = 0; short s = 0; int i = 0; unsigned u = 0; LONG l = 0; DWORD d = 0;
        LONGLONG ll = 0; ULONGLONG ull = 0; float f = 0; double x = 0; bool yes = false, no = true; char c = 0;
        ar >> b >> w >> s >> i >> u >> l >> d >> ll >> ull >> f >> x >> yes >> no >> c;
        EXPECT_EQ(b, 0x12); EXPECT_EQ(w, 0x3456); EXPECT_EQ(s, -2); EXPECT_EQ(i, -3);
        EXPECT_EQ(u, 0x89ABCDEFu); EXPECT_EQ(l, 0x01020304); EXPECT_EQ(d, 0x05060708u); EXPECT_EQ(ll, -5);
        EXPECT_EQ(ull, 0x1122334455667788ull); EXPECT_EQ(f, 1.5f); EXPECT_EQ(x, 2.5);
        EXPECT_TRUE(yes); EXPECT_FALSE(no); EXPECT_EQ(c, 'x');
    });
}

TEST(Archive, StringLengthPrefixes) {
    struct Case {
        int length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, Bytes("\x00", 1)},
        {254, Bytes("\xFE")},
        {255, Bytes("\xFF") + Word(255)},
        {65533, Bytes("\xFF") + Word(65533)},
        {65534, Bytes("\xFF") + Word(0xFFFF) + Dword(65534)},
        {70000, Bytes("\xFF") + Word(0xFFFF) + Dword(70000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const CString text('a', c.length);
        const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << text; });
        EXPECT_EQ(bytes, c.prefix + text.str());
        CString read("old");
        LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
        EXPECT_EQ(read, text);
    }
}

TEST(Archive, ChineseTextIsItsGbkBytes) {
    const CString text("中文");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << text; }), Bytes("\x04\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(StoreBytes([](CArchive& ar) { ar << "中文"; }), Bytes("\x04\xD6\xD0\xCE\xC4"));
}

TEST(Archive, WideTextReadsAsGbk) {
    // 0xFF, the wide marker 0xFFFE, then two UTF-16 code units: 'A' and U+4E2D.
    const Bytes bytes = Bytes("\xFF") + Word(0xFFFE) + Bytes("\x02") + Word('A') + Word(0x4E2D);
    CString read;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> read; });
    EXPECT_EQ(read, CString("A中"));
}

TEST(Archive, GbkMessageThroughAFile) {
    TempFolder folder;
    const CString path = codepage::FromFsPath(folder / "message.bin");
    const CString message("现在处于后处理模式，无法修改数据");
    ASSERT_EQ(message.GetLength(), 32);
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ar << message << 411;
        ar.Close();
        file.Close();
    }
    CFile file(path, CFile::modeRead);
    EXPECT_EQ(file.GetLength(), 1u + 32u + 4u);
    CArchive ar(&file, CArchive::load);
    CString read;
    int version = 0;
    ar >> read >> version;
    EXPECT_EQ(read, message);
    EXPECT_EQ(read.str(), message.str());
    EXPECT_EQ(version, 411);
}

TEST(Archive, LinesWithWriteStringAndReadString) {
    const Bytes bytes = StoreBytes([](CArchive& ar) { ar.WriteString("first\r\nsecond\nthird"); });
    EXPECT_EQ(bytes, "first\r\nsecond\nthird");
    LoadBytes(bytes, [](CArchive& ar) {
        CString line;
        std::vector<std::string> lines;
        while (ar.ReadString(line)) lines.push_back(line.str());
        EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
    });
    LoadBytes("abcdef\nxy", [](CArchive& ar) {
        char buffer[4];
        ASSERT_NE(ar.ReadString(buffer, sizeof buffer), nullptr);
        EXPECT_STREQ(buffer, "abc");
    });
}

TEST(Archive, RawBytesAndWrongDirection) {
    const Bytes bytes = StoreBytes([](CArchive& ar) { ar.Write("\x01\x02\x03", 3); });
    EXPECT_EQ(bytes, "\x01\x02\x03");
    LoadBytes(bytes, [](CArchive& ar) {
        char buffer[8] = {};
        EXPECT_EQ(ar.Read(buffer, sizeof buffer), 3u);
        EXPECT_EQ(ar.Read(buffer, sizeof buffer), 0u);
    });
    EXPECT_EQ(LoadCause(bytes, [](CArchive& ar) { ar << 1; }), CArchiveException::readOnly);
    try {
        StoreBytes([](CArchive& ar) {
            int value = 0;
            ar >> value;
        });
        ADD_FAILURE() << "reading from a storing archive";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
}

TEST(Archive, LoadingCloseLeavesTheFileWhereReadingStopped) {
    std::vector<BYTE> bytes{1, 0, 0, 0, 9, 9, 9};
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    {
        CArchive ar(&file, CArchive::load);
        int value = 0;
        ar >> value;
        EXPECT_EQ(value, 1);
    }
    EXPECT_EQ(file.GetPosition(), 4u);
}

TEST(Archive, EveryRouteWritesAndReadsTheSameBytes) {
    // Short texts on either side of the smallest buffer and of the one-byte length.
    static constexpr int kShortLengths[] = {0, 14, 15, 16, 17, 254, 255, 1, 60, 61};
    const std::string block(5000, 'b');
    const auto write = [&](CArchive& ar) {
        ar << BYTE{1};
        for (int i = 0; i < 3000; ++i) ar << i << i * 0.5 << static_cast<short>(-i);
        ar << CString('x', 300) << CString('y', 70000) << "中文";
        for (int length : kShortLengths) ar << CString('s', length);
        ar.Write(block.data(), static_cast<UINT>(block.size()));
        ar << 2.5f;
    };
    const auto read = [&](CArchive& ar) {
        BYTE first = 0;
        ar >> first;
        EXPECT_EQ(first, 1);
        for (int i = 0; i < 3000; ++i) {
            int n = 0;
            double x = 0;
            short w = 0;
            ar >> n >> x >> w;
            if (n != i || x != i * 0.5 || w != -i) {
                ADD_FAILURE() << "value " << i;
                return;
            }
        }
        CString shortText, longText, chinese;
        ar >> shortText >> longText >> chinese;
        EXPECT_EQ(shortText, CString('x', 300));
        EXPECT_EQ(longText, CString('y', 70000));
        EXPECT_EQ(chinese, CString("中文"));
        for (int length : kShortLengths) {
            CString text;
            ar >> text;
            EXPECT_EQ(text, CString('s', length));
        }
        std::string readBlock(block.size(), '\0');
        EXPECT_EQ(ar.Read(readBlock.data(), static_cast<UINT>(readBlock.size())), block.size());
        EXPECT_EQ(readBlock, block);
        float last = 0;
        ar >> last;
        EXPECT_EQ(last, 2.5f);
        char after = 0;
        EXPECT_EQ(ar.Read(&after, 1), 0u);
    };
    const Bytes expected = StoreVia(kRoutes[0], write);
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.name);
        EXPECT_EQ(StoreVia(route, write), expected);
        EXPECT_EQ(LoadCauseVia(route, expected, read), -1);
    }
}

// A block of values against the same values one by one: after an odd byte,
// so that nothing lines up, and long enough to cross every buffer.
template <class T>
void CheckBlocksOf(const char* typeName) {
    SCOPED_TRACE(typeName);
    for (const size_t count : {size_t{0}, size_t{1}, size_t{5}, size_t{1000}}) {
        std::vector<T> values(count);
        for (size_t i = 0; i < count; ++i) {
            if constexpr (std::is_floating_point_v<T>) values[i] = static_cast<T>(i * 0.1 - 3.0);
            else values[i] = static_cast<T>(i * 37 + 1);
        }
        const auto oneByOne = [&](CArchive& ar) {
            ar << BYTE{7};
            for (const T& value : values) ar << value;
            ar << -1;
        };
        const auto block = [&](CArchive& ar) {
            ar << BYTE{7};
            ar.WriteValues(std::span<const T>(values));
            ar << -1;
        };
        const auto readVector = [&](CArchive& ar) {
            BYTE first = 0;
            int last = 0;
            std::vector<T> read{T{9}};
            ar >> first;
            ar.ReadValues(read, count);
            ar >> last;
            EXPECT_EQ(read, values);
            EXPECT_EQ(last, -1);
        };
        const auto readSpan = [&](CArchive& ar) {
            BYTE first = 0;
            int last = 0;
            std::vector<T> read(count, T{9});
            ar >> first;
            ar.ReadValues(std::span<T>(read));
            ar >> last;
            EXPECT_EQ(read, values);
            EXPECT_EQ(last, -1);
        };
        const Bytes expected = StoreVia(kRoutes[0], oneByOne);
        ASSERT_EQ(expected.size(), 1 + count * sizeof(T) + 4);
        for (const Route& route : kRoutes) {
            SCOPED_TRACE(::testing::Message() << route.name << ", " << count << " values");
            EXPECT_EQ(StoreVia(route, block), expected);
            EXPECT_EQ(LoadCauseVia(route, expected, readVector), -1);
            EXPECT_EQ(LoadCauseVia(route, expected, readSpan), -1);
        }
    }
}

TEST(Archive, BlocksAreTheBytesOfTheValuesOneByOne) {
    CheckBlocksOf<double>("double");
    CheckBlocksOf<float>("float");
    CheckBlocksOf<int>("int");
    CheckBlocksOf<WORD>("WORD");
    CheckBlocksOf<BYTE>("BYTE");
    CheckBlocksOf<LONGLONG>("LONGLONG");
}

TEST(Archive, TruncatedBlocksRaiseEndOfFileAndHandNothingBack) {
    std::vector<double> values(600);
    for (size_t i = 0; i < values.size(); ++i) values[i] = 1.0 / static_cast<double>(i + 1);
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        ar << BYTE{7};
        ar.WriteValues(std::span<const double>(values));
    });
    const auto readVector = [&](size_t count) {
        return [count](CArchive& ar) {
            BYTE first = 0;
            ar >> first;
            std::vector<double> read{42.0};
            try {
                ar.ReadValues(read, count);
            } catch (...) {
                EXPECT_EQ(read, std::vector<double>{42.0});
                throw;
            }
        };
    };
    const auto readSpan = [&](CArchive& ar) {
        BYTE first = 0;
        ar >> first;
        std::vector<double> read(values.size(), 42.0);
        try {
            ar.ReadValues(std::span<double>(read));
        } catch (...) {
            EXPECT_TRUE(std::all_of(read.begin(), read.end(), [](double x) { return x == 42.0; }));
            throw;
        }
    };
    const auto readOneByOne = [&](CArchive& ar) {
        BYTE first = 0;
        ar >> first;
        for (size_t i = 0; i < values.size(); ++i) {
            double value = 0;
            ar >> value;
        }
    };
    for (const Route& route : kRoutes) {
        for (const size_t length : {size_t{1}, size_t{2}, size_t{9}, size_t{4096}, size_t{4097}, bytes.size() - 1}) {
            SCOPED_TRACE(::testing::Message() << route.name << ", " << length << " bytes");
            const Bytes cut = bytes.substr(0, length);
            EXPECT_EQ(LoadCauseVia(route, cut, readVector(values.size())), CArchiveException::endOfFile);
            EXPECT_EQ(LoadCauseVia(route, cut, readSpan), CArchiveException::endOfFile);
            EXPECT_EQ(LoadCauseVia(route, cut, readOneByOne), CArchiveException::endOfFile);
        }
        SCOPED_TRACE(route.name);
        // A damaged count far beyond the bytes there asks for no memory.
        EXPECT_EQ(LoadCauseVia(route, bytes, readVector(size_t{1} << 61)), CArchiveException::endOfFile);
        EXPECT_EQ(LoadCauseVia(route, bytes, readVector(values.size())), -1);
    }
}

TEST(Archive, BlocksKeepTheArchivesDirection) {
    const std::vector<double> values{1.0, 2.0};
    EXPECT_EQ(LoadCause("", [&](CArchive& ar) { ar.WriteValues(std::span<const double>(values)); }),
              CArchiveException::readOnly);
    try {
        StoreBytes([](CArchive& ar) {
            std::vector<double> read;
            ar.ReadValues(read, 0);
        });
        ADD_FAILURE() << "reading a block from a storing archive";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
}

// A memory file lends its own bytes to the archive: what the archive writes
// lands where the file stands, and the file is whole again after Flush.
TEST(Archive, MemoryFilesTakeTheBytesWhereTheyStand) {
    CMemFile growing;
    growing.Seek(3, CFile::begin);
    {
        CArchive ar(&growing, CArchive::store);
        ar << 5;
        ar.Flush();
        EXPECT_EQ(growing.GetLength(), 7u);
        EXPECT_EQ(growing.GetPosition(), 7u);
        ar << WORD{0x4241};
    }
    EXPECT_EQ(Bytes(reinterpret_cast<const char*>(growing.GetData()), 9), Bytes(3, '\0') + Dword(5) + "AB");

    BYTE given[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    CMemFile fixed(given, sizeof given);
    {
        CArchive ar(&fixed, CArchive::store);
        ar << WORD{0x4241};
        try {
            ar << 1.0;
            ADD_FAILURE() << "a value written past the end of fixed bytes";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::diskFull);
            e->Delete();
        }
    }
    EXPECT_EQ(std::string(reinterpret_cast<char*>(given), 6), "ABcdef");
    EXPECT_EQ(fixed.GetLength(), 6u);

    // A text that does not fit fixed bytes stops there: nothing lands past them.
    BYTE tight[5] = {0, 0, 0, 0, '!'};
    CMemFile tightFile(tight, 4);
    {
        CArchive ar(&tightFile, CArchive::store);
        try {
            ar << CString("abcd");
            ADD_FAILURE() << "a text written past the end of fixed bytes";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::diskFull);
            e->Delete();
        }
    }
    EXPECT_EQ(tight[4], '!');

    // A loading archive reads on after a Flush from where the file stands.
    fixed.SeekToBegin();
    CArchive ar(&fixed, CArchive::load);
    WORD first = 0;
    ar >> first;
    ar.Flush();
    EXPECT_EQ(fixed.GetPosition(), 2u);
    fixed.Seek(1, CFile::current);
    BYTE next = 0;
    ar >> next;
    EXPECT_EQ(first, 0x4241);
    EXPECT_EQ(next, 'd');
}

TEST_F(ArchiveObjects, GraphWithSharedObjects) {
    CTestLeaf* leaf = new CTestLeaf;
    leaf->m_nValue = 7;
    CTestHolder* first = new CTestHolder;
    first->m_nId = 1;
    first->m_pLeaf = leaf;
    CTestHolder* second = new CTestHolder;
    second->m_nId = 2;
    second->m_pLeaf = leaf;

    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << first << second << static_cast<CObject*>(nullptr) << first; });
    // Index 1 the holder class, 2 the first holder, 3 the leaf class, 4 the
    // leaf, 5 the second holder.
    const Bytes expected = NewClass(2, "CTestHolder") + Dword(1) + NewClass(1, "CTestLeaf") + Dword(7) +
                           Word(0x8001) + Dword(2) + Word(4) + Word(0) + Word(2);
    EXPECT_EQ(bytes, expected);

    LoadBytes(bytes, [](CArchive& ar) {
        CTestHolder* a = nullptr;
        CTestHolder* b = nullptr;
        CObject* none = reinterpret_cast<CObject*>(1);
        CTestHolder* again = nullptr;
        ar >> a >> b >> none >> again;
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->m_nId, 1);
        EXPECT_EQ(b->m_nId, 2);
        ASSERT_NE(a->m_pLeaf, nullptr);
        EXPECT_EQ(a->m_pLeaf, b->m_pLeaf);
        EXPECT_EQ(a->m_pLeaf->m_nValue, 7);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(again, a);
        EXPECT_NE(a, b);
    });
}

TEST_F(ArchiveObjects, LargeIndicesUseTheEscape) {
    constexpr int kLeaves = 40000;
    std::vector<CTestLeaf*> leaves;
    for (int i = 0; i < kLeaves; ++i) leaves.push_back(new CTestLeaf);
    CTestHolder* holder = new CTestHolder;
    CTestHolder* other = new CTestHolder;
    const Bytes bytes = StoreBytes([&](CArchive& ar) {
        for (CTestLeaf* leaf : leaves) ar << leaf;
        ar << holder << other << leaves.back();
    });
    // Leaves take indices 2..40001, the holder class 40002, the holder 40003.
    const Bytes tail = NewClass(2, "CTestHolder") + Dword(0) + Word(0) + Word(0x7FFF) + Dword(0x80000000u | 40002) +
                       Dword(0) + Word(0) + Word(0x7FFF) + Dword(40001);
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

    CTrackedObject::DeleteAll();
    LoadBytes(bytes, [&](CArchive& ar) {
        CTestLeaf* last = nullptr;
        for (int i = 0; i < kLeaves; ++i) ar >> last;
        CTestHolder* a = nullptr;
        CTestHolder* b = nullptr;
        CTestLeaf* again = nullptr;
        ar >> a >> b >> again;
        EXPECT_NE(a, b);
        EXPECT_EQ(again, last);
    });
}

TEST_F(ArchiveObjects, TruncatedArchivesRaiseEndOfFile) {
    CTestLeaf leaf;
    leaf.m_nValue = 7;
    CTestHolder holder;
    holder.m_pLeaf = &leaf;
    const CString text("现在处于后处理模式");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << &holder << text << 2.5; });
    for (size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(LoadCause(bytes.substr(0, length),
                            [](CArchive& ar) {
                                CTestHolder* read = nullptr;
                                CString readText;
                                double value = 0;
                                ar >> read >> readText >> value;
                            }),
                  CArchiveException::endOfFile);
    }
    // An object whose own data is cut off never reaches the caller: it is freed.
    const size_t before = CTrackedObject::Live().size();
    EXPECT_EQ(LoadCause(NewClass(2, "CTestHolder") + "\x01\x00", [](CArchive& ar) { ar.ReadObject(nullptr); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(CTrackedObject::Live().size(), before);
}

TEST_F(ArchiveObjects, BadContentRaisesTheRightCause) {
    const auto readAny = [](CArchive& ar) { ar.ReadObject(nullptr); };
    const auto readHolder = [](CArchive& ar) {
        CTestHolder* holder = nullptr;
        ar >> holder;
    };
    const auto readHolderThenAny = [](CArchive& ar) {
        CTestHolder* holder = nullptr;
        ar >> holder;
        ar.ReadObject(nullptr);
    };
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(CArchive&)> read;
        int cause;
    };
    const Case cases[] = {
        {"unknown class name", NewClass(1, "CNoSuchClass") + Dword(0), readAny, CArchiveException::badClass},
        {"class not derived from the one asked for", NewClass(1, "CTestLeaf") + Dword(0), readHolder,
         CArchiveException::badClass},
        {"back-reference of another class", NewClass(1, "CTestLeaf") + Dword(0) + Word(2), [](CArchive& ar) {
             ar.ReadObject(nullptr);
             CTestHolder* holder = nullptr;
             ar >> holder;
         }, CArchiveException::badClass},
        {"class that cannot be archived", NewClass(0xFFFF, "CWnd"), readAny, CArchiveException::badClass},
        {"schema of a non-versionable class", NewClass(3, "CTestLeaf") + Dword(0), readAny,
         CArchiveException::badSchema},
        {"object index out of range", Word(9), readAny, CArchiveException::badIndex},
        {"class index out of range", Word(0x8009), readAny, CArchiveException::badIndex},
        {"class index 0", Word(0x8000), readAny, CArchiveException::badIndex},
        {"object index naming a class", NewClass(2, "CTestHolder") + Dword(0) + Word(0) + Word(1), readHolderThenAny,
         CArchiveException::badIndex},
        {"class index naming an object", NewClass(2, "CTestHolder") + Dword(0) + Word(0) + Word(0x8002),
         readHolderThenAny, CArchiveException::badIndex},
        {"object where a class is expected", Word(0), [](CArchive& ar) { ar.ReadClass(); }, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadCause(c.bytes, c.read), c.cause);
    }
}

// A caller that owns what it reads must never get an object a reader before
// it owns already: a damaged file naming one object twice would free it twice.
TEST_F(ArchiveObjects, OwnedReadsRefuseObjectsReadBefore) {
    const auto readTwiceOwned = [](CArchive& ar) {
        ar.ReadOwnedObject(nullptr);
        ar.ReadOwnedObject(nullptr);
    };
    struct Case {
        const char* what;
        Bytes bytes;
        int cause;  // -1: read without error
    };
    const Case cases[] = {
        {"two new objects", NewClass(1, "CTestLeaf") + Dword(0) + Word(0x8001) + Dword(0), -1},
        {"a new object and null", NewClass(1, "CTestLeaf") + Dword(0) + Word(0), -1},
        {"the first object again", NewClass(1, "CTestLeaf") + Dword(0) + Word(2), CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadCause(c.bytes, readTwiceOwned), c.cause);
        CTrackedObject::DeleteAll();
    }
}

TEST_F(ArchiveObjects, DeepNestingStopsCleanly) {
    const auto chain = [](int length) {
        Bytes bytes = NewClass(1, "CTestChain");
        for (int i = 1; i < length; ++i) bytes += Word(0x8001);
        return bytes + Word(0);
    };
    const auto readChain = [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CTestChain)); };
    EXPECT_EQ(LoadCause(chain(1000), readChain), -1);
    CTrackedObject::DeleteAll();
    EXPECT_EQ(LoadCause(chain(100000), readChain), CArchiveException::genericException);
    EXPECT_TRUE(CTrackedObject::Live().empty());
}

TEST_F(ArchiveObjects, VersionableSchemaReportsTheSchemaRead) {
    for (WORD schema : {WORD{1}, WORD{2}, WORD{3}}) {
        SCOPED_TRACE(schema);
        LoadBytes(NewClass(schema, "CTestVersioned") + Word(0x8001), [&](CArchive& ar) {
            auto* first = static_cast<CTestVersioned*>(ar.ReadObject(RUNTIME_CLASS(CTestVersioned)));
            auto* second = static_cast<CTestVersioned*>(ar.ReadObject(RUNTIME_CLASS(CTestVersioned)));
            EXPECT_EQ(first->m_nSchemaRead, schema);
            EXPECT_EQ(second->m_nSchemaRead, schema);
        });
    }
    // Stored, the versionable flag is not part of the schema.
    CTestVersioned object;
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << &object; }), NewClass(3, "CTestVersioned"));
}

TEST_F(ArchiveObjects, ClassesAlone) {
    const Bytes bytes = StoreBytes([](CArchive& ar) {
        ar.WriteClass(RUNTIME_CLASS(CTestLeaf));
        ar.SerializeClass(RUNTIME_CLASS(CTestLeaf));
    });
    EXPECT_EQ(bytes, NewClass(1, "CTestLeaf") + Word(0x8001));
    LoadBytes(bytes, [](CArchive& ar) {
        EXPECT_EQ(ar.ReadClass(RUNTIME_CLASS(CTrackedObject)), RUNTIME_CLASS(CTestLeaf));
        EXPECT_EQ(ar.GetObjectSchema(), 1u);
        EXPECT_EQ(ar.GetObjectSchema(), static_cast<UINT>(-1));
        ar.SerializeClass(RUNTIME_CLASS(CTestLeaf));
    });
    CWnd window;
    try {
        StoreBytes([&](CArchive& ar) { ar << &window; });
        ADD_FAILURE() << "a window was archived";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::badClass);
        e->Delete();
    }
}

TEST(RuntimeClass, RecordsAndKindTests) {
    const CRuntimeClass* leafClass = RUNTIME_CLASS(CTestLeaf);
    EXPECT_STREQ(leafClass->m_lpszClassName, "CTestLeaf");
    EXPECT_EQ(leafClass->m_wSchema, 1u);
    EXPECT_EQ(leafClass->m_pBaseClass, RUNTIME_CLASS(CTrackedObject));
    EXPECT_EQ(CRuntimeClass::FromName("CTestLeaf"), leafClass);
    EXPECT_EQ(CRuntimeClass::FromName("CWnd"), RUNTIME_CLASS(CWnd));
    EXPECT_EQ(CRuntimeClass::FromName("ctestleaf"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_TRUE(leafClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(leafClass->IsDerivedFrom(RUNTIME_CLASS(CTestHolder)));
    EXPECT_EQ(RUNTIME_CLASS(CTestVersioned)->m_wSchema, VERSIONABLE_SCHEMA | 3);

    CObject* made = CRuntimeClass::CreateObject("CTestHolder");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CTestHolder));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CTrackedObject)));
    EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(CTestLeaf)));
    EXPECT_TRUE(made->IsSerializable());
    delete made;

    // Dynamic classes have a record but no creation.
    EXPECT_EQ(RUNTIME_CLASS(CTrackedObject)->CreateObject(), nullptr);
    EXPECT_FALSE(CWnd().IsSerializable());
}

TEST(Exceptions, MessagesNameTheCauseAndTheFile) {
    CArchiveException archive(CArchiveException::endOfFile, "工程.vnp");
    const CString message = archive.GetErrorMessage();
    EXPECT_NE(message.Find("工程.vnp"), -1);
    char cut[8];
    EXPECT_TRUE(archive.GetErrorMessage(cut, sizeof cut));
    EXPECT_EQ(std::string(cut), message.Left(7).str());
    EXPECT_NE(CFileException(CFileException::fileNotFound).GetErrorMessage(),
              CFileException(CFileException::diskFull).GetErrorMessage());
    EXPECT_TRUE(archive.IsKindOf(RUNTIME_CLASS(CException)));
}

}  // namespace
