#pragma once
// dlg設計条件 ("設計条件"): the design conditions of the whole project, the
// pitch factors of successive openings for S and SRC beams and the limit of
// d/D. Ctrl+F7 (or the main window's service mode) shows three check
// options and the batch re-selection. The dialog reads the project floor
// from the open project and, on OK, has its host store it (the editor
// hands Pitch, FutanMenseki and HoleRatio on to every beam of every floor).
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/FormBase.h"
#include "data/FloorRecord.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class cls_vemEditBox;
class zQJCRInput;

// What dlg設計条件 asks of the window that opens it; any may be left
// empty (no service mode, no re-selection, nothing stored).
struct DesignConditionsHost {
    // Stores the conditions of the project floor as OK confirmed them.
    std::function<void(const FloorRecord& project)> store;
    // The service layout opens at once.
    std::function<bool()> serviceMode;
    // Re-selects the ring of every opening of the floor shown, under a
    // meter centred on the dialog.
    std::function<void(QWidget* form)> welkorRun;
};

class dlg設計条件 : public FormBase {
public:
    // owner: the window disabled while the dialog is open (may be null).
    dlg設計条件(QWidget* owner, DesignConditionsHost host);
    ~dlg設計条件() override;

    // Shows the dialog and waits until it is unloaded: 1 when OK stored the
    // conditions, 2 after Cancel or closing.
    int32_t pmtd_CallMain();

    // The working copy of the project floor.
    FloorRecord Project;

    QComboBox *cboPitch, *cboPitchSRC, *cboHole;
    QLineEdit *txtWK_Pitch, *txtWK_PitchSRC;
    QLabel *lblWK_Pitch, *lblWK_PitchSRC;
    QCheckBox *chk負担面積, *chkウェブ幅厚比考慮, *chkはり成を考慮, *chk塑性化領域;
    QPushButton *cmdWelkorRun, *cmdOK, *cmdCancel;
    std::unique_ptr<cls_vemEditBox> mobjEditBox_WK_Pitch, mobjEditBox_WK_PitchSRC;
    std::unique_ptr<zQJCRInput> mobjCRInput;

    void cboPitch_Click();
    void cboPitchSRC_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdWelkorRun_Click();
    // The enlarged layout with the hidden options; once shown it stays.
    void ShowServiceLayout();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void Design();
    void FillLists();
    void ShowConditions();
    void AttachEditBoxes();
    void RegisterEnterOrder();
    void SetNormalLayout();
    // The two pitch factors into the working floor; false when one is below
    // its minimum (its message is shown and its box has the focus).
    bool TakePitches();
    void TakeOptions();

    QWidget* owner_;
    DesignConditionsHost host_;
    int32_t result_ = 2;
};
