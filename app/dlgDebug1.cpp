/*
 * Builds a test window around the ring selection of modWelkorCalc and feeds it fixed inputs from
 * DebugTest. Both buttons take the same path: get an input, let SelectRing fill a list of
 * candidates, then pass on one candidate to the guide or the whole list to files. The printing
 * button also needs real data, a beam with an opening on floor 1 of the open project, because the
 * guide is run with these records as well. Form_Load fills the case list and Form_Resize places
 * the buttons and the preview.
 */
#include "dlgDebug1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "calc/CalcResult.h"
#include "calc/DebugTest.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "modMain_open.h"
#include "controls/Guarded.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/print/VSPrinter.h"
#include "print/dialogs/PrintOutput.h"
#include "platform/ui/TwipsGeometry.h"
#include "print/kit/modPrint_state.h"
#include "print/guide/SelectionGuide.h"

namespace {

// Twips. These two are the area inside the border; the constructor adds the frame to get the outer
// size.
constexpr int32_t kInnerWidth = 11000;
constexpr int32_t kInnerHeight = 8000;
constexpr int32_t kMargin = 60;
constexpr int32_t kDebugButtonWidth = 1500;
constexpr int32_t kDebugButtonHeight = 420;
// The preview's fixed corner, right of the case choice.
constexpr int32_t kPreviewLeft = 1995;
constexpr int32_t kPreviewTop = 60;

// The order counts: a text's position here is its button's index in Option1, which SelectedOption
// returns and DebugTest::CaseFor receives.
constexpr const char* kOptions[] = {"通常", "端部", "FD", "継手考慮", "片ピン"};
constexpr const char* kKinds[] = {"0:大梁", "1:小梁", "2:片持ち梁"};

void Tell(const std::string& text)
{
    if (Services* s = modMain::App().services)
        s->MsgBox(text, Services::Buttons::Ok, Services::Icon::None, modMain::kTitle);
}


}  // namespace

dlgDebug1::dlgDebug1(QWidget* parent) : FormBase("dlgDebug1", parent)
{
    SetCaption("dlgDebug1");
    SetBorderStyle(2);
    SetWidth(kInnerWidth + static_cast<int32_t>(FrameWidth()));
    SetHeight(kInnerHeight + FrameHeight());

    Frame1 = new QGroupBox(QStringLiteral("Frame1"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    TwipsGeometry::Place(Frame1, 60, 60, 1875, 2175);
    // The tops run 300, 660 and so on to 1740, so the fifth button ends at 2040, inside the
    // frame's height of 2175.
    for (size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(kOptions[i]), Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        TwipsGeometry::Place(Option1[i], 120, 300 + 360 * static_cast<double>(i), 1635, 300);
    }
    cboKind = new QComboBox(this);
    cboKind->setObjectName(QStringLiteral("cboKind"));
    TwipsGeometry::Place(cboKind, 60, 2355, 1875, 330);
    cmdTest = new QPushButton(QStringLiteral("印刷テスト"), this);
    cmdTest->setObjectName(QStringLiteral("cmdTest"));
    cmdTest2 = new QPushButton(QStringLiteral("数値チェック"), this);
    cmdTest2->setObjectName(QStringLiteral("cmdTest2"));
    VSPrinter1 = new VSPrinter(this);
    VSPrinter1->setObjectName(QStringLiteral("VSPrinter1"));
    if (modPrint::HasKit()) VSPrinter1->SetPrinter(&modPrint::ProgramPrinter());

    connect(cmdTest, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdTest_Click(); }); });
    connect(cmdTest2, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdTest2_Click(); }); });
}

dlgDebug1::~dlgDebug1()
{
    // Qt deletes the child widgets after this body has run, so VSPrinter1 still exists while
    // PrintOutput is told to forget it.
    if (modPrint::HasKit()) PrintOutput::Forget(VSPrinter1);
}

void dlgDebug1::Form_Load()
{
    cboKind->clear();
    for (int32_t i = 0; i < 3; ++i) cboKind->addItem(QString::fromUtf8(kKinds[i]), i);
    cboKind->setCurrentIndex(0);
    Form_Resize();
}

void dlgDebug1::resizeEvent(QResizeEvent* e)
{
    FormBase::resizeEvent(e);
    // An exception must not pass from an event handler into Qt, so a failed layout is dropped and
    // the resize goes on.
    try {
        Form_Resize();
    } catch (...) {
    }
}

