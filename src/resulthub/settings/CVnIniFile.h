#pragma once
// The post-processing settings file, by default config\VnResultHub.ini in
// the application folder. The folder is looked up whenever the default
// name is asked for, so a changed $VARNEL_HOME takes effect at once.
#include "platform/afx/CString.h"

class CVnIniFile {
public:
    // Every post-processing key lives in this section.
    static constexpr const char* kSection = "文件标记";
    static constexpr int kNameSize = 1024;

    CVnIniFile();
    // The given name, or the default name when it is empty.
    explicit CVnIniFile(const CString& name);
    virtual ~CVnIniFile() = default;

    void GetDefaultFileName(CString& out) const;
    // A name longer than the buffer holds is refused and leaves no name:
    // a cut path would name another file.
    void SetFileName(const char* name);
    const char* GetFileName() const { return m_szFileName; }

protected:
    char m_szFileName[kNameSize] = {};
};
