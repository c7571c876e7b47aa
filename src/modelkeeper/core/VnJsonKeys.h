#pragma once
// The keys of a JSON input form, so that a key the readers do not know is
// refused by name instead of dropped. A model object's reader and writer
// name the same keys, side by side: the tree the writer gives for the
// object just read is the form's table of keys at every place the input
// used. Keys a reader takes that its writer never writes (a template's
// sub-section records, the class tag) are named as further key paths.
//
// A key path names a member by the keys leading to it, array elements as
// "[]": "m_vecCompNodeDataDefine[].m_strPos". A place names one member of
// one tree, elements by their index from 0: "m_vecCompNodeDataDefine[2]".
#include <set>
#include <string>
#include <vector>

#include <json/forwards.h>

#include "platform/afx/CString.h"

struct JsonUnknownKey {
    std::string key;
    std::string place;    // of the object holding it; empty at the top
    std::string nearest;  // the known key of that object nearest in spelling; empty when it knows none
};

// The first member of given, in key order at each level and depth first,
// that neither known has at its place nor the further paths name; false
// when there is none. An object or array of given is checked only where
// known holds one too, or where a further path names it (its members then
// known by further paths alone): what the writer leaves out, or writes in
// another form, the reader has not taken apart either. Elements of an
// array are compared index by index when both arrays are as long, else
// each against the keys of every element of known's array.
bool FindUnknownJsonKey(const Json::Value& given, const Json::Value& known, const std::set<std::string>& furtherPaths,
                        JsonUnknownKey& unknown);

// Every key path of the tree's object members, as above.
std::set<std::string> JsonKeyPaths(const Json::Value& value);

// Of the candidates, the one the fewest single-byte edits away from key
// (the first of equals); empty without candidates.
std::string NearestJsonKey(const std::string& key, const std::vector<std::string>& candidates);

// The refusal's text: 未知的键"m_bogus" (在m_vecCompNodeDataDefine[2]中),
// 最接近的已知键为"m_bSpanLine".
CString UnknownJsonKeyText(const JsonUnknownKey& unknown);

// True when given holds no unknown key; otherwise false after the error
// "<what>"PATH"中有未知的键…" (what: "构件文件" …) on the host's output.
bool CheckJsonInputKeys(const Json::Value& given, const Json::Value& known, const std::set<std::string>& furtherPaths,
                        const char* what, const CString& path);
