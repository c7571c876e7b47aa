#pragma once
// The reinforcement editor's draw settings: the framework's settings, with
// stirrups, longitudinal bars and inclined bars shown.
#include "platform/inputshell/CDrawSetting.h"

class CSteelDrawSetting : public CDrawSetting {
    DECLARE_SERIAL(CSteelDrawSetting)
public:
    static const int m_sVersion;

    CSteelDrawSetting();
    ~CSteelDrawSetting() override = default;

    // The framework part, then the version.
    void Serialize(CArchive& ar) override;
};
