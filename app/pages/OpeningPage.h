#pragma once
// The opening page (page 2 of the input tabs) as a view of its own: the
// ring inputs, the design forces and the M–Q chart, with the guide figure's
// mirrors of Lh and E and the eccentricity they give. It hands the
// opening's edits to the editor through the session and follows its
// answers: the ring list, the forces the check gives and their colours, the
// chart, an Lh or E recorded (or undone), the beam's switches; the forces
// switch it shares with the beam page is the editor's. The chart window and
// the move to the beam are the window's commands.
#include <QMetaObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CheckPanel;
class EditSession;
class MQChartBox;
class ProjectEditor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;
class cls_vemEditBox;
struct EditorView;
struct WindowCommands;
enum class BeamField : uint8_t;

class OpeningPage {
public:
    OpeningPage(EditSession& session, const WindowCommands& commands);
    ~OpeningPage();
    OpeningPage(const OpeningPage&) = delete;
    OpeningPage& operator=(const OpeningPage&) = delete;

    // The page as designed; the check panel's boxes stand among its own.
    QWidget* Design(CheckPanel& panel);
    // lbl偏心量 on the guide figure, beside its pitch box; the figure's
    // mirrors of Lh and E, which the beam page designs along its foot.
    // pitch: the guide's pitch box, as placed on the figure.
    void DesignMirrors(QWidget* figure, const QRect& pitch);
    // The chart's width and height in twips.
    std::pair<int32_t, int32_t> ChartExtent() const;
    // The events, and the page following the session.
    void Connect();
    // The diameters of the catalogue in the hole list, at load.
    void FillFixedLists();
    // The page's twelve validated boxes, made at load; released at unload.
    void CreateEditBoxes();
    void ReleaseEditBoxes();

    // Filling the page from the editor's opening.
    void Fill();
    void FillForceBoxes();
    // Showing the editor's answers.
    void ShowRingList(const EditorView& view);
    void DrawChart(bool figureView);
    // lbl偏心量 from E and the depth of the section at the opening.
    void ShowEccentricity();
    // chkJoint from the opening's switch and whether the check considers the joint.
    void ShowJointConsidered();
    // The opening's own diameter in the box, chosen without a check.
    void ShowHoleDiameter();
    // The entry of the stored ring among the check's candidates, or none.
    void SelectStoredRing(bool checked);
    // "梁の入力へ" shown (the strength study's opening page) or hidden.
    void ShowBackButton(bool shown);
    // The Lh box focused.
    void FocusLh();
    // The ring list's text, and a text shown in it alone without its click
    // (the batch re-selection's last check leaves it so).
    std::string ShownRing() const;
    void ShowRingText(const std::string& shown);

    // List cells typed in place, taken as the page's box of the same field
    // takes its text (rules, the Lh inside the beam, the handler with its
    // undo record): false when refused, the cell to show the stored value.
    bool TypeLhCell(const std::string& typed);
    bool TypeECell(const std::string& typed);
    bool TypeDiameterCell(const std::string& typed);
    // An Lh cell's text beyond the beam is refused before the cell takes
    // it: told, and the stored text the cell keeps; none when admitted.
    std::optional<std::string> RefuseLhCell(const std::string& typed);
    // Leaving the opening for a beam row needs its Lh: false (told, the box
    // focused) without one.
    bool HasLh();

    // The entry of cboWelkorHole a typed diameter stands for, -1 when refused.
    int HoleDiameterEntry(const std::string& typed) const;
    // Lh inside the beam (below Lo); the refusal of one that is not.
    bool LhInsideBeam(const std::string& text) const;
    void RefuseLhBeyondBeam();
    void TellLhBeyondBeam();
    // The stored Lh as the box shows it.
    std::string LhText() const;

