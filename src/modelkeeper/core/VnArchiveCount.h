#pragma once
// Every stored count of a list goes through here. No list of a project holds
// more than a million records, so a larger (or negative) count means a
// corrupted file: reading on would take the rest of the archive from the
// wrong place. Such a count raises the archive's error, so that the open
// fails with its message and nothing loaded before is touched.
#include <cstddef>

class CArchive;

constexpr int kVnMaxStoredCount = 1000000;

// Reads an int32 count.
int ReadStoredCount(CArchive& ar);
// Reads an int32 count that must equal the given one: a list stored for
// another layout cannot be read on without taking every later field from the
// wrong place, so any other count raises the archive's error.
void ReadExpectedCount(CArchive& ar, int expected);
// A list whose record class is not built yet, so that it can hold no
// record: storing writes the count 0, loading refuses any other count, so a
// list stored by a fuller build is neither dropped nor read past.
void SerializeUnbuiltList(CArchive& ar);
// The same for a list that holds records in memory whose stored form is not
// built yet: storing refuses a list holding any (reported with the owner's
// text and raising the archive's error), so that saving fails instead of
// silently dropping them.
void SerializeUnbuiltList(CArchive& ar, std::size_t heldRecords, const char* owner);
