#pragma once
// The Windows profile (INI file) functions, with their buffer rules:
// - a value that does not fit is cut to nSize - 1 bytes and the result is
//   nSize - 1; the cut never splits a double-byte character (the byte left
//   over is a null);
// - the lists of the all-sections form (null section), the all-keys form
//   (null key) and the section form are null-separated and end with a second
//   null; a list that does not fit is cut, ends with two nulls, and the
//   result is nSize - 2;
// - a missing key gives the default (null: ""), less its trailing blanks.
// Files are read as UTF-8 when their bytes are valid UTF-8, else as GBK, and
// written back in their own encoding (see IniDocument.h); every write goes to
// a temporary file beside the target that is then renamed over it. All
// profile calls of the process are serialised, as Windows does. A read of a
// file that has not changed since an earlier read answers from what that
// read loaded (see ProfileDocuments.h).
#include <vector>

#include "platform/afx/afxtypes.h"

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName);

// The leading decimal number of the value (an optional sign, then digits; a
// value without digits is 0); the default when the key is missing or empty.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);

// A key of a section and the value it takes when missing or empty.
struct ProfileIntKey {
    LPCSTR key;
    int defaultValue;
};
// What GetPrivateProfileInt gives for each key of the section, in order,
// from one reading of the file.
std::vector<UINT> GetPrivateProfileInts(LPCSTR section, const std::vector<ProfileIntKey>& keys, LPCSTR fileName);

// Every entry of the section as "key=value", in file order.
DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);
inline DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
    return GetPrivateProfileSection(section, buffer, size, fileName);
}

// Creates the file, the section and the key as needed. A null value deletes
// the key; a null key deletes the section (every section of that name) with
// its entries. Fails, leaving the file as it was, when the file is
// read-only or cannot be written, when the section is null, or when a name
// or value holds a line break, or when the section name ends in a lone
// first byte of a double-byte character (either would change the file's
// structure).
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
