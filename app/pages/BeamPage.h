#pragma once
// The beam page (page 1 of the input tabs) as a view of its own: the member
// data, the loading, the joints and end members, the guide figure's
// dimensions and the page buttons. Each handler hands its field to the
// editor through the session, which commits the beam in the same call; the
// other views follow the field from the editor. The page follows the
// session too: the design load the check answers, the forces switch.
//   BeamPage_design.cpp  the frames as designed and their events
//   BeamPage_member.cpp  member data: structure, kind, sizes, grades
//   BeamPage_load.cpp    span, loading, joints and end members
//   BeamPage_layout.cpp  which inputs show by structure, kind and loading
//   BeamPage_fill.cpp    the page filled from the current beam
//   BeamPage_boxes.cpp   the validated boxes and the built-up H dialog
//   BeamPage_follow.cpp  the page following the session
#include <QMetaObject>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EditSession;
class ProjectEditor;
struct BeamEdit;
struct EditorView;
enum class BeamField : uint8_t;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class cls_vemEditBox;

class BeamPage {
public:
    explicit BeamPage(EditSession& session);
    ~BeamPage();
    BeamPage(const BeamPage&) = delete;
    BeamPage& operator=(const BeamPage&) = delete;

    // The page's content: the member frame over the page buttons (grid
    // cell 0,0 and row 1; the window may add beside it).
    QWidget* Design();
    // Along the guide figure's foot; the opening's two mirrors go to the
    // opening page, which shows them.
    void DesignGuideDimensions(QWidget* figure, QLineEdit*& henshinLabel, QLineEdit*& holePosLabel);
    // The events, and the page following the session; next: what "next"
    // leads to (the window's move to the opening page), run as one edit.
    void Connect(std::function<void()> next = {});
    // At load: the fixed lists, and the validated boxes bound to their handlers.
    void FillFixedLists();
    void CreateEditBoxes();
    void ReleaseEditBoxes();
    // The page shows the current beam.
    void Fill();
    void FillBeamEnds();
    // The load width the beam carries, as the editor holds it.
    void ShowLoadWidth();
    // Shows the guide picture of the beam's support case.
    void ShowGuidePicture();
    // The design load W (none: kept) and the mark of the criterion
    // governing it (0 none, 1..4).
    void ShowDesignLoad(const std::optional<std::string>& text, int governing);
    void ClearDesignLoad();
    // "ウェルコルの入力へ" shown (the strength study's beam page) or hidden.
    void ShowNextButton(bool shown);
    // The first input focused: the kind (kind) or the structure.
    void FocusFirst(bool kind);
    // A length cell typed in place, taken as the length box takes its text:
    // false when refused, the cell to show the stored value.
    bool TypeSpanCell(const std::string& typed);
    // An opening's row needs its beam's length and, for computed forces
    // with a typed uniform load, the load: false (told, the box focused)
    // without them.
    bool ReadyForOpenings();

    // Colours of an input as it is enabled or not.
    static void SetInputEnabled(QWidget* control, bool enabled);
    static std::string ParseSizeText(const std::string& size);
    static int32_t ResolveSizeText(QComboBox* combo);
    static int32_t FindComboItemExact(QComboBox* combo);
    static int32_t FindComboItemCeiling(QComboBox* combo);
    // Numeric match of a typed number against the list.
    static void MatchComboText(QComboBox* combo);

    // ---- controls ---------------------------------------------------------
    QComboBox *cboKouzou = nullptr, *cboGirType = nullptr, *cboKata = nullptr, *cboSeries = nullptr,
              *cboSize = nullptr, *cboZai = nullptr;
    QLineEdit *txtName = nullptr, *txtTori = nullptr, *txtRCHarisei = nullptr, *txtSpan = nullptr;
    QPushButton* cmdBH = nullptr;
    QCheckBox *chkSekkei = nullptr, *chktxtYukaKajyu = nullptr, *chkDirectLambda = nullptr,
              *chkDirectDelta = nullptr, *chkUse4 = nullptr, *chk等分布荷重 = nullptr;
    QLineEdit *txtYukaKajyu = nullptr, *txtLw = nullptr, *txtDirectLambda = nullptr, *txtDirectDelta = nullptr,
              *txtToubun = nullptr, *txtFutanHaba = nullptr;
    QCheckBox *chk端部 = nullptr, *chk右端部継手距離 = nullptr, *chkWKZJoint = nullptr, *chk端部部材 = nullptr,
              *chk右端部部材 = nullptr;
    QLineEdit *txtJointDisLF = nullptr, *txtJointDisRG = nullptr;
    QComboBox *cboSeriesLF = nullptr, *cboSizeLF = nullptr, *cboZaiLF = nullptr, *cboSeriesRG = nullptr,
              *cboSizeRG = nullptr, *cboZaiRG = nullptr;
    QPushButton *cmdBHLF = nullptr, *cmdBHRG = nullptr;
    QLineEdit *txtRCHariseiLF = nullptr, *txtRCHariseiRG = nullptr;
    QPushButton* cmdNext = nullptr;
    // "ウェルコル再引当" beside cmdNext, as its twin on the check panel.
    QPushButton* cmd再引当 = nullptr;

