#pragma once
// dlg挿入 ("ファイルの挿入"): copies floors, with their beams and
// openings, from another project (a second store, only read) into the open
// one through the editor. Each ticked source floor becomes a new floor, or
// all their beams go to the current floor. Everything copied gets new
// identifiers.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "controls/FormBase.h"
#include "data/FloorRecord.h"

class EditSession;
class ProjectEditor;
class QGroupBox;
class QPushButton;
class QRadioButton;
class VSFlexGrid;
class clsWELKORData;

class dlg挿入 : public FormBase {
public:
    // owner: the main window, whose icon the dialog takes.
    explicit dlg挿入(ProjectEditor& editor, QWidget* owner = nullptr);
    // The same, the floors sent through the window's session: its views
    // follow the answer.
    dlg挿入(EditSession& session, QWidget* owner);
    ~dlg挿入() override;

    // vlngFloorID: the current floor of the open project. rlngResult: 1
    // inserted, 2 nothing inserted.
    void pmtd_CallMain(const clsWELKORData& source, int32_t vlngFloorID, int32_t& rlngResult);

    QGroupBox* fraList;
    VSFlexGrid* grdList;
    QPushButton *cmdSelectAll, *cmdCancelAll;
    QGroupBox* fraOpt;
    std::array<QRadioButton*, 2> optMode{};
    QPushButton *cmdOK, *cmdCancel;

    // The FloorIDs of the ticked rows, top row first.
    std::vector<int32_t> TickedFloors() const;

    void Form_Resize();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSelectAll_Click();
    void cmdCancelAll_Click();

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Design();
    void FillFloorList();
    void SetAllTicks(bool ticked);
    using Insert = std::function<void(const clsWELKORData& source, const std::vector<int32_t>& floorIds, bool asFloors,
                                      int32_t targetFloorId)>;
    dlg挿入(Insert insert, QWidget* owner);
    Insert insert_;
    QWidget* owner_;
    const clsWELKORData* source_ = nullptr;
    int32_t floorId_ = 0;
    int32_t result_ = 2;
};
