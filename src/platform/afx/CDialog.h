#pragma once
// A dialog without a desktop. Its template lists its controls by id, kind
// and caption; opening it modally makes those controls, initialises the
// dialog and then hands it to the modal driver, the code that stands in for
// the user: it reads and sets the controls, clicks buttons and picks
// entries, and ends the dialog. A dialog the driver leaves open ends as
// cancelled, and without a driver nobody is there to answer: it ends as
// cancelled at once. One driver is current for the whole process.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/afx/CWnd.h"

class CDataExchange;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
// The id of labels and group boxes that no code addresses.
constexpr int IDC_STATIC = -1;

// Notification codes of OnCommand.
constexpr UINT BN_CLICKED = 0;
constexpr UINT CBN_SELCHANGE = 1;

enum class DialogControlKind { PushButton, CheckBox, Edit, Label, GroupBox, DropDownList, ListView };

struct DialogControlTemplate {
    int id;
    DialogControlKind kind;
    const char* caption;  // GBK; the label of an edit or list is a control of its own
    bool enabled = true;
    bool visible = true;
};

struct DialogTemplate {
    UINT id;
    const char* title;
    int width;   // dialog units
    int height;
    const char* fontName;
    int fontSize;
    std::span<const DialogControlTemplate> controls;
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    using ModalDriver = std::function<void(CDialog& dialog)>;

    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // IDOK or IDCANCEL, or what EndDialog was given.
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    bool IsEnded() const { return m_bEnded; }

    const DialogTemplate& GetTemplate() const { return m_template; }
    CWnd* GetParent() const { return m_pParent; }

    // Showing (FALSE) or saving and validating (TRUE); false when a value
    // failed validation.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The control of that id, null when the template has none.
    CWnd* GetDlgItem(int id) const;
    template <class Control>
    Control* GetDlgItemAs(int id) const {
        return dynamic_cast<Control*>(GetDlgItem(id));
    }
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void SetDlgItemText(int id, const CString& text);
    int GetDlgItemText(int id, CString& text) const;

    // What the user does, for the driver. Each answers false and does nothing
    // when the control is missing, of another kind, disabled or hidden, or
    // when the dialog has ended: a user cannot reach it either.
    bool ClickButton(int id);
    bool SelectEntry(int id, int index);
    bool EnterText(int id, const CString& text);

    // Installs driver (empty: none) and returns the one it replaces.
    static ModalDriver SetModalDriver(ModalDriver driver);

    // For DDX_Control.
    void BindControl(int id, CWnd& control);

    // What a script answers: an edit takes the text, a drop-down list
    // selects the entry of exactly that text, a check box is ticked by "1"
    // and cleared by "0". False, changing nothing, when the control cannot
    // be reached or the value does not fit it.
    bool AnswerControl(int id, const CString& value);

protected:
    // A modeless dialog makes its controls once and keeps them: a later
    // DoModal and every showing reuse them. The dialog is open again.
    void MakeModelessControls();
    void Reopen() { m_bEnded = false; }
    // Every control of the template, labels included, in template order.
    std::vector<CWnd*> GetAllControls() const;

    // Shows the members in the controls; true when the driver may take over.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Takes and validates the values; ends with IDOK when they are valid.
    virtual void OnOK();
    virtual void OnCancel();
    // A command of a control: OK and Cancel by default; true when handled.
    virtual BOOL OnCommand(UINT id, UINT notifyCode);

private:
    void CreateControls();
    bool IsReachable(const CWnd* control) const;

    const DialogTemplate& m_template;
    CWnd* m_pParent;
    std::vector<std::unique_ptr<CWnd>> m_vecOwnControls;
    std::map<int, CWnd*> m_mapControls;
    std::map<int, DialogControlKind> m_mapKinds;
    bool m_bEnded = false;
    bool m_bKeepControls = false;
    int m_nModalResult = IDCANCEL;
};

class CModalDriverScope {
public:
    explicit CModalDriverScope(CDialog::ModalDriver driver) : m_previous(CDialog::SetModalDriver(std::move(driver))) {}
    ~CModalDriverScope() { CDialog::SetModalDriver(std::move(m_previous)); }
    CModalDriverScope(const CModalDriverScope&) = delete;
    CModalDriverScope& operator=(const CModalDriverScope&) = delete;

private:
    CDialog::ModalDriver m_previous;
};
