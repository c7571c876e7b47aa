#pragma once
// Archives in memory for the model-object tests: the bytes an object
// writes, reading an object back from bytes, and a builder that spells out
// expected bytes field by field.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"
#include "support/ArchiveErrors.h"

using Bytes = std::string;

// The bytes that write() puts into a storing archive.
inline Bytes StoreBytes(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return Bytes(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

// Lets read() take its fields from the bytes; returns how many bytes were
// left unread.
inline size_t LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    Bytes copy = bytes;
    CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
    size_t left = 0;
    {
        CArchive ar(&file, CArchive::load);
        read(ar);
        ar.Flush();
        left = static_cast<size_t>(file.GetLength() - file.GetPosition());
        ar.Close();
    }
    return left;
}

// Whether reading the bytes raised the archive's error. The exception is
// deleted, as the archive's callers do.
inline bool RaisesArchiveError(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    return ArchiveErrorCause([&] { LoadBytes(bytes, read); }) >= 0;
}

class ByteBuilder {
public:
    ByteBuilder& Int32(std::int32_t value) { return Raw(&value, 4); }
    ByteBuilder& Word(std::uint16_t value) { return Raw(&value, 2); }
    ByteBuilder& Double(double value) { return Raw(&value, 8); }
    // A short text: one length byte, then the bytes.
    ByteBuilder& Text(const std::string& text) {
        m_bytes += static_cast<char>(text.size());
        m_bytes += text;
        return *this;
    }
    // A class seen for the first time: new-class tag, schema, name.
    ByteBuilder& NewClass(const std::string& name, std::uint16_t schema = 1) {
        Word(0xFFFF).Word(schema).Word(static_cast<std::uint16_t>(name.size()));
        m_bytes += name;
        return *this;
    }
    ByteBuilder& ClassReference(std::uint16_t index) { return Word(static_cast<std::uint16_t>(0x8000 | index)); }
    // The leading header of every model object without interchange object.
    ByteBuilder& ObjectHeader(std::int32_t modified = 1, std::int32_t synchronize = 0, std::uint32_t id = 0) {
        return Int32(1).Text("NULL").Int32(modified).Int32(synchronize).Int32(static_cast<std::int32_t>(id));
    }
    ByteBuilder& Append(const Bytes& bytes) {
        m_bytes += bytes;
        return *this;
    }
    const Bytes& bytes() const { return m_bytes; }
    operator Bytes() const { return m_bytes; }

private:
    ByteBuilder& Raw(const void* data, size_t size) {
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    Bytes m_bytes;
};
