// The XML document reader: the element tree with attributes and decoded
// text, and the documents it refuses.
#include <gtest/gtest.h>

#include "platform/common/XmlDocument.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

TEST(XmlDocument, ReadsElementsAttributesAndDecodedText) {
    CXmlDocument document;
    ASSERT_TRUE(document.Parse("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- head -->\n<!DOCTYPE config>\n"
                               "<config>\n  <calc_config kind='a &amp; b'>\n"
                               "    <m_nReCalcType> 3 </m_nReCalcType>\n"
                               "    <note>&lt;x&gt; &#65;&#x42;<![CDATA[<raw>]]></note>\n"
                               "    <empty/>\n  </calc_config>\n</config>\n"))
        << document.GetError();
    const CXmlElement* config = document.FirstChildElement("config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(document.FirstChildElement("other"), nullptr);
    EXPECT_TRUE(config->GetText().IsEmpty());
    const CXmlElement* calc = config->FirstChildElement();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->GetName(), "calc_config");
    EXPECT_EQ(calc->GetAttribute("kind"), "a & b");
    EXPECT_TRUE(calc->GetAttribute("missing").IsEmpty());
    ASSERT_EQ(calc->GetChildren().size(), 3u);
    EXPECT_EQ(calc->FirstChildElement("m_nReCalcType")->GetText(), " 3 ");
    EXPECT_EQ(calc->FirstChildElement("note")->GetText(), "<x> AB<raw>");
    EXPECT_FALSE(calc->FirstChildElement("empty")->HasChildren());
}

TEST(XmlDocument, RefusesDocumentsThatAreNotWellFormed) {
    const char* const broken[] = {
        "",
        "<a><b></a>",
        "<a>",
        "<a x=1></a>",
        "<a>&unknown;</a>",
        "<a></a><b></b>",
        "<a><!-- open </a>",
    };
    for (const char* text : broken) {
        CXmlDocument document;
        EXPECT_FALSE(document.Parse(text)) << text;
        EXPECT_EQ(document.FirstChildElement(), nullptr) << text;
        EXPECT_FALSE(document.GetError().IsEmpty()) << text;
    }
    // Nesting deeper than any configuration is refused, not recursed into.
    std::string deep;
    for (int level = 0; level < 10000; ++level) deep += "<a>";
    CXmlDocument document;
    EXPECT_FALSE(document.Parse(deep));
}

TEST(XmlDocument, LoadsGbkAndUtf8FilesAlike) {
    TempFolder folder;
    // "计算" in UTF-8 and in GBK.
    WriteBytes(folder / "utf8.xml", "<a>\xE8\xAE\xA1\xE7\xAE\x97</a>");
    WriteBytes(folder / "gbk.xml", "<a>\xBC\xC6\xCB\xE3</a>");
    for (const char* name : {"utf8.xml", "gbk.xml"}) {
        CXmlDocument document;
        ASSERT_TRUE(document.LoadFile(CString((folder / name).string()))) << name;
        EXPECT_EQ(document.FirstChildElement()->GetText(), "计算") << name;
    }
    CXmlDocument missing;
    EXPECT_FALSE(missing.LoadFile(CString((folder / "none.xml").string())));
    EXPECT_FALSE(missing.GetError().IsEmpty());
}
