#pragma once
// The check panel of page 2 as a view of its own: the judgement of the
// opening, its ratios and admissible ranges, the capacities of the
// reinforced hole and the judgements of the design forces. It follows the
// session: it shows what the editor's check decided (OpeningCheck::Panel)
// or clears itself for an opening that was not checked, lays out its boxes
// as the beam's switches are set, and shows the zones of the ring type the
// zone view shows in the boxes the two views share. The other views show
// their own part of the same answer (the forces, the pitch, the load).
#include <array>
#include <cstdint>
#include <string>

class EditSession;
class ProjectEditor;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
struct EditorView;
struct ZoneRingShown;
enum class BeamField : uint8_t;

namespace OpeningCheck {
enum class Tone : uint8_t;
struct Box;
struct Panel;
} // namespace OpeningCheck

class CheckPanel {
public:
    explicit CheckPanel(EditSession& session);
    CheckPanel(const CheckPanel&) = delete;
    CheckPanel& operator=(const CheckPanel&) = delete;

    // The judgement frame; the judgement of load case row (0..4) and
    // capacity index (0..8) made where the force frame places them.
    QWidget* DesignJudgeFrame(QWidget* content);
    QLineEdit* DesignJudgeBox(int row, QWidget* content);
    QLineEdit* DesignCapacityBox(int index, QWidget* content);
    // The re-selection button's event, and the panel following the session.
    void Connect();
    // txteMax and txtLhMin are the zone view's too: while the zone study is
    // shown they stand in the place it lends (ZonePanel::SharedBoxesPlace).
    void ShareBoxesIn(QGridLayout* zonePlace) { zonePlace_ = zonePlace; }

    // The panel as the check left it.
    void Show(const OpeningCheck::Panel& p);
    void ShowPositionRange(const OpeningCheck::Panel& p);
    void ShowCapacities(const OpeningCheck::Panel& p);
    // The judgement of load case row (0 long-term … 4 ultimate).
    void ShowForceCheck(int row, bool run, bool passed);
    static void ShowTone(QWidget* box, OpeningCheck::Tone tone);
    static void ShowBox(QLineEdit* box, const OpeningCheck::Box& shown);
    // A number as the panel shows it: one decimal.
    static std::string FormatOneDecimal(double value);

    // The largest hole diameter of the current opening's beam for the
    // ratio boxes: by the steel depth and by the RC depth, mid-span or at
    // the start end; the Chk* forms compare the opening's diameter.
    double GetHoleLimitSteel() const;
    double GetHoleLimitSteelEnd() const;
    double GetHoleLimitRC() const;
    double GetHoleLimitRCEnd() const;
    bool ChkHoleFitsSteel() const;
    bool ChkHoleFitsSteelEnd() const;
    bool ChkHoleFitsRC() const;
    bool ChkHoleFitsRCEnd() const;

    // The panel of an opening that was not checked.
    void Clear();

    QGroupBox* fra判定 = nullptr;
    QLineEdit *txt判定 = nullptr, *txt収まり = nullptr, *txt幅厚比 = nullptr, *txt仮型式 = nullptr, *txtdD = nullptr,
              *txtdDrc = nullptr, *txteMax = nullptr;
    QPlainTextEdit* txtLhMin = nullptr;  // two lines when the start-end joint applies
    QLabel* lbl仮型式 = nullptr;
    // Captions of the judgement boxes: 0 "d/D = ", 1 "納まり", 2 "幅厚比",
    // 3 "総合判定", 4 "d/Drc = ".
    std::array<QLabel*, 5> lbl判定{};
    QLineEdit *txtMalh = nullptr, *txtMalhf = nullptr, *txtQalh = nullptr, *txtMash = nullptr, *txtMashf = nullptr,
              *txtQash = nullptr, *txtMuh = nullptr, *txtMuhf = nullptr, *txtQuh = nullptr;
    QLineEdit *txtJudgeLong = nullptr, *txtJudgeShort1 = nullptr, *txtJudgeShort2 = nullptr,
              *txtJudgeULT1 = nullptr, *txtJudgeULT2 = nullptr;
    // "ウェルコル再引当" beside the range's caption.
    QPushButton* cmd再引当 = nullptr;

private:
    std::array<QLineEdit*, 9> Capacities() const;
    std::array<QLineEdit*, 5> Judges() const;
    void ShowCheck(const EditorView& view);
    void FollowBeamField(BeamField field);
    void PlaceSharedBoxes(bool zone);
    void ShowStructureJudged(bool src);
    void ShowForcesComputed(bool computed);
    void ShowZoneRing(const ZoneRingShown& ring);

    QGridLayout* zonePlace_ = nullptr;
    EditSession& session_;
    const ProjectEditor& editor_;
};
