#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/records/BlockTypes.h"
#include "resulthub/records/ResultFlags.h"
#include "resulthub/results/CVnFileVersion.h"

namespace {

TEST(BlockTypes, SeventyOneKeysRegisteredInOrderAtLoad) {
    const auto types = BlockTypes();
    ASSERT_EQ(types.size(), 71u);
    EXPECT_STREQ(types.front().key, "SteelStageRes");
    EXPECT_STREQ(types[23].key, "ResultFlags");
    EXPECT_STREQ(types.back().key, "EnumCrackWidth");
    std::set<std::string> distinct;
    for (const BlockType& type : types) distinct.insert(type.key);
    EXPECT_EQ(distinct.size(), 71u);

    const std::vector<CString> registered = CVnBlockObjectManager::Inst().GetKeys();
    ASSERT_GE(registered.size(), 71u);
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(registered[i], types[i].key) << i;
    EXPECT_FALSE(CVnBlockObjectManager::Inst().Register("ResultFlags", nullptr));  // a key registers once
    EXPECT_EQ(CVnFileVersion::nVersion, 2021011401u);
}

TEST(BlockTypes, EachBuiltFactoryNamesItsKeyAndTheOthersAnswerNull) {
    for (const BlockType& type : BlockTypes()) {
        std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create(type.key));
        if (!type.create) {
            EXPECT_EQ(block, nullptr) << type.key;
            continue;
        }
        ASSERT_NE(block, nullptr) << type.key;
        CString key;
        block->GetDataType(key);
        EXPECT_EQ(key, type.key);
        const bool marked = key == "VnStructElasticSingleStress" || key == "VnStructWrapStress" ||
                            key == "VnStructSelfStress" || key == "VnStructTorsionStress";
        EXPECT_EQ(block->GetAttribute(), marked ? 2 : 0) << type.key;
    }
}

TEST(BlockTypes, ResultFlagsStoreAndPrintAsTheFlagRecord) {
    VnData::ResultFlags flags;
    flags.m_flag.m_nCrackWidth = 1;
    flags.m_flag.m_nMainStress[1] = 3;
    CVnBlockFile written;
    flags.Write(&written);
    CVnBlockFile direct;
    flags.m_flag.Write(&direct);
    EXPECT_EQ(written.GetPayload(), direct.GetPayload());

    VnData::ResultFlags read;
    CVnBlockFile in(written.GetPayload());
    read.Read(&in);
    EXPECT_FALSE(in.IsFailed());
    CVnBlockFile again;
    read.Write(&again);
    EXPECT_EQ(again.GetPayload(), written.GetPayload());

    CVnBlockFile truncated(std::vector<BYTE>(written.GetPayload().begin(), written.GetPayload().end() - 1));
    VnData::ResultFlags cut;
    cut.Read(&truncated);
    EXPECT_TRUE(truncated.IsFailed());

    CString blockText;
    CString recordText;
    {
        VnMsgFileDirect collect;
        flags.Print();
        blockText = VnMsgFileDirect::m_strOutputText;
    }
    {
        VnMsgFileDirect collect;
        flags.m_flag.Print();
        recordText = VnMsgFileDirect::m_strOutputText;
    }
    EXPECT_FALSE(blockText.IsEmpty());
    EXPECT_EQ(blockText, recordText);
}

// The base's own operations: no report, no drawing, always valid.
class BareBlock : public DataBlock {
public:
    void Write(CVnBlockFile*) const override {}
    void Read(CVnBlockFile*) override {}
    void GetDataType(CString& type) const override { type = "BareBlock"; }
};

TEST(BlockTypes, TheBaseBlockPrintsAndDrawsNothing) {
    BareBlock block;
    VnMsgFileDirect collect;
    block.Print();
    block.Print(std::vector<int>{1, 2});
    block.OnDraw("图");
    CString dump("kept");
    block.Print(dump);
    EXPECT_TRUE(VnMsgFileDirect::m_strOutputText.IsEmpty());
    EXPECT_EQ(dump, "kept");
    EXPECT_TRUE(block.IsDataValid());
    EXPECT_FALSE(block.OnPreDelete(nullptr, -1));  // no post-processor held it
}

}  // namespace
