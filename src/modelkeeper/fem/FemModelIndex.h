#pragma once
// The key of a finite-element model of a synthesis model: the kind of its
// analysis stage, the stage number and the push-over case. The operation
// stage (kind 2) and kind 100 exist once per model, so for them the number
// and case take no part in equality.
#include "platform/afx/CString.h"

struct FemModelIndex {
    static constexpr int kOperationStage = 2;
    static constexpr int kSingleStage = 100;

    FemModelIndex() = default;
    FemModelIndex(int stageType, int stageNumber, int pushOverCase)
        : m_nStageType(stageType), m_nStageNumber(stageNumber), m_nPushOverCase(pushOverCase) {}

    bool operator==(const FemModelIndex& other) const {
        if (m_nStageType != other.m_nStageType) return false;
        if (m_nStageType == kOperationStage || m_nStageType == kSingleStage) return true;
        return m_nStageNumber == other.m_nStageNumber && m_nPushOverCase == other.m_nPushOverCase;
    }

    // The text the model's load cases begin with: "施工分析" and the stage
    // number, "运营分析", "地震分析" and the stage number ("地震分析PushOver"
    // for a push-over case); empty for any other kind.
    CString GetLoadCasePrefix() const;

    int m_nStageType = kOperationStage;
    int m_nStageNumber = 0;
    int m_nPushOverCase = 0;
};
