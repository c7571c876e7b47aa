#include "resulthub/records/containers/CDataIndex.h"

namespace {

struct IncFields {
    const char* first;
    const char* second;
};

constexpr IncFields kIncFields[] = {
    {"单元", "全量"}, {"单元", "增量"}, {"格构", "全量"}, {"翘曲", "全量"},
    {"翘曲", "增量"}, {"纯位移", "全量"}, {"纯位移", "增量"}, {"施工预拱度", "全量"},
};

}  // namespace

CDataIndex::~CDataIndex() = default;

const std::array<CString, CDataIndex::kIntegerTextCount>& CDataIndex::IntegerTexts() {
    static const std::array<CString, kIntegerTextCount> texts = [] {
        std::array<CString, kIntegerTextCount> filled;
        for (int i = 0; i < kIntegerTextCount; ++i) filled[static_cast<std::size_t>(i)] = CString(std::to_string(i));
        return filled;
    }();
    return texts;
}

void CDataIndex::AddField(int number) {
    if (number >= 0 && number < kIntegerTextCount) {
        push(IntegerTexts()[static_cast<std::size_t>(number)]);
    } else {
        push(CString(std::to_string(number)));
    }
}

void CDataIndex::AddField(const CString& text) { push(text); }

void CDataIndex::AddSimpleIncField(int incremental) { push(incremental ? "增量" : "全量"); }

void CDataIndex::AddIncField(int code) {
    const auto index = static_cast<unsigned>(code);
    if (index >= std::size(kIncFields)) return;
    push(kIncFields[index].first);
    push(kIncFields[index].second);
}

void CDataIndex::AddStageID(unsigned int stageNo) {
    if (stageNo == 0) {
        push("运营");
        AddField(0);
        return;
    }
    push("施工");
    AddField(static_cast<int>(stageNo));
}

void CDataIndex::AddStage(int stageNo, ULONGLONG stageCount) {
    if (stageCount == 0) {
        AddStageID(static_cast<unsigned>(stageNo));
        return;
    }
    if (static_cast<unsigned>(stageCount & 0xFFFFFFFFu) == static_cast<unsigned>(stageNo)) {
        push("运营");
        AddField(0);
        return;
    }
    push("施工");
    AddField(stageNo);
}

void CDataIndex::AddStageType(Vn::STAGE_TYPE type) {
    if (type < Vn::STAGE_CONSTRUCTION || type > Vn::STAGE_OVERLOAD) return;
    push(Vn::GetStageName(type));
}

void CDataIndex::GetPathString(std::string& out) const {
    CString text;
    toFullpath(text, true);
    out = text.str();
}
