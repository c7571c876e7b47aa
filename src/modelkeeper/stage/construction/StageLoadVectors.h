#pragma once
// The list routines of the load records: archive a list, compare two
// lists, write and read a list as a JSON array. They are instantiated once,
// in their source, for the element types their callers list.
#include <vector>

namespace Json {
class Value;
}

class CArchive;

// Storing: an int count, then each element. Loading: the count (a negative
// one, or one above a million, raises the archive's error), then the list is
// resized to it (elements beyond are dropped, missing ones default-made at
// the end, present ones stay) and every element reads itself.
template <class Element>
void ArchiveSerializeVector(CArchive& ar, std::vector<Element>& list);

// Same length and every pair equal by the element's IsDataSame.
template <class Element>
bool IsDataSameVector(const std::vector<Element>& first, const std::vector<Element>& second);

// Replaces the list by one element per array entry, each default-made and
// filled by its FromJsonValue; a null value (or anything but an array) is an
// empty array. Gives the number of entries read.
template <class Element>
unsigned VectorFromJsonValue(const Json::Value& value, std::vector<Element>& list);

// Appends one entry per element; the array is not cleared first.
template <class Element>
void VectorToJsonValue(Json::Value& value, const std::vector<Element>& list);

// A field table's stored type for a load list: the list archived in place
// by ArchiveSerializeVector, the elements present read into as they are.
struct ArchivedLoadList {
    template <class Element>
    static void Archive(CArchive& ar, std::vector<Element>& list) {
        ArchiveSerializeVector(ar, list);
    }
};
