// Reads a project from arbitrary bytes, as the working database opens a
// project file, its light form and its cache file, and from a sample project
// that the input truncates and overwrites here and there. Whatever the
// bytes, reading ends with a project or an archive or file exception, never
// with a crash or a leak, and what was read, even a damaged project kept in
// part, is written again to a file that opens.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzArchive.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"
#include "platform/hostlink/MessageSink.h"

namespace {

using Bytes = std::vector<BYTE>;
using Reader = std::function<void(CVnManager&, CArchive&)>;

// The reader's messages would only slow the run down.
class SilentSink : public hostlink::MessageSink {
public:
    void Write(int, const CString&) override {}
};

// False when the archive gave up with an exception, which is freed here.
bool Read(Bytes bytes, CVnManager& project, const Reader& read) {
    return LoadFromBytes(std::move(bytes), [&](CArchive& ar) { read(project, ar); });
}

Bytes Store(CVnManager& project, const Reader& write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(project, ar);
        ar.Close();
    }
    return Bytes(file.GetData(), file.GetData() + file.GetLength());
}

void ReadProject(CVnManager& project, CArchive& ar) { project.Serialize(ar); }
void ReadLite(CVnManager& project, CArchive& ar) { project.Serialize_Lite(ar); }
void ReadCache(CVnManager& project, CArchive& ar) { project.SerializeCacheData(ar); }

// A project with two models and a model relation, and its cache.
struct Sample {
    Bytes project;
    Bytes lite;
    Bytes cache;
};

const Sample& GetSample() {
    static const Sample sample = [] {
        CVNDataBase db;
        db.BeginTransanction("add");
        for (const char* name : {"main bridge", "approach"}) {
            auto* model = new CVNM_SynModel;
            model->SetName(name);
            db.TransAddObject(model, "project\\m_ModelTable", -1, 0, nullptr);
        }
        db.Commit();
        CVnManager& project = *db.DirectGetProject();
        project.SetLatestModelPath("project\\m_ModelTable\\1");
        CVnModelRelation relation;
        relation.m_strText1 = "continuous";
        relation.m_vecText1 = {"a", "b"};
        relation.m_vecValue = {1.5};
        project.m_vecModelRelation.push_back(relation);
        Sample made;
        made.project = Store(project, ReadProject);
        made.cache = Store(project, ReadCache);
        made.lite = Store(project, ReadLite);
        return made;
    }();
    return sample;
}

// The sample cut at a length the input gives, with bytes overwritten at the
// offsets it gives.
Bytes Damaged(const Bytes& sample, const std::uint8_t* data, std::size_t size) {
    Bytes bytes = sample;
    if (size >= 2) {
        const std::size_t cut = (data[0] | data[1] << 8) % (sample.size() + 1);
        if (cut > 0) bytes.resize(cut);
        data += 2;
        size -= 2;
    }
    for (; size >= 3 && !bytes.empty(); data += 3, size -= 3) {
        bytes[(data[0] | data[1] << 8) % bytes.size()] = data[2];
    }
    return bytes;
}

// What a repair does with what was read: it writes it, and the written
// file must open.
void WriteAndReopen(CVnManager& project, const Reader& form) {
    const Bytes written = Store(project, form);
    CVnManager reopened;
    if (!Read(written, reopened, form)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const hostlink::MessageSinkScope silence(std::make_shared<SilentSink>());
    if (size == 0) return 0;
    const std::uint8_t mode = data[0] % 6;
    ++data;
    --size;
    const Sample& sample = GetSample();

    CVnManager project;
    switch (mode) {
    case 0:
        Read(Bytes(data, data + size), project, ReadProject);
        if (!project.IsNotProjectFile()) WriteAndReopen(project, ReadProject);
        break;
    case 1:
        Read(Bytes(data, data + size), project, ReadLite);
        if (!project.IsNotProjectFile()) WriteAndReopen(project, ReadLite);
        break;
    case 2:
        Read(Bytes(data, data + size), project, ReadCache);
        break;
    case 3:
        Read(Damaged(sample.project, data, size), project, ReadProject);
        if (!project.IsNotProjectFile()) WriteAndReopen(project, ReadProject);
        break;
    case 4:
        Read(Damaged(sample.lite, data, size), project, ReadLite);
        if (!project.IsNotProjectFile()) WriteAndReopen(project, ReadLite);
        break;
    default:
        if (!Read(sample.project, project, ReadProject)) std::abort();
        Read(Damaged(sample.cache, data, size), project, ReadCache);
        WriteAndReopen(project, ReadProject);
        break;
    }
    return 0;
}
