#pragma once
// The state that every section check shares: the post-processor, its design
// code and the material table that the checks look materials up in, and the
// message callback that the design-code engines report through. A checker
// lives for one check on one thread; it holds only pointers that it shares
// read-only with the other checkers of a run.
class CCGuiFanMatPreSteel;
class CGuiFanP0;
class CVND_Material;
class CVNM_Material;
class CVnCheckSection;
class CVnResultHub;
class CString;

class CSectCheckerBase {
public:
    // Level and text of one message; whether it was printed.
    using MessageFunction = bool (*)(int level, const char* text);

    CSectCheckerBase() = default;
    // A null callback leaves the engines the report-message router.
    CSectCheckerBase(CVnResultHub* resultHub, MessageFunction messageFunction);
    CSectCheckerBase(const CSectCheckerBase&) = default;
    CSectCheckerBase& operator=(const CSectCheckerBase&) = default;
    ~CSectCheckerBase() = default;

    // Takes the post-processor and, when it has a model, the model's design
    // code and material table; without a model both stay as they were.
    void SetResultHub(CVnResultHub* resultHub);
    // The checks look materials up in this table instead of the model's.
    void SetExternalMat(const CVNM_Material* materials) { m_pExternalMat = materials; }
    MessageFunction GetMsgFun() const { return m_pMsgFun; }
    CGuiFanP0* GetGuiFan() const { return m_pGuiFan; }

    // The material of the id in the section's material table, or in the
    // checker's when the section has none; id 0 stands for the material of
    // the section's first sub-section. Null without a table or material.
    const CVND_Material* GetMaterial(const CVnCheckSection* section, unsigned id) const;
    // The design code's prestressing-steel grade of that name; null without
    // a code or grade.
    static const CCGuiFanMatPreSteel* GetPreStressSteel(const CGuiFanP0* code, const CString& name);

protected:
    CVnResultHub* m_pResultHub = nullptr;
    MessageFunction m_pMsgFun = nullptr;
    const CVNM_Material* m_pExternalMat = nullptr;
    CGuiFanP0* m_pGuiFan = nullptr;
};
