#pragma once
// The check panel of page 2 as a view of its own: the judgement of the
// opening, its ratios and admissible ranges, the capacities of the
// reinforced hole and the checks of the design forces. It shows what the
// editor's check decided (OpeningCheck::Panel) or clears itself for an
// opening that was not checked; the boxes of other views it colours or
// clears come through its Host.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class MQChartBox;
class ProjectEditor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace OpeningCheck {
enum class Tone : uint8_t;
struct Box;
struct Panel;
} // namespace OpeningCheck

class CheckPanel {
public:
    struct Host {
        // The opening page's force boxes, in the editor's force order.
        std::array<QLineEdit*, 10> forces{};
        QComboBox* rings = nullptr;          // cboWelkorType
        MQChartBox* chart = nullptr;         // pic耐力図
        QLineEdit* pitch = nullptr;          // txtPMin, the guide figure's
        QComboBox* neighbours = nullptr;     // cboPMinWelkor
        // The beam page's design load and the mark of its governing
        // criterion (0 none); no text keeps the load shown.
        std::function<void(const std::optional<std::string>& load, int governing)> designLoad;
        QPushButton* beamReselect = nullptr; // cmd再引当 of the beam page
    };

    explicit CheckPanel(ProjectEditor& editor) : editor_(editor) {}
    CheckPanel(const CheckPanel&) = delete;
    CheckPanel& operator=(const CheckPanel&) = delete;

    void SetHost(const Host& host) { host_ = host; }
    // The judgement frame; the judgement of load case row (0..4) and
    // capacity index (0..8) made where the force frame places them.
    QWidget* DesignJudgeFrame(QWidget* content);
    QLineEdit* DesignJudgeBox(int row, QWidget* content);
    QLineEdit* DesignCapacityBox(int index, QWidget* content);

    // The panel as the check left it.
    void Show(const OpeningCheck::Panel& p);
    void ShowForces(const OpeningCheck::Panel& p);
    void ShowPositionRange(const OpeningCheck::Panel& p);
    void ShowCapacities(const OpeningCheck::Panel& p);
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
    void ClearCandidates();
    void ClearForceBoxes();

    QGroupBox* fra判定 = nullptr;
    QLineEdit *txt判定 = nullptr, *txt収まり = nullptr, *txt幅厚比 = nullptr, *txt仮型式 = nullptr, *txtdD = nullptr,
              *txtdDrc = nullptr, *txteMax = nullptr;
    QPlainTextEdit* txtLhMin = nullptr;  // two lines when the start-end joint applies
    QLabel* lbl仮型式 = nullptr;
    // Captions of the judgement boxes: 0 "d/D = ", 1 "納まり", 2 "幅厚比",
    // 3 "総合判定", 4 "d/Drc = "; 5 and 6 are the zone panel's.
    std::array<QLabel*, 7> lbl判定{};
    QLineEdit *txtMalh = nullptr, *txtMalhf = nullptr, *txtQalh = nullptr, *txtMash = nullptr, *txtMashf = nullptr,
              *txtQash = nullptr, *txtMuh = nullptr, *txtMuhf = nullptr, *txtQuh = nullptr;
    QLineEdit *txtJudgeLong = nullptr, *txtJudgeShort1 = nullptr, *txtJudgeShort2 = nullptr,
              *txtJudgeULT1 = nullptr, *txtJudgeULT2 = nullptr;
    // "ウェルコル再引当" beside the range's caption (the window's cmd再引当(1)).
    QPushButton* cmd再引当 = nullptr;

private:
    std::array<QLineEdit*, 9> Capacities() const;
    std::array<QLineEdit*, 5> Judges() const;

    ProjectEditor& editor_;
    Host host_;
};
