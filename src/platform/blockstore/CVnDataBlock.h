#pragma once
// The base of every block the result data file keeps: a record that writes
// and reads itself through a block file and names itself by its type key.
// The virtual operations keep their order, because the post-processor's
// blocks add theirs after them.
#include <string>

#include "platform/afx/CString.h"

class CVnBlockFile;
class CVnResultHub;

class CVnDataBlock {
public:
    CVnDataBlock() = default;
    CVnDataBlock(const CVnDataBlock&) = default;
    CVnDataBlock& operator=(const CVnDataBlock&) = default;

    virtual ~CVnDataBlock();
    virtual void Write(CVnBlockFile* file) const = 0;
    virtual void Read(CVnBlockFile* file) = 0;
    // The type key under which the block is stored and created again.
    virtual void GetDataType(CString& type) const = 0;
    // Appends a plain-text dump of the block; the store's own adds nothing.
    virtual void Print(CString& text) const;
    // Called before the store deletes a block it holds, with the attached
    // post-processor (or null) and the stage the block was read under. True
    // when the post-processor held a reference to the block.
    virtual bool OnPreDelete(CVnResultHub* resultHub, int stage);
    // The same with the block's path; both ask the one above.
    virtual bool OnPreDelete(CVnResultHub* resultHub, const std::string& path, int stage);
    virtual bool OnPreDelete(CVnResultHub* resultHub, const CString& path, int stage);

    int GetAttribute() const { return m_nAttribute; }
    void SetAttribute(int attribute) { m_nAttribute = attribute; }

protected:
    // The store keeps it with the block and gives it no meaning of its own.
    int m_nAttribute = 0;
};
