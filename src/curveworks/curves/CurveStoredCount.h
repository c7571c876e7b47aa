#pragma once
// Stored counts of the curve records. No curve holds more than a million
// key points, cached points or segments, so a larger (or negative) count
// means a corrupted file: reading on would take the rest of the archive from
// the wrong place. Such a count raises the archive's error, as the model's
// own lists do, so that the open fails with its message.
class CArchive;

constexpr int kCurveMaxStoredCount = 1000000;

// Reads an int32 count of a curve record's list.
int ReadCurveStoredCount(CArchive& ar);
