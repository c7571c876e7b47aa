#pragma once
// The list routine of the load records' field tables: archive a list. It is
// instantiated once, in its source, for the element types its callers list.
#include <vector>

class CArchive;

// Storing: an int count, then each element. Loading: the count (a negative
// one, or one above a million, raises the archive's error), then the list is
// resized to it (elements beyond are dropped, missing ones default-made at
// the end, present ones stay) and every element reads itself.
template <class Element>
void ArchiveSerializeVector(CArchive& ar, std::vector<Element>& list);

// A field table's stored type for a load list: the list archived in place
// by ArchiveSerializeVector, the elements present read into as they are.
struct ArchivedLoadList {
    template <class Element>
    static void Archive(CArchive& ar, std::vector<Element>& list) {
        ArchiveSerializeVector(ar, list);
    }
};
