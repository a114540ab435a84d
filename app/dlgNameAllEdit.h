#pragma once
// dlgNameAllEdit ("梁符号の一括変更"): new beam marks for the selected rows
// of a list of marks, a prefix followed by a running number, optionally of
// equal width with leading zeros. The dialog works on the list only; OK
// with no row chosen asks for rows and keeps the dialog open.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/List1.h"
#include "controls/FormBase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class VSFlexGrid;
class zQJCRInput;
class zQJEditBox;

class dlgNameAllEdit : public FormBase {
public:
    dlgNameAllEdit();
    ~dlgNameAllEdit() override;

    // Names 1 to vlngCt of rstrName are offered; after OK (1) they hold the
    // new names, after Cancel (2) they are untouched. With no names the
    // dialog is not shown and the answer is 2.
    int16_t pmtd_CallMain(QWidget* vobjFrom, List1<std::string>& rstrName, int32_t vlngCt);

    VSFlexGrid* vsFlexGrid1;
    std::array<QLineEdit*, 2> txtData{};  // 0 prefix, 1 start number
    std::array<QLabel*, 2> lblTitle{};
    QCheckBox* chkZero;
    QPushButton *cmdCheck, *cmdSelectAll, *cmdCancelAll, *cmdOK, *cmdCancel;

    // The dialog's names, 1-based, one per grid row.
    const List1<std::string>& Names() const { return names_; }

    // One row per name: number, name, "→", and an empty new name.
    void FillNameGrid();
    // Gives the selected rows' entries of names the prefix and the next number.
    void MakeNewNames(List1<std::string>& names) const;

    void cmdCheck_Click();
    void cmdSelectAll_Click();
    void cmdCancelAll_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void Design();
    void AttachRules();
    bool AnyRowSelected() const;
    // The number as text, cut or padded to the width (0: as it is).
    static std::string NumberText(int64_t number, int32_t width);

    List1<std::string> names_;
    int16_t result_ = 2;
    std::array<std::unique_ptr<zQJEditBox>, 2> rules_;
    std::unique_ptr<QObject> links_;  // the boxes' event links of this load
    std::unique_ptr<zQJCRInput> mobjCRInput;
};