    QGroupBox *fra梁 = nullptr, *fra自動計算 = nullptr, *fra梁端部 = nullptr, *fra端部 = nullptr,
              *fra右端部 = nullptr;
    // 0 "種別", 1 "構造", 2 "梁符号", 3 "通り", 4 "サイズ", 5 "材質", 6 "長さ Lo".
    std::array<QLabel*, 7> lbl梁{};
    QLabel *lblcboKata = nullptr, *lblRCHarisei = nullptr, *lblRCHariseiLF = nullptr, *lblRCHariseiRG = nullptr,
           *lblZaiF = nullptr, *lblZaiLFF = nullptr;
    QLabel* lblRCHariseiLFUnit = nullptr;  // "mm", shown with its box
    std::array<QLabel*, 2> lbl端部部材{}, lbl右端部部材{};  // 0 "サイズ", 1 "材質"
    QLabel *lbltxtFutanHaba = nullptr, *lbl継手距離 = nullptr;
    std::array<QLabel*, 1> lbl設計条件{};  // 0 "等分布荷重 W"
    // Grey stand-ins of inputs that do not apply; one of each pair shows.
    QLineEdit *txtYukaKajyuDummy = nullptr, *txtLwDummy = nullptr, *txtDirectDeltaDummy = nullptr,
              *txtDirectLambdaDummy = nullptr;
    QCheckBox* chkUse4Dummy = nullptr;  // over the check square of chkUse4
    // The design load W the check finds, and the mark of its governing criterion.
    QLineEdit* txtToubunDummy = nullptr;
    QLabel *lblUse1 = nullptr, *lblUse2 = nullptr, *lblUse3 = nullptr, *lblUse4 = nullptr;
    // The guide figure's dimensions: 2 "Lo =", 3 "高さE =", 4 "Lh =", 5 "Lt =",
    // each with a read-only box repeating its input box.
    std::array<QLabel*, 6> lblMinMax{};
    QLineEdit *txtSpanLabel = nullptr, *txtLtLabel = nullptr;
    // The name of the guide picture on show ("pic継手なし" ...).
    std::string GuidePicture;

    // True while the filling of the page sets cboSeries (cboSeriesLF): the
    // series handler then keeps the stored size.
    bool SeriesSetting = false;
    bool SeriesLFSetting = false;
    // The built-up H size dialog: 1 OK with the size rewritten, 2 cancelled.
    // BuildHDialog, when set, answers in its place.
    int32_t CallBuildH(std::string& size, int32_t kouzou);
    std::function<int32_t(std::string& size, int32_t kouzou)> BuildHDialog;

    std::unique_ptr<cls_vemEditBox> mobjEditBox_txtName, mobjEditBox_txtTori, mobjEditBox_cboSize,
        mobjEditBox_cboSizeLF, mobjEditBox_cboSizeRG, mobjEditBox_txtRCHarisei, mobjEditBox_txtRCHariseiLF,
        mobjEditBox_txtRCHariseiRG, mobjEditBox_txtJointDisLF, mobjEditBox_txtJointDisRG, mobjEditBox_txtSpan,
        mobjEditBox_txtDirectLambda, mobjEditBox_txtDirectDelta, mobjEditBox_txtLw, mobjEditBox_txtYukaKajyu,
        mobjEditBox_txtFutanHaba, mobjEditBox_txtToubun;

