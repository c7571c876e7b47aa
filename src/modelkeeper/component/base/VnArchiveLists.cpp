#include "modelkeeper/component/base/VnArchiveLists.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"

namespace {

template <class Element, class Item>
void SerializeList(CArchive& ar, std::vector<Element>& list, Item item) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(list.size());
        for (Element& element : list) item(ar, element);
        return;
    }
    std::vector<Element> loaded(static_cast<std::size_t>(ReadStoredCount(ar)));
    for (Element& element : loaded) item(ar, element);
    list = std::move(loaded);
}

}  // namespace

void SerializeIntList(CArchive& ar, std::vector<int>& values) {
    SerializeList(ar, values, [](CArchive& archive, int& value) {
        if (archive.IsStoring())
            archive << value;
        else
            archive >> value;
    });
}

void SerializeTextList(CArchive& ar, std::vector<CString>& texts) {
    SerializeList(ar, texts, [](CArchive& archive, CString& text) {
        if (archive.IsStoring())
            archive << text;
        else
            archive >> text;
    });
}

void SerializeFloatTriple(CArchive& ar, VnFloatTriple& triple) {
    for (float& value : triple) {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
}

void SerializePointRuns(CArchive& ar, std::vector<VnPointRun>& runs) {
    SerializeList(ar, runs, [](CArchive& archive, VnPointRun& run) { SerializeList(archive, run, SerializeFloatTriple); });
}
