#pragma once
// The dimension of an elevation bar: one span per run of a straight
// inclined bar group, or a single span with the length and the bar's
// diameter and count for a two-point bar. Rebuilt with the bar on every
// redraw and never archived.
#include <memory>
#include <vector>

#include "platform/afx/CObject.h"
#include "platform/spanshaper/QVDimAlign.h"
#include "rebardesk/drawing/DimSpan.h"

class CXieJinDim : public SV2::CDimBase, public CObject {
    DECLARE_DYNCREATE(CXieJinDim)
public:
    CXieJinDim();
    ~CXieJinDim() override = default;
    CXieJinDim(const CXieJinDim& other) = default;

    std::unique_ptr<SV2::CEntityBase> Clone() const override { return std::make_unique<CXieJinDim>(*this); }

    void AddSpan(const DimSpan& span) { m_vecSpan.push_back(span); }
    const std::vector<DimSpan>& GetSpans() const { return m_vecSpan; }

    void Regen() override;
    void Draw(SV2::COpenGLDrawer& drawer) const override;
    bool GetTipText(CString& title, CString& text) const override;

private:
    std::vector<DimSpan> m_vecSpan;
    int m_nSelected = 0;
};
