#include "platform/blockstore/BlockTableFiles.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/hostlink/HostLink.h"

namespace block_table_files {

namespace {

constexpr std::array<char, 16> kSqliteHeader = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

}  // namespace

// Whether the file starts as every SQLite database does; nothing else is
// handed to SQLite, which would take an empty file for a new database.
bool HasSqliteHeader(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::array<char, 16> header{};
    stream.read(header.data(), header.size());
    return stream.gcount() == static_cast<std::streamsize>(header.size()) && header == kSqliteHeader;
}

// The URI that opens the file as immutable: SQLite then takes no lock and
// makes no "-shm", so that a file in a folder nobody may write, or on a
// read-only file system, still reads. Every byte but the unreserved ones is
// escaped, so that no character of the path is taken for a URI's own.
std::string BlockTableImmutableUri(const std::filesystem::path& path) {
    const std::string text = std::filesystem::absolute(path).string();
    std::string uri = "file:";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) != 0 || character == '/' || character == '-' || character == '.' || character == '_' ||
            character == '~') {
            uri += character;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", byte);
        uri += escape;
    }
    return uri + "?immutable=1";
}

// Whether a companion file with content lies beside the file: a write-ahead
// log that may hold committed blocks, or a rollback journal that a writer
// killed mid-phase left for the next writer to undo.
bool BlockTableHasCompanion(const std::filesystem::path& path, const char* suffix) {
    std::error_code error;
    const std::filesystem::path companion = path.string() + suffix;
    return std::filesystem::exists(companion, error) && std::filesystem::file_size(companion, error) > 0;
}

// SQLite opens the rollback journal, the write-ahead log and the log's
// shared memory beside the file refusing a link, but says only that the
// file cannot be opened; and a link that leads to a file with content reads
// here as a journal or a log left behind. A link at any of them is named
// before SQLite opens anything, and the file is not opened.
bool BlockTableHasLinkedCompanion(const std::filesystem::path& path, const CString& shownPath) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string companion = path.string() + suffix;
        struct stat status {};
        if (::lstat(companion.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) continue;
        vn_print_info(hostlink::kMessageError,
                      "结果文件 \"%s%s\" 是符号链接, 结果不会通过它写入或读取; 请删除这个链接后重新运行",
                      shownPath.GetString(), suffix);
        return true;
    }
    return false;
}

// Whether the file's header says it is kept under a write-ahead log (its
// read and write format bytes are 2): a connection that may not write then
// needs a "-shm" beside it, unless it reads the file as immutable.
bool BlockTableHeaderSaysLog(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::array<char, 20> header{};
    stream.read(header.data(), header.size());
    return stream.gcount() == static_cast<std::streamsize>(header.size()) && header[18] == 2 && header[19] == 2;
}

// The flags of a connection that only reads; it writes nothing beside the
// file. A file at rest is kept with a rollback journal, which a read-only
// connection reads with its shared lock alone. A file under a log with no
// log beside it holds every block in itself and is read as immutable. Only
// where a log holds blocks (a writer is at work, or was killed) does the
// connection need the log's shared memory.
int BlockTableReadOnlyFlags(const std::filesystem::path& path) {
    // An immutable reader would not see a rollback journal either: pages a
    // killed writer left half-changed would be read as they are.
    if (BlockTableHasCompanion(path, "-wal") || BlockTableHasCompanion(path, "-journal") ||
        !BlockTableHeaderSaysLog(path))
        return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
}

// Whether this process may write the file and make files beside it.
bool BlockTableMayWrite(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

// Whether a rollback journal beside the file holds a write that its writer
// never finished: a connection that may not write then cannot read the file
// at all (SQLite answers SQLITE_READONLY_ROLLBACK). A journal of a writer
// still at work is not such a journal: its writer's lock says so.
bool BlockTableHasInterruptedWrite(const std::filesystem::path& path) {
    if (!BlockTableHasCompanion(path, "-journal")) return false;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        code = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) code = sqlite3_extended_errcode(db);
    }
    sqlite3_close_v2(db);
    return code == SQLITE_READONLY_ROLLBACK;
}

// The causes of SQLite's result codes in the system's own words.
const char* BlockTableCause(int code) {
    switch (code & 0xFF) {
    case SQLITE_CORRUPT: return "文件已损坏";
    case SQLITE_NOTADB: return "文件不是结果数据库或已损坏";
    case SQLITE_IOERR: return "磁盘读写出错";
    case SQLITE_FULL: return "磁盘已满";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "文件正被其他作业使用";
    case SQLITE_READONLY: return "文件只能读取";
    case SQLITE_CANTOPEN: return "文件无法打开";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "没有访问权限";
    case SQLITE_NOMEM: return "内存不足";
    case SQLITE_TOOBIG: return "数据过大";
    case SQLITE_CONSTRAINT: return "数据不符合表的约束";
    case SQLITE_ERROR: return "数据库语句出错";
    default: return "数据库出错";
    }
}

}  // namespace block_table_files
