#pragma once
// dlg印刷 ("印刷"): the print dialog behind the main window's print
// command. The user chooses the report style of the study mode, the print
// options and the floors and beams, and prints, previews or sets up the
// printer. Options live in [dlg印刷] of "Welkor3.ini"; the choice of floors
// and beams lives in the project as print flags, which the editor writes
// without the modified mark (the caller hands in its command).
//
// One class over several files:
//   dlgPrint_design.cpp     the controls as designed
//   dlgPrint_options.cpp    load, unload and the option handlers
//   dlgPrint_selection.cpp  floor list, beam grid, collecting the selection
//   dlgPrint_layout.cpp     layout on resize
//   dlgPrint_output.cpp     print, preview, PDF output and printer set-up
//
// The beam grid is filled by the main window's list filler, handed in by
// the caller, so this library needs nothing of the main window.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/List1.h"
#include "controls/FormBase.h"
#include "controls/Guarded.h"
#include "platform/print/PrintSettings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class ToolBarHost;
class VSFlexGrid;
class VSPrinter;
class cls_vemEditBox;

class dlg印刷 : public FormBase {
public:
    // (grid, floor id, numbered, layout mode): the main window's beam list
    // filler, modMain::FillGirderGrid.
    using GirderGridFiller = std::function<void(VSFlexGrid&, int32_t, bool, int32_t)>;
    // (floor: a floor's flag, else a beam's; its id; on): the editor's
    // command storing a print flag.
    using PrintFlagSender = std::function<void(bool, int32_t, bool)>;

    // The entry: shows the dialog modally over owner with the study mode
    // (1 strength-diagram study, 2 installation-zone study) and returns
    // when it has closed. Printing happens inside.
    static void pmtd_CallMain(int32_t studyMode, QWidget* owner, GirderGridFiller filler, PrintFlagSender flags);

    dlg印刷(int32_t studyMode, GirderGridFiller filler, PrintFlagSender flags, QWidget* parent = nullptr);
    ~dlg印刷() override;

    // ---- state ------------------------------------------------------------------
    int32_t StudyMode = 1;
    PrintSettings Settings;
    std::vector<int32_t> FloorIds;  // by list position
    int32_t CurrentFloorId = 0;     // the floor whose beams the grid shows
    std::unique_ptr<cls_vemEditBox> mobjEditBox_Page;

    // ---- controls ------------------------------------------------------------------
    QGroupBox* fraStyle;
    std::array<QRadioButton*, 5> optStyle;
    QLabel* Label3;
    QComboBox* cbo選定表出力;
    QLabel* Label2;
    QComboBox* cbo数量表集計;
    QGroupBox* fraStyle2;
    std::array<QRadioButton*, 2> optStyle2;
    QGroupBox* fraPrintSetting;
    QCheckBox *chkColor, *chkHeader, *chkFooter, *chkPage, *chkSekkei;
    QLabel* Label1;
    QLineEdit* txtPage;
    QGroupBox* fra階高;
    QListWidget* lstFloor;
    QGroupBox* fra梁;
    VSFlexGrid* grdGirList;
    std::array<QPushButton*, 2> cmdSelect;
    QFrame* fraButton;
    QPushButton *cmdPreview, *cmdPrint, *cmdPrintSet, *cmdCancel;
    QPushButton* cmdPdf;  // writes the report as a PDF file
    ToolBarHost* tbrMain;
    // The document composed last; every print composes on a fresh engine.
    std::unique_ptr<VSPrinter> VSPrinter1;

    // ---- procedures ----------------------------------------------------------------
    // Appends the beams to print, in print order, to ids (from count + 1).
    void CollectSelection(int32_t& count, List1<int32_t>& ids) const;
    void ShowFloorGirders();
    // The report kind of the first selected style button of the study
    // mode's group; none when no button is selected.
    std::optional<uint8_t> ChosenKind() const;

    // ---- event handlers -------------------------------------------------------------
    void Form_Resize();
    void cmdPrint_Click();
    void cmdPreview_Click();
    void cmdPrintSet_Click();
    void cmdPdf_Click();
    void cmdCancel_Click();
    void cmdSelect_Click(int index);
    void optStyle_Click(int index);
    void optStyle2_Click(int index);
    void chkColor_Click();
    void chkHeader_Click();
    void chkFooter_Click();
    void chkPage_Click();
    void chkSekkei_Click();
    void cbo数量表集計_Click();
    void cbo選定表出力_Click();
    void txtPage_LostFocus();
    void txtPage_Validate();
    void lstFloor_ItemCheck(int item);
    void lstFloor_Click();
    void grdGirList_BeforeEdit(int32_t row, int32_t col, bool& cancel);
    void grdGirList_AfterEdit(int32_t row, int32_t col);
    void grdGirList_MouseUp(int button, int shift, float x, float y);
    void tbrMain_ToolClick(const std::string& tool);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Design.
    void DesignWindow();
    void DesignStyleFrames();
    void DesignSettingFrame();
    void DesignFloorFrame();
    void DesignBeamFrame();
    void DesignButtons();
    void ConnectEvents();
    // Load steps.
    void ShowOptions();
    void ShowStyleFrames();
    void FillStyleLists();
    void FillFloorList();
    void BindPageBox();
    // Selection helpers.
    void StoreGirderFlag(int32_t girId, bool on) const;
    void SetRowCheck(int32_t row, bool on, bool store);
    int32_t RowGirder(int32_t row) const;

    GirderGridFiller filler_;
    PrintFlagSender flags_;
    bool filling_ = false;  // the floor list is being filled by code
};
