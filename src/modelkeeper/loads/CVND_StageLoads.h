#pragma once
// The user loads of a stage as the load-case lists see them: each has the
// load name under which its effects are listed and the load type the user
// gave it. Their positions and values come with the load records.
#include "platform/afx/CString.h"

class CVND_UserLoad {
public:
    virtual ~CVND_UserLoad() = default;

    const CString& GetLoadName() const { return m_strLoadName; }
    const CString& GetLoadType() const { return m_strLoadType; }

    CString m_strLoadName;
    CString m_strLoadType;
};

class CVND_Concload : public CVND_UserLoad {};

class CVND_LinearLoad : public CVND_UserLoad {};

class CVND_UniformLoad : public CVND_UserLoad {};

// A forced support displacement: listed under its load name.
class CVND_ForcedDisplace {
public:
    const CString& GetLoadName() const { return m_strLoadName; }

    CString m_strLoadName;
};
