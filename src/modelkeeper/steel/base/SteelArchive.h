#pragma once
// The stored forms that every bar and tendon record shares: counts of
// lists, text lists and text maps. Unlike the lists of the rest of the
// project (VnArchiveCount.h), whose impossible counts raise the archive's
// error, a bar or tendon record reads such a count as an empty list.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

// No list of a bar or tendon record holds more entries than this.
constexpr int kSteelMaxStoredCount = 1000000;

// An int count; a negative one or one above the maximum reads as 0, and
// the list is left empty.
int ReadSteelCount(CArchive& ar);
// A count, then the texts.
void SerializeSteelTextList(CArchive& ar, std::vector<CString>& texts);
// A count, then key and value of each entry in key order. Loading empties
// the map first; of two equal stored keys the first stays.
void SerializeSteelTextMap(CArchive& ar, std::map<CString, CString>& map);
// A count, then a 32-bit key and a 64-bit value of each entry in key
// order. Loading empties the map first; of two equal stored keys the first
// stays.
void SerializeIdValueMap(CArchive& ar, std::map<int, double>& map);
