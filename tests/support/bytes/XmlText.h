#pragma once
// What an export writes through the XML writer, as text between the root's
// start and end tags.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

inline std::string XmlBody(const std::function<void(CXmlFileWriter&)>& write) {
    TempFolder folder;
    const auto path = folder / "export.xml";
    {
        CXmlFileWriter writer;
        EXPECT_TRUE(writer.Open(path.string().c_str()));
        write(writer);
    }
    const std::string text = ReadBytes(path);
    const std::string head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n";
    const std::string tail = "\n</Root>";
    if (text.size() < head.size() + tail.size()) return text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}
