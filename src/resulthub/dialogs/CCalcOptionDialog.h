#pragma once
// The calculation options: the switches of the post-processing settings
// file that decide which combinations, checks and debug outputs a run
// produces, the parallel count, the minimum stress, the single-stress trace
// point and the stages and elements that get detail output. The dialog only
// reads and writes the settings file; every opening reads it anew.
#include <map>

#include "platform/afx/CComboBox.h"
#include "platform/afx/CDialog.h"

class CCalcOptionDialog : public CDialog {
    DECLARE_DYNAMIC(CCalcOptionDialog)
public:
    static constexpr UINT IDD = 315;
    static constexpr int IDC_PARALLEL = 1044;
    static constexpr int IDC_MIN_STRESS = 1002;
    static constexpr int IDC_STAGE_ALL = 1014;
    static constexpr int IDC_STAGE_OPERA = 1013;
    static constexpr int IDC_STAGE_IMPACT = 1016;
    static constexpr int IDC_STAGE_CON = 1011;
    static constexpr int IDC_STAGE_CON_LABEL = 1015;
    static constexpr int IDC_STAGE_RARE = 1017;
    static constexpr int IDC_STAGE_RARE_LABEL = 1018;
    static constexpr int IDC_ELEMENT = 1001;
    static constexpr int IDC_STRESS_POINT = 1004;
    static constexpr int IDC_STRESS_CASE = 1005;
    static constexpr int IDC_STRESS_SUB_SECTION = 1007;
    static constexpr int IDC_ENUM_ELEMENT = 1008;
    static constexpr int IDC_CLEAR_ALL = 1043;
    static constexpr int IDC_MORE_OPTIONS = 1003;
    // The check box of the switch "计算文件".
    static constexpr int IDC_CALC_FILE = 1037;
    static constexpr int IDC_XML_OUTPUT = 1010;

    explicit CCalcOptionDialog(CWnd* parent = nullptr);

    // The flag of the key, null for a key the dialog has no check box for.
    int* FindFlag(const CString& key) const;
    // "XML文件输出" as the dialog last took it (key "输出文本格式").
    int GetXmlOutputFlag() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL OnCommand(UINT id, UINT notifyCode) override;

    // The machine's processor count: the length of the parallel-count list.
    virtual int GetProcessorCount() const;

private:
    void ReadSettings();
    void FillParallelList(int stored);
    bool WriteSettings() const;
    void EnableStageControls();
    void OnClearAll();
    void OnMoreOptions();
    void OnStageAll();

    static constexpr int kFlagCount = 37;
    int m_nFlags[kFlagCount] = {};
    std::map<CString, int*> m_mapFlags;

    CString m_strElement = "0";
    CString m_strEnumElement;
    int m_nStageAll = 0;
    int m_nStageOpera = 0;
    int m_nStageImpact = 0;
    int m_nStageCon = 0;
    int m_nStageRare = 0;
    double m_dMinStress = 0.0;
    CString m_strStressPoint;
    CString m_strStressCase;
    int m_nStressSubSection = 1;
    int m_nParallel = 1;
    int m_nProcessorCount = 1;
    CComboBox m_cbParallel;
};
