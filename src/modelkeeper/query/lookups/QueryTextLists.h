#pragma once
// Number lists as text and back, sorting and de-duplicating lists, and
// inverting name-number maps: the small tools the query functions, the
// query dictionary and the host share.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

// The numbers of a list text such as "1-3，5/7": "," "，" and "/" separate
// pieces, a piece is a number or a range "a-b" ("—" also marks a range)
// whose numbers are added in ascending order whichever end comes first. A
// piece of three or more parts adds nothing, a text that is no number reads
// as 0 and numbers saturate at the int range. A range of more than
// string_tools::max_range_count numbers adds nothing and is warned about.
// Pieces are added in text order, neither sorted nor freed of repeats.
std::vector<unsigned> ParseStr2VecInt(const CString& text);
// The values sorted and cut into runs of +1, each run as "a-b" or a single
// number, joined with ",": {5, 1, 2, 3} gives "1-3,5"; a repeated value
// starts a new run, so {1, 2, 2, 3} gives "1-2,2-3".
CString FormatVecInt2Str(const std::vector<unsigned>& values);
// Sorts the texts from first to last, both included, in byte order; not
// stable. Positions outside the list are clamped to it.
void CStringQuickSort(std::vector<CString>& texts, int first, int last);
// Drops every value equal to the value kept before it; equal values apart
// both stay. The comparison is exact: the tolerance takes no part.
void Unique2(std::vector<double>& values, double tolerance);
// Keeps the first occurrence of every value, in the order of first
// occurrences.
void UniqueIds(std::vector<unsigned>& ids);
void UniqueNameKindPairs(std::vector<std::pair<CString, int>>& pairs);
// name -> id; a name that several ids carry ends with the largest id.
std::map<CString, unsigned> InvertIdNameMap(const std::map<unsigned, CString>& idNames);
// number -> name; a number that several names carry ends with the name that
// sorts last.
std::map<unsigned, CString> InvertNameIdMap(const std::map<CString, unsigned>& nameIds);
// The parts of a selection text at the separator, each trimmed of white
// space at both ends.
std::vector<CString> SplitCheckComboxValue(const CString& text, const CString& separator);
std::vector<CString> SplitCheckComboxValue(const CString& text);
