#pragma once
// The Windows file services the system calls. Attributes map onto the
// permission bits: a file is read-only when its owner may not write it.
// Paths are GBK texts; backslashes stand for the native separator.
#include "platform/afx/afxtypes.h"

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;

// True when a file or folder exists at the path.
BOOL PathFileExists(LPCSTR path);

// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_READONLY for a file
// its owner may not write, else FILE_ATTRIBUTE_NORMAL;
// INVALID_FILE_ATTRIBUTES when nothing exists at the path.
DWORD GetFileAttributes(LPCSTR path);

// Sets or clears the read-only attribute of a file (other attributes are
// ignored): read-only takes every write permission away, clearing it gives
// the owner write permission back.
BOOL SetFileAttributes(LPCSTR path, DWORD attributes);

// Copies a file, replacing newPath unless failIfExists is set. As on Windows
// a read-only target is not replaced and the copy keeps the source's
// read-only attribute. The target is never left half-written.
BOOL CopyFile(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists);

// Deletes a file; fails for a folder, a missing file and a read-only file.
BOOL DeleteFile(LPCSTR path);

// Moves a file or folder to a new name. As on Windows it fails when anything
// already exists at newPath: nothing is ever replaced, also not when another
// process creates the target at the same moment.
BOOL MoveFile(LPCSTR existingPath, LPCSTR newPath);