// The buttons keep the lower right corner and the preview fills the rest.
// A form too small for them keeps the layout it had.
void dlgDebug1::Form_Resize()
{
    // With w 11000 and h 8000, cmdTest stands at 9440, cmdTest2 at 7880 and both at top 7520; the
    // preview becomes 9005 by 7400. The checks below come down to w of at least 3120 and h of at
    // least 600.
    const double w = ScaleWidth(), h = ScaleHeight();
    const double left = w - kDebugButtonWidth - kMargin;
    const double top = h - kDebugButtonHeight - kMargin;
    const double left2 = left - kDebugButtonWidth - kMargin;
    const double previewWidth = w - kPreviewLeft;
    const double previewHeight = top - kPreviewTop - kMargin;
    if (left2 < 0 || top < 0 || previewWidth < 0 || previewHeight < 0) return;
    TwipsGeometry::Place(cmdTest, left, top, kDebugButtonWidth, kDebugButtonHeight);
    TwipsGeometry::Place(cmdTest2, left2, top, kDebugButtonWidth, kDebugButtonHeight);
    TwipsGeometry::Place(VSPrinter1, kPreviewLeft, kPreviewTop, previewWidth, previewHeight);
}

int32_t dlgDebug1::SelectedKind() const
{
    const int index = cboKind->currentIndex();
    if (index < 0) return -1;
    return cboKind->itemData(index).toInt();
}

int32_t dlgDebug1::SelectedOption() const
{
    for (size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked()) return static_cast<int32_t>(i);
    return -1;
}

std::string dlgDebug1::TestDataFolder() { return AppFolder::WritableDir() + "TestData/"; }

// The guide of the chosen case's candidate, headed by the first beam and
// opening of floor 1.
void dlgDebug1::cmdTest_Click()
{
    modMain::State& app = modMain::App();
    const clsWELKORData& store = modMain::Project();
    FloorRecord floor;
    store.GetFloor(1, floor, 1);
    // Beams and openings are counted from 1, so a count of 1 or more is what makes GirIDs[1], and
    // SlvIDs[1] further down, usable.
    if (floor.GirCount() < 1) {
        Tell("梁データがありません");
        return;
    }
    GirderRecord girder;
    store.GetGirder(floor.GirIDs[1], girder, 0);
    if (girder.SlvCount() < 1) {
        Tell("スリーブデータがありません");
        return;
    }
    // The store keeps no sections; the guide prints them. Without the
    // catalogue they stay as they are (its loss was told at start-up).
    try {
        modMain::ResolveGirderSection(girder);
    } catch (const std::exception&) {
    }
    SleeveRecord sleeve;
    store.GetSleeve(girder.SlvIDs[1], sleeve, 0);

    // The form sets no option button itself, so SelectedOption may still give -1. When CaseFor has
    // no case for the choice, the click ends without a message.
    const auto chosen = DebugTest::CaseFor(SelectedKind(), SelectedOption(), app.gtypPara.NValue);
    if (!chosen) return;
    double dia = chosen->Input.HoleDia;
    modWelkorCalc::RingCandidates candidates;
    uint8_t webRank = 0, code = 0;
    int16_t index = 0;
    modWelkorCalc::SelectRing(false, chosen->Input, dia, candidates, webRank, code, index);
    // Candidates are counted from 1. With Shown 3, a count of 2 ends here, while a count of 3 goes
    // on to results[3].
    if (candidates.Count() < chosen->Shown) return;

    const modPrint::ReportTable& reports = modPrint::Kit().Reports;
    // The failure message needs both a failed run and a registered guide; when no guide is
    // registered the click stays silent.
    if (!reports.RunGuide(store, *VSPrinter1, floor, girder, sleeve, candidates.results[chosen->Shown]) &&
        reports.Has(modPrint::kSelectionGuide))
        modMain::MsgError(modPrint::kGuideFailed);
}

// Every candidate of the dump case into "TestData", which is then opened.
void dlgDebug1::cmdTest2_Click()
{
    modMain::State& app = modMain::App();
    const std::string folder = TestDataFolder();
    if (!app.gobjFile.MakeFolder(folder)) return;

    const CalcInput input = DebugTest::DumpInput(app.gtypPara.NValue);
    double dia = DebugTest::kDumpDia;
    modWelkorCalc::RingCandidates candidates;
    uint8_t webRank = 0, code = 0;
    int16_t index = 0;
    modWelkorCalc::SelectRing(false, input, dia, candidates, webRank, code, index);
    // The writer gets the constant and not dia, so the files are given the case's own diameter
    // whatever the selection leaves in its variable.
    DebugTest::WriteCandidateFiles(folder, DebugTest::kDumpDia, candidates);
    modMain::OpenDocument(folder, "");
}
