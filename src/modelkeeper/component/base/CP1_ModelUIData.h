#pragma once
// An interchange object of the host's views: per component name, the
// element and node records the views keep. Their meaning is the host's;
// the model only keeps and archives them.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/CVNP1Obj.h"

struct ModelUIEleInfo {
    // The stored versions 1 to 4 add fields; 4 is written.
    void Serialize(CArchive& ar);
    bool operator==(const ModelUIEleInfo&) const = default;

    std::vector<CString> m_vecText1;
    std::vector<CString> m_vecText2;
    std::vector<int> m_vecInt1;
    std::vector<int> m_vecInt2;
    std::array<std::vector<VnPointRun>, 4> m_arrRuns;
    std::array<VnFloatTriple, 8> m_arrTriple{};
    CString m_strText1;
    CString m_strText2;
    std::int64_t m_nValue1 = 0;
    std::int64_t m_nValue2 = 0;
    CString m_strText3;
};

struct ModelUINodeInfo {
    void Serialize(CArchive& ar);
    bool operator==(const ModelUINodeInfo&) const = default;

    std::array<VnFloatTriple, 6> m_arrTriple{};
};

struct ModelUIComponentInfo {
    void Serialize(CArchive& ar);
    bool operator==(const ModelUIComponentInfo&) const = default;

    CString m_strText;
    int m_nValue = 0;
    std::vector<ModelUIEleInfo> m_vecEle;
    std::vector<ModelUINodeInfo> m_vecNode;
};

class CP1_ModelUIData : public CVNP1Obj {
    DECLARE_SERIAL(CP1_ModelUIData)

public:
    CP1_ModelUIData() = default;
    ~CP1_ModelUIData() override = default;

    void Serialize(CArchive& ar) override;
    CVNP1Obj* Clone() override;

    std::map<CString, ModelUIComponentInfo> m_mapComponent;
};
