#pragma once
// The installation-zone view as a panel of its own: the applicable
// diameters with their output boxes, the buttons under them, the judgement
// of the ring type shown and the list of ring types. It follows the
// session: a zone answer runs the zone study, whose outcome it shows; the
// beam's switches lay out its web-rank boxes. It hands the beam's edits to
// the editor, tells the session the ring type it shows (whose zones and
// pitch the check panel's shared boxes and the guide follow) and asks the
// window for the pop-up and the preview.
#include <QMetaObject>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/List1.h"

class EditSession;
class ProjectEditor;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class VSFlexGrid;
struct EditorView;
struct WindowCommands;
struct ZoneStudyShown;
enum class BeamField : uint8_t;

class ZonePanel {
public:
    // Makes the diameter list in diameters; lower takes the judgement once
    // Design runs.
    ZonePanel(EditSession& session, const WindowCommands& commands, QGroupBox* diameters, QGroupBox* lower);
    ~ZonePanel();
    ZonePanel(const ZonePanel&) = delete;
    ZonePanel& operator=(const ZonePanel&) = delete;

    // The buttons, the judgement and the ring list, as designed; then their
    // events and the panel following the session.
    void Design();
    void Connect();

    // Steps of showing the zone view.
    void ShowStudy(const ZoneStudyShown& studied);
    void FillHoles(const List1<double>& dias, const std::string& selectedBefore);
    void FillRingList(const std::string& shownBefore);
    void ShowWebRanks(uint8_t rankOut, uint8_t rankIn);
    void Clear();
    // The diameters of the selected rows, each followed by a comma.
    std::string SelectedDiameters() const;
    // Takes the selected rows' diameters into the study (true) or leaves them out.
    void SelectHoles(bool select);

    // The events as the controls raise them.
    void grdHole_BeforeEdit(int32_t row, int32_t col, bool& cancel);
    void grdHole_AfterEdit(int32_t row, int32_t col);
    void grdHole_MouseUp(int button, int shift, float x, float y);
    void cmdSelect_Click(int16_t index);
    void cboWelkor_Click();

    // Where the check panel's boxes of the zones stand while the zone study
    // is shown (CheckPanel::ShareBoxesIn): rows 3 and 5 of the lower frame.
    QGridLayout* SharedBoxesPlace() const;

    // The two frames beside the beam page's member data that the panel
    // fills: the applicable diameters and, under them, the judgement.
    QGroupBox* fra適用孔径;
    QGroupBox* fra下図;
    VSFlexGrid* grdHole = nullptr;
    // "すべて選択 " (0) and "すべて解除 " (1) under grdHole.
    std::array<QPushButton*, 2> cmdSelect{};
    // Beside the list: the range table of the current beam.
    QPushButton* cmdPreview = nullptr;
    QGroupBox* Frame1 = nullptr;  // "判定"
    // "幅厚比" and ":端部" before the web-rank boxes.
    std::array<QLabel*, 2> lbl判定{};
    QLineEdit *txt幅厚比1 = nullptr, *txt幅厚比2 = nullptr, *txtウェルコル判定 = nullptr;
    QLabel* Label2 = nullptr;  // "左の図に表示する型式"
    QComboBox* cboWelkor = nullptr;

private:
    void Follow();
    void FollowBeamField(BeamField field);
    void TrackJudged(const EditorView& view);
    void EditHoleList(const std::function<void()>& edit);
    void JudgeColor(QWidget* box, uint8_t state) const;

    EditSession& session_;
    const ProjectEditor& editor_;
    const WindowCommands& commands_;
    std::vector<QMetaObject::Connection> connections_;
    // The colour the check gave the d/D ratio, which the web-rank boxes
    // take when the structure is judged by them.
    int32_t judgedBack_;
};
