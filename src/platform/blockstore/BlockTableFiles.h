#pragma once
// What lies beside a block table's file and what its state asks of a
// connection: the SQLite header, the rollback journal, the write-ahead log
// and its shared memory, links planted at any of them, the flags of a
// read-only connection, and SQLite's result codes in the system's words.
#include <filesystem>
#include <string>

#include "platform/afx/CString.h"

namespace block_table_files {

// Whether the file starts as every SQLite database does.
bool HasSqliteHeader(const std::filesystem::path& path);
// The URI that opens the file as immutable.
std::string BlockTableImmutableUri(const std::filesystem::path& path);
// Whether a companion file ("-wal", "-journal") with content lies beside it.
bool BlockTableHasCompanion(const std::filesystem::path& path, const char* suffix);
// Whether a link stands at a companion's name; names it as an error.
bool BlockTableHasLinkedCompanion(const std::filesystem::path& path, const CString& shownPath);
// Whether the file's header says it is kept under a write-ahead log.
bool BlockTableHeaderSaysLog(const std::filesystem::path& path);
// The SQLite open flags of a connection that only reads the file.
int BlockTableReadOnlyFlags(const std::filesystem::path& path);
// Whether this process may write the file and make files beside it.
bool BlockTableMayWrite(const std::filesystem::path& path);
// Whether a rollback journal beside the file holds an unfinished write.
bool BlockTableHasInterruptedWrite(const std::filesystem::path& path);
// The cause of an SQLite result code in the system's own words.
const char* BlockTableCause(int code);

}  // namespace block_table_files