    // The handlers, argument the accepted text.
    void mobjEditBox_txtHolePos_Validate(const std::string& vstrData);
    void mobjEditBox_txtHenshin_Validate(const std::string& vstrData);
    void mobjEditBox_txtMDL_Validate(const std::string& vstrData);
    void mobjEditBox_txtQDL_Validate(const std::string& vstrData);
    void mobjEditBox_txtMDS_Validate(const std::string& vstrData);
    void mobjEditBox_txtQDS_Validate(const std::string& vstrData);
    void mobjEditBox_txtMDS2_Validate(const std::string& vstrData);
    void mobjEditBox_txtQDS2_Validate(const std::string& vstrData);
    void mobjEditBox_txtMDU_Validate(const std::string& vstrData);
    void mobjEditBox_txtQDU_Validate(const std::string& vstrData);
    void mobjEditBox_txtMDU2_Validate(const std::string& vstrData);
    void mobjEditBox_txtQDU2_Validate(const std::string& vstrData);
    void cboWelkorHole_Click();
    void cboWelkorHole_LostFocus();
    void cboWelkorType_Click();
    void chkJoint_Click();
    void chkFigView_Click();
    void chkSekkei2_Click();
    void cmdBack_Click();
    void pic耐力図_Click();

    QGroupBox *fra設計条件 = nullptr, *fra設計応力 = nullptr;
    QLineEdit *txtHolePos = nullptr, *txtHenshin = nullptr;
    QComboBox *cboWelkorHole = nullptr, *cboWelkorType = nullptr;
    QCheckBox *chkJoint = nullptr, *chkFigView = nullptr;
    // "孔位置における設計応力を自動計算" under the chart.
    QCheckBox* chkSekkei2 = nullptr;
    QLineEdit *txtMDL = nullptr, *txtQDL = nullptr, *txtMDS = nullptr, *txtQDS = nullptr, *txtMDS2 = nullptr,
              *txtQDS2 = nullptr, *txtMDU = nullptr, *txtQDU = nullptr, *txtMDU2 = nullptr, *txtQDU2 = nullptr;
    QPushButton* cmdBack = nullptr;
    // Where the M–Q chart stands (3855 x 3255 twips); the chart takes its place.
    // The guide figure's mirrors of Lh and E (the beam page designs them
    // with its dimensions; the page shows its own values there).
    QLineEdit* txtHolePosLabel = nullptr;
    QLineEdit* txtHenshinLabel = nullptr;
    MQChartBox* pic耐力図 = nullptr;
    // "孔位置寸法 Lh　　　　　　　　　 mm", txtHolePos over its gap.
    QLabel* lblHolePos = nullptr;
    // The eccentricity Lh and E give, on the guide figure.
    QLabel* lbl偏心量 = nullptr;

    std::unique_ptr<cls_vemEditBox> mobjEditBox_txtHenshin, mobjEditBox_txtHolePos, mobjEditBox_txtMDL,
        mobjEditBox_txtQDL, mobjEditBox_txtMDS, mobjEditBox_txtQDS, mobjEditBox_txtMDS2, mobjEditBox_txtQDS2,
        mobjEditBox_txtMDU, mobjEditBox_txtQDU, mobjEditBox_txtMDU2, mobjEditBox_txtQDU2;

    // The ten force boxes in the order of the editor's force index.
    std::vector<QLineEdit*> ForceBoxes() const;

private:
    QWidget* DesignForceFrame(QWidget* content, CheckPanel& panel);
    void TypeForce(int index, cls_vemEditBox* box, const std::string& vstrData);
    bool Filling() const;
    // Following the session (OpeningPage_follow.cpp).
    void FollowEditor();
    void FollowBeamField(BeamField field);
    void ShowCheck(const EditorView& view);
    void ShowRecorded(const EditorView& view);
    void ShowStoredOpening();
    void ShowMirrors();
    void ShowForcesComputed(bool computed);
    void ShowStudy(int32_t mode);
    void OnClick(QWidget* control, void (OpeningPage::*handler)(), bool asEdit);

    EditSession& session_;
    const ProjectEditor& editor_;
    const WindowCommands& commands_;
    std::vector<QMetaObject::Connection> connections_;
};
