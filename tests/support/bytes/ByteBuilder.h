#pragma once
// Expected bytes spelled out field by field, little-endian, as the archive
// and the result block store them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/afx/afxtypes.h"

using Bytes = std::string;

class ByteBuilder {
public:
    ByteBuilder& U8(std::uint8_t value) { return Raw(&value, 1); }
    ByteBuilder& Word(std::uint16_t value) { return Raw(&value, 2); }
    ByteBuilder& Int32(std::int32_t value) { return Raw(&value, 4); }
    ByteBuilder& U32(std::uint32_t value) { return Raw(&value, 4); }
    ByteBuilder& U64(std::uint64_t value) { return Raw(&value, 8); }
    ByteBuilder& I64(std::int64_t value) { return Raw(&value, 8); }
    ByteBuilder& Double(double value) { return Raw(&value, 8); }
    ByteBuilder& F64(double value) { return Raw(&value, 8); }
    ByteBuilder& F64s(std::initializer_list<double> values) {
        for (double value : values) F64(value);
        return *this;
    }
    // A short archive text: one length byte, then the bytes.
    ByteBuilder& Text(const std::string& text) {
        m_bytes += static_cast<char>(text.size());
        m_bytes += text;
        return *this;
    }
    // A block text: its byte count as 64 bits, then the bytes.
    ByteBuilder& BlockText(const std::string& text) {
        U64(text.size());
        m_bytes += text;
        return *this;
    }
    // An archived class seen for the first time: new-class tag, schema, name.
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
    // The bytes as a block payload.
    std::vector<BYTE> payload() const { return std::vector<BYTE>(m_bytes.begin(), m_bytes.end()); }

private:
    ByteBuilder& Raw(const void* data, size_t size) {
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    Bytes m_bytes;
};
