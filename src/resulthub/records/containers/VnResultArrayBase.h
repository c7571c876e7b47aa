#pragma once
// The interface that the containers of records by element id share. A block
// that is itself such a container derives from the block base too, so Write
// and Read have the block base's form: a failed read leaves the block file
// failed.
class CVnBlockFile;

template <class T>
class VnResultArrayBase {
public:
    virtual ~VnResultArrayBase() = default;
    // Prepares the container for count element ids.
    virtual void Init(int count) = 0;
    virtual void Write(CVnBlockFile* file) const = 0;
    virtual void Read(CVnBlockFile* file) = 0;
    // Number of slots or entries.
    virtual int Size() const = 0;
    // The record of an element id, or null.
    virtual const T* GetAt(int id) const = 0;
    virtual T* GetAt(int id) = 0;
    // Stores a record the container then owns; false when it refuses, and
    // the record stays with the caller.
    virtual bool SetAt(int id, T* record) = 0;
    // Whether the container holds any record.
    virtual bool IsValid() const = 0;
    // Deletes every record.
    virtual void Clear() = 0;
};