    // ---- handlers ---------------------------------------------------------
    void cboKouzou_Click();
    void cboGirType_Click();
    void cboKata_Click();
    void cboSeries_Click();
    void cboSeriesLF_Click();
    void cboSeriesRG_Click();
    void cboSize_LostFocus();
    void cboSizeLF_LostFocus();
    void cmdBH_Click();
    void cmdBHLF_Click();
    void cmdBHRG_Click();
    void cboZai_Click();
    void cboZaiLF_Click();
    void cboZaiRG_Click();
    void chktxtYukaKajyu_Click();
    void chkDirectLambda_Click();
    void chkDirectDelta_Click();
    void chkUse4_Click();
    void chk等分布荷重_Click();
    void chkSekkei_Click();
    void chk端部_Click();
    void chk右端部継手距離_Click();
    void chkWKZJoint_Click();
    void chk端部部材_Click();
    void chk右端部部材_Click();

    // The validated boxes' handlers, argument the accepted text.
    void mobjEditBox_txtName_Validate(const std::string& vstrData);
    void mobjEditBox_txtTori_Validate(const std::string& vstrData);
    void mobjEditBox_cboSize_Validate(const std::string& vstrData);
    void mobjEditBox_cboSizeLF_Validate(const std::string& vstrData);
    void mobjEditBox_cboSizeRG_Validate(const std::string& vstrData);
    void mobjEditBox_txtRCHarisei_Validate(const std::string& vstrData);
    void mobjEditBox_txtRCHariseiLF_Validate(const std::string& vstrData);
    void mobjEditBox_txtRCHariseiRG_Validate(const std::string& vstrData);
    void mobjEditBox_txtJointDisLF_Validate(const std::string& vstrData);
    void mobjEditBox_txtJointDisRG_Validate(const std::string& vstrData);
    void mobjEditBox_txtSpan_Validate(const std::string& vstrData);
    void mobjEditBox_txtDirectLambda_Validate(const std::string& vstrData);
    void mobjEditBox_txtDirectDelta_Validate(const std::string& vstrData);
    void mobjEditBox_txtLw_Validate(const std::string& vstrData);
    void mobjEditBox_txtYukaKajyu_Validate(const std::string& vstrData);
    void mobjEditBox_txtFutanHaba_Validate(const std::string& vstrData);
    void mobjEditBox_txtToubun_Validate(const std::string& vstrData);

    // ---- layout by structure, kind, series and load options ----------------
    void UpdateGirTypeOptions();
    void SetupKouzouInputs();
    void UpdateSeriesInputs(QComboBox* series, QPushButton* buildH, QComboBox* sizes, int32_t vlngSeries);
    void UpdateLoadInputs();
    void UpdateUniformLoadInputs();

private:
    QWidget* DesignBeamFrames(QWidget* content);
    QWidget* DesignLoadFrame(QWidget* content);
    QWidget* DesignEndFrame(QWidget* content);
    void ConnectClicks();
    void FillMemberData();
    void FillLoading();
    void FillSwitches();
    // Following the session (BeamPage_follow.cpp).
    void FollowEditor();
    void FollowBeamField(BeamField field);
    void ShowCheck(const EditorView& view);
    void ShowStoredEnds();
    void ShowStudy(int32_t mode);
    void SetMemberSize(bool centre, const std::string& text);
    void AfterBuildH(bool centre, const std::string& size);
    void ShowGradeF(bool centre);
    // The field set and the beam committed; shown: what the page shows of
    // the new value, before the commit. onlyChanged: the stored value again
    // does nothing.
    void Set(const BeamEdit& edit, const std::function<void()>& shown = {}, bool onlyChanged = false,
             bool reselect = true);
    bool Filling() const;
    int32_t CalcMode() const;
    cls_vemEditBox* AttachBox(std::unique_ptr<cls_vemEditBox>& box, QWidget* control, bool numeric,
                              bool minorityOK, bool nullOK, int32_t rightNum,
                              void (BeamPage::*handler)(const std::string&));

    EditSession& session_;
    const ProjectEditor& editor_;
    QWidget* content_ = nullptr;
    QLabel* guideImage_ = nullptr;
    std::string guideDrawn_;  // the picture on the label, at guideDrawnSize_
    QSize guideDrawnSize_;
    bool guideDrawnCantilever_ = false;  // drawn with the free tip
    std::vector<QMetaObject::Connection> connections_;
};
