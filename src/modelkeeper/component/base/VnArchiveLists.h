#pragma once
// The list forms that many archived classes of the model share: a 32-bit
// count, then the elements. Every stored count goes through
// ReadStoredCount, so a corrupted count raises the archive's error instead
// of reading on from the wrong place. Loading replaces the list whole.
#include <array>
#include <vector>

#include "platform/afx/CString.h"

class CArchive;

using VnFloatTriple = std::array<float, 3>;
// A run of points, each as three 32-bit floats.
using VnPointRun = std::vector<VnFloatTriple>;

void SerializeIntList(CArchive& ar, std::vector<int>& values);
void SerializeTextList(CArchive& ar, std::vector<CString>& texts);
void SerializePointRuns(CArchive& ar, std::vector<VnPointRun>& runs);
void SerializeFloatTriple(CArchive& ar, VnFloatTriple& triple);
