#pragma once
// Result blocks whose stored form is not built yet, put into a result file
// all the same: a fixture block stores only the number of the function that
// builds it, under a type key of its own, and a block read back from the
// file is built again by that function. So a query reads the block through
// the file as it would read a stored one.
#include <functional>
#include <string>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"

template <class Block>
class FixtureBlock : public Block {
public:
    using Builder = std::function<void(Block&)>;

    // The type key under which every fixture of this block class is stored;
    // registered on first use.
    static void Register(const char* key) {
        Key() = key;
        CVnBlockObjectManager::Inst().Register(key, &Create);
    }

    // A new block built by the function; it remembers the function, so that
    // the file can build its copy.
    static FixtureBlock* Make(Builder build) {
        Builders().push_back(std::move(build));
        auto* block = new FixtureBlock;
        block->m_nBuilder = static_cast<int>(Builders().size()) - 1;
        Builders().back()(*block);
        return block;
    }

    void GetDataType(CString& type) const override { type = Key(); }
    void Write(CVnBlockFile* file) const override { file->WriteData(m_nBuilder); }
    void Read(CVnBlockFile* file) override {
        if (!file->ReadData(m_nBuilder) || m_nBuilder < 0 || m_nBuilder >= static_cast<int>(Builders().size())) {
            file->MarkFailed();
            return;
        }
        Builders()[static_cast<std::size_t>(m_nBuilder)](*this);
    }

private:
    static CVnDataBlock* Create() { return new FixtureBlock; }
    static CString& Key() {
        static CString key;
        return key;
    }
    static std::vector<Builder>& Builders() {
        static std::vector<Builder> builders;
        return builders;
    }

    int m_nBuilder = -1;
};

// Hands a fixture block built by the function over to the file at the
// path; the file then holds it as a written block. The pointer stays the
// file's: a read at another stage builds the file's own copy.
template <class Block>
const FixtureBlock<Block>* HandOver(CVnResultFile& file, const CVnDataIndex& path,
                                    typename FixtureBlock<Block>::Builder build) {
    FixtureBlock<Block>* block = FixtureBlock<Block>::Make(std::move(build));
    if (file.WritePointer(path, block) == 0) {
        delete block;
        return nullptr;
    }
    return block;
}
