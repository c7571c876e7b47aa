#pragma once
// The design form of a record: the bytes its Serialize writes into a digest,
// which leave out what says nothing about the design (the modified and
// synchronise flags of each object's header, texts kept only while a job
// runs, the id of a reference by name). For a record read from a file or a
// project opened again, whose flags say that it was read, while the one
// written says that it was saved: the design forms compare all else byte
// for byte, where the record's own comparison might forget a field.
#include <string>

#include <gtest/gtest.h>

#include "curveworks/archive/VnDigestFile.h"
#include "platform/afx/CArchive.h"
#include "support/bytes/StoredForms.h"

namespace stored_forms {

// A digest that keeps the bytes as well, so that a difference can be named.
class DesignBytesFile : public VnDigestFile {
public:
    void Write(const void* data, UINT count) override {
        VnDigestFile::Write(data, count);
        m_bytes.append(static_cast<const char*>(data), count);
    }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// The bytes of both about where they part, escaped where not printable:
// enough to tell a flag from a text or a count.
inline std::string DescribeDesignBytes(const Bytes& expected, const Bytes& actual) {
    std::size_t offset = 0;
    while (offset < expected.size() && offset < actual.size() && expected[offset] == actual[offset]) ++offset;
    const std::size_t from = offset < 24 ? 0 : offset - 24;
    const auto excerpt = [&](const Bytes& bytes) {
        std::string text;
        for (std::size_t at = from; at < bytes.size() && at < offset + 40; ++at) {
            const unsigned char byte = static_cast<unsigned char>(bytes[at]);
            if (byte >= 0x20 && byte < 0x7f) {
                text += static_cast<char>(byte);
            } else {
                static constexpr char kHex[] = "0123456789abcdef";
                text += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
            }
        }
        return text;
    };
    return DescribeBytes(expected, actual) + "\n  expected from byte " + std::to_string(from) + ": " + excerpt(expected) +
           "\n  actual   from byte " + std::to_string(from) + ": " + excerpt(actual);
}

template <class Record>
Bytes DesignBytes(const Record& record, const Serializer<Record>& serialize = OwnSerialize<Record>()) {
    DesignBytesFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Storing only reads the record (see ExpectSameStoredForms).
        serialize(const_cast<Record&>(record), ar);
        ar.Close();
    }
    return file.bytes();
}

// The same design forms and, where the record has one, the same JSON
// document.
template <class Record>
void ExpectSameDesignForms(const Record& expected, const Record& actual,
                           const Serializer<Record>& serialize = OwnSerialize<Record>()) {
    const Bytes expectedBytes = DesignBytes(expected, serialize);
    const Bytes actualBytes = DesignBytes(actual, serialize);
    EXPECT_TRUE(expectedBytes == actualBytes) << "the design forms differ: " << DescribeDesignBytes(expectedBytes, actualBytes);
    ExpectSameJsonForm(expected, actual);
}

}  // namespace stored_forms
