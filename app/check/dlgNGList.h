#pragma once
// dlgNGリスト ("NGリスト"): every failed opening of the floor shown in the
// main window, with what the user can do about it, in a list built once
// when the window loads. Choosing a row makes that opening the main
// window's current item. Built from the store's openings and judgements,
// not from the main list's cells. Modeless beside the main window, one instance;
// placement and column widths are kept in "Welkor3.ini". What it needs of
// the main window is its NGListHost; the floor and the engine are the editor's.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/FormBase.h"

class QLabel;
class QPushButton;
class ProjectEditor;
class QWidget;
class VSFlexGrid;
namespace OpeningCheck {
struct FailedRow;
}

// What dlgNGリスト asks of the main window.
struct NGListHost {
    // 1 strength-diagram study, 2 installation-zone study.
    std::function<int32_t()> studyMode;
    // The main list's row of the opening, 0 when it does not show it.
    std::function<int32_t(int32_t slvId)> openingRow;
    // Makes the opening current in the main list, its beam open and its
    // row in view.
    std::function<void(int32_t slvId)> showOpening;
};

class dlgNGリスト : public FormBase {
public:
    // owner: the window it stands beside; the editor's floor is listed.
    dlgNGリスト(QWidget* owner, const ProjectEditor& editor, NGListHost host);
    ~dlgNGリスト() override;

    // Shows the window beside the main window; when it is open already it
    // comes to the front with its list.
    void pmtd_CallMain();

    VSFlexGrid* grdGirList;
    QLabel* lblInfo;
    QPushButton* cmdClose;

    void Form_Resize();
    void cmdClose_Click();
    void grdGirList_BeforeRowColChange(int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol,
                                       bool& cancel);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Design();
    void SetUpGrid();
    void ListFailedOpenings();
    void FitRemedyColumn();
    void FitToColumns();
    void ListRow(const OpeningCheck::FailedRow& row);
    int32_t AddRow(const std::string& judgement, const std::string& remedy, int32_t mainRow, int32_t slvId);
    int32_t ListedOpening(int32_t listRow) const;

    QWidget* owner_;
    const ProjectEditor& editor_;
    NGListHost host_;
    // Per list row: the opening id its main-list row held when listed.
    std::vector<int32_t> listedIds_;
};
