#pragma once
// The base of every result block of the post-processor: the block store's
// block with report printing, a validity test that decides whether the
// block is written at all, drawing, and removal from the post-processor's
// buffers before the store deletes it.
#include <functional>
#include <vector>

#include "platform/blockstore/CVnDataBlock.h"

class DataBlock : public CVnDataBlock {
public:
    DataBlock() = default;
    DataBlock(const DataBlock&) = default;
    DataBlock& operator=(const DataBlock&) = default;
    ~DataBlock() override;

    using CVnDataBlock::OnPreDelete;
    using CVnDataBlock::Print;
    // The post-processor forgets every buffered reference to the block;
    // true when it held one. Without a post-processor nothing held it.
    bool OnPreDelete(CVnResultHub* resultHub, int stage) override;

    // Report text of the listed elements only.
    virtual void Print(const std::vector<int>& elements) const;
    // The whole block as report text.
    virtual void Print() const;
    // The same text as steps, each printing its piece when run in order:
    // a report may run them on several threads, each thread's text in a
    // part of its own, the parts joined in the steps' order. The steps
    // read the block and may outlive this call, not the block. One step,
    // the whole Print, unless the block splits it.
    using PrintStep = std::function<void()>;
    virtual void PrintSteps(std::vector<PrintStep>& steps) const;
    // A block that answers false is never written.
    virtual bool IsDataValid() const;
    // Draws the block's graphic output into the named drawing.
    virtual void OnDraw(const CString& drawing);
};
