#pragma once
// What the editor hands the host's framework when it closes and gets back
// at the next opening: the viewport records, which viewport each object was
// saved from (by object key), the construction lines, the saved objects
// (owned) and the draw settings (owned).
#include <map>
#include <memory>
#include <vector>

#include "platform/inputdesk/CGeneralConstructionLine.h"
#include "platform/inputshell/CDrawSetting.h"
#include "platform/inputshell/CRefDataObject.h"
#include "platform/inputshell/CWndInfo.h"

class CQVPreEditorInterchangeInfoBase {
public:
    CQVPreEditorInterchangeInfoBase() = default;
    virtual ~CQVPreEditorInterchangeInfoBase() = default;
    CQVPreEditorInterchangeInfoBase(const CQVPreEditorInterchangeInfoBase&) = delete;
    CQVPreEditorInterchangeInfoBase& operator=(const CQVPreEditorInterchangeInfoBase&) = delete;

    // Forgets the viewports, relations, lines and objects; the draw settings
    // stay.
    void Clear();
    void SetDirty(bool dirty = true) { m_bDirty = dirty; }
    bool IsDirty() const { return m_bDirty; }

    void AddWndInfo(const CWndInfo& info) { m_vecWndInfo.push_back(info); }
    const std::vector<CWndInfo>& GetWndInfos() const { return m_vecWndInfo; }
    std::vector<CWndInfo>& GetWndInfos() { return m_vecWndInfo; }
    void SetRelation(const CString& objectKey, const CString& viewportID) { m_mapRelation[objectKey] = viewportID; }
    const std::map<CString, CString>& GetRelations() const { return m_mapRelation; }
    void AddGCLine(const CGeneralConstructionLine& line) { m_vecLine.push_back(line); }
    const std::vector<CGeneralConstructionLine>& GetGCLines() const { return m_vecLine; }
    // Takes the object.
    void AddRefDataObj(CRefDataObject* object);
    const std::vector<std::unique_ptr<CRefDataObject>>& GetRefDataObjs() const { return m_vecObject; }

    CDrawSetting* GetDrawSetting() const { return m_pDrawSetting.get(); }
    // Takes the settings.
    void SetDrawSetting(CDrawSetting* settings) { m_pDrawSetting.reset(settings); }

private:
    std::vector<CWndInfo> m_vecWndInfo;
    std::map<CString, CString> m_mapRelation;
    std::vector<CGeneralConstructionLine> m_vecLine;
    std::vector<std::unique_ptr<CRefDataObject>> m_vecObject;
    std::unique_ptr<CDrawSetting> m_pDrawSetting;
    bool m_bDirty = false;
};
