// Events of the grid, the editors and the button; the editing keys (Esc,
// Insert, F4, Alt+arrows) before the navigation keys reach MoveByKey.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "EditControl.h"
#include "Guarded.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/KeyCodes.h"
#include "platform/widgets/VSFlexGrid.h"
#include "zQJCtlProc.h"
#include "zQJEditBox.h"
#include "zQJFlex7.h"

using UiEvents::ControlEvents;

namespace {

bool WholeTextSelected(QWidget* editor)
{
    const EditControl e(editor);
    return e.SelLength() == static_cast<int32_t>(QString::fromStdString(e.Text()).toUcs4().size());
}

void CaretToEnd(QWidget* editor)
{
    EditControl e(editor);
    e.SetSelection(static_cast<int32_t>(QString::fromStdString(e.Text()).toUcs4().size()), 0);
}

bool PopupOpen(const QComboBox* combo)
{
    return combo && combo->view() && combo->view()->isVisible();
}

void FocusQuietly(QWidget* w)
{
    try {
        if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
}

} // namespace

void zQJFlex7::Resize()
{
    MeasureClientArea();
    RepositionInput(false);
    ShowCurrentLine();
}

void zQJFlex7::RaiseValidate()
{
    CommitInput();
}

// The window of the pop-up list: its showing and hiding are the drop-down
// and close-up of the original's combo.
void zQJFlex7::ConnectGrid()
{
    VSFlexGrid* g = mobjFlexGrid;
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    connect(g, &VSFlexGrid::GotFocus, this, [this] {
        Guard::Run([&] {
            ShowCurrentLine();
            if (mobjInputContainer && mobjInputContainer->isVisible()
                && mobjFlexGrid->SelectionMode() != VSFlexGrid::flexSelectionListBox && mintInputMode != 1)
                FocusQuietly(FocusTargetOfMode());
        });
    });
    connect(g, &VSFlexGrid::LostFocus, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
    connect(g, &VSFlexGrid::DblClick, this, [this] {
        Guard::Run([&] {
            if (mobjInputContainer && mobjInputContainer->isVisible()
                && mobjFlexGrid->SelectionMode() != VSFlexGrid::flexSelectionListBox && mintInputMode == 1
                && mobjFlexGrid->MouseCol() == mlngInputCol && mobjFlexGrid->MouseRow() == mlngInputRow)
                PressButton();
        });
    });
    connect(g, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) { Guard::Run([&] { OnGridKeyDown(keyCode, shift); }); });
    connect(g, &VSFlexGrid::RowColChange, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
    connect(g, &VSFlexGrid::AfterScroll, this, [this](int32_t, int32_t, int32_t, int32_t) {
        Guard::Run([&] {
            RepositionInput(true);
            ShowCurrentLine();
        });
    });
    connect(g, &VSFlexGrid::AfterUserResize, this, [this](int32_t, int32_t) {
        Guard::Run([&] {
            RepositionInput(false);
            ShowCurrentLine();
        });
    });
    connect(g, &VSFlexGrid::AfterCollapse, this, [this](int32_t, int32_t) {
        Guard::Run([&] {
            RepositionInput(false);
            ShowCurrentLine();
        });
    });
    connect(g, &VSFlexGrid::BeforeMouseDown, this,
            [this](int button, int shift, float, float, bool&) { Guard::Run([&] { OnBeforeMouseDown(button, shift); }); });
    connect(g, &VSFlexGrid::MouseMove, this, [this](int, int, float, float) { Guard::Run([&] { OnMouseMove(); }); });
}

void zQJFlex7::ConnectTextBox()
{
    QLineEdit* box = mobjInputTextBox;
    box->installEventFilter(this);
    ControlEvents* ev = ControlEvents::For(box);
    connect(ev, &ControlEvents::GotFocus, this, [this] {
        Guard::Run([&] {
            mblnKeyToEditor = false;
            // Attaching sets the box's length limit, which clears its selection.
            if (mobjInputCls) mobjInputCls->SetControl(mobjInputTextBox);
            zQJCtlProc::SelectAllText(mobjInputTextBox);
            ShowCurrentLine();
        });
    });
    connect(ev, &ControlEvents::KeyPress, this, [this](int& keyAscii) {
        Guard::Run([&] {
            if (mobjInputCls) mobjInputCls->OnKeyPress(keyAscii);
            // Enter never reaches the box, so it never beeps.
            if (keyAscii == UiKeys::vbKeyReturn) keyAscii = 0;
        });
    });
    connect(ev, &ControlEvents::KeyDown, this, [this](int& keyCode, int shift) { Guard::Run([&] { OnTextKeyDown(keyCode, shift); }); });
    connect(ev, &ControlEvents::Change, this, [this] {
        Guard::Run([&] {
            if (!mblnTextSetting) AppendRowIfLast();
        });
    });
    connect(ev, &ControlEvents::Validate, this, [this](bool&) {
        Guard::Run([&] {
            if (!mblnInputHiding) CommitInput();
        });
    });
    connect(ev, &ControlEvents::LostFocus, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
}

void zQJFlex7::ConnectComboLst()
{
    QComboBox* list = mobjInputComboLst;
    list->installEventFilter(this);
    lstPopup_ = list->view() ? list->view()->window() : nullptr;
    if (lstPopup_) lstPopup_->installEventFilter(this);
    ControlEvents* ev = ControlEvents::For(list);
    connect(ev, &ControlEvents::GotFocus, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
    connect(ev, &ControlEvents::Click, this, [this] {
        Guard::Run([&] {
            if (!PopupOpen(mobjInputComboLst) && mbytListSetting == 0) CommitInput();
            if (!mblnTextSetting) AppendRowIfLast();
        });
    });
    connect(ev, &ControlEvents::KeyDown, this, [this](int& keyCode, int shift) { Guard::Run([&] { OnLstKeyDown(keyCode, shift); }); });
    connect(ev, &ControlEvents::LostFocus, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
}

void zQJFlex7::ConnectComboCbo()
{
    QComboBox* combo = mobjInputComboCbo;
    combo->installEventFilter(this);
    cboPopup_ = combo->view() ? combo->view()->window() : nullptr;
    if (cboPopup_) cboPopup_->installEventFilter(this);
    ControlEvents* ev = ControlEvents::For(combo);
    connect(ev, &ControlEvents::GotFocus, this, [this] {
        Guard::Run([&] {
            if (mobjInputCls) mobjInputCls->SetControl(mobjInputComboCbo);
            ShowCurrentLine();
        });
    });
    connect(ev, &ControlEvents::Change, this, [this] {
        Guard::Run([&] {
            mlngComboIndex = -1;
            if (!mblnTextSetting) AppendRowIfLast();
        });
    });
    connect(ev, &ControlEvents::Click, this, [this] {
        Guard::Run([&] {
            mlngComboIndex = mobjInputComboCbo->currentIndex();
            if (!mblnTextSetting) AppendRowIfLast();
        });
    });
    connect(ev, &ControlEvents::KeyPress, this, [this](int& keyAscii) {
        Guard::Run([&] {
            if (mobjInputCls) mobjInputCls->OnKeyPress(keyAscii);
        });
    });
    connect(ev, &ControlEvents::KeyDown, this, [this](int& keyCode, int shift) { Guard::Run([&] { OnCboKeyDown(keyCode, shift); }); });
    connect(ev, &ControlEvents::Validate, this, [this](bool&) {
        Guard::Run([&] {
            if (!mblnInputHiding) CommitInput();
        });
    });
    connect(ev, &ControlEvents::LostFocus, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
}

void zQJFlex7::ConnectButton()
{
    ControlEvents* ev = ControlEvents::For(mobjInputButton);
    connect(ev, &ControlEvents::Click, this, [this] { Guard::Run([&] { OnButtonClick(); }); });
    connect(ev, &ControlEvents::GotFocus, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
    connect(ev, &ControlEvents::LostFocus, this, [this] { Guard::Run([&] { ShowCurrentLine(); }); });
}

// The button pressed by a key: the owner's own click handler does what it
// stands for.
void zQJFlex7::PressButton()
{
    if (mobjInputButton) mobjInputButton->click();
}

QWidget* zQJFlex7::FocusTargetOfMode() const
{
    switch (mintInputMode) {
    case 2:
    case 5: return mobjInputComboLst;
    case 3:
    case 6:
    case 8:
    case 11: return mobjInputTextBox;
    case 4:
    case 7:
    case 9:
    case 10: return mobjInputComboCbo;
    default: return mobjFlexGrid;
    }
}

void zQJFlex7::OnGridKeyDown(int& keyCode, int shift)
{
    mlngInputRow = mobjFlexGrid->Row();
    mlngInputCol = mobjFlexGrid->Col();
    if (mobjFlexGrid->SelectionMode() == VSFlexGrid::flexSelectionListBox && keyCode == UiKeys::vbKeyDelete) {
        RaiseDeleteRow();
        return;
    }
    if (mintInputMode == 1) {
        if (keyCode == UiKeys::vbKeyF4
            || (shift == UiKeys::vbAltMask && (keyCode == UiKeys::vbKeyDown || keyCode == UiKeys::vbKeyUp))) {
            PressButton();
            keyCode = 0;
        }
    }
    int s = shift;
    MoveByKey(keyCode, s);
}

void zQJFlex7::OnTextKeyDown(int& keyCode, int shift)
{
    QLineEdit* box = mobjInputTextBox;
    if (keyCode == UiKeys::vbKeyEscape && shift == 0) {
        mblnKeyToEditor = false;
        box->setText(QString::fromStdString(mstrOrgText));
        zQJCtlProc::SelectAllText(box);
        return;
    }
    mblnKeyToEditor = !WholeTextSelected(box);
    if (keyCode == UiKeys::vbKeyInsert && shift == 0) {
        if (mblnKeyToEditor) zQJCtlProc::SelectAllText(box);
        else CaretToEnd(box);
        mblnKeyToEditor = !mblnKeyToEditor;
    }
    if (mintInputMode == 6 || mintInputMode == 8 || mintInputMode == 11) {
        if (keyCode == UiKeys::vbKeyF4
            || (shift == UiKeys::vbAltMask && (keyCode == UiKeys::vbKeyDown || keyCode == UiKeys::vbKeyUp))) {
            PressButton();
            keyCode = 0;
            return;
        }
    }
    int s = shift;
    MoveByKey(keyCode, s);
}

void zQJFlex7::OnLstKeyDown(int& keyCode, int shift)
{
    if (keyCode == UiKeys::vbKeyEscape && shift == 0) {
        mblnKeyToEditor = false;
        mobjInputComboLst->setCurrentIndex(zQJCtlProc::FindComboText(mobjInputComboLst, mstrOrgText));
        return;
    }
    if (keyCode == UiKeys::vbKeyEscape || keyCode == UiKeys::vbKeyF4 || keyCode == UiKeys::vbKeyReturn)
        mblnKeyToEditor = false;
    if (shift == UiKeys::vbAltMask && (keyCode == UiKeys::vbKeyDown || keyCode == UiKeys::vbKeyUp))
        mblnKeyToEditor = false;
    if (keyCode == UiKeys::vbKeyInsert && shift == 0) mblnKeyToEditor = !mblnKeyToEditor;
    int s = shift;
    MoveByKey(keyCode, s);
}

void zQJFlex7::OnCboKeyDown(int& keyCode, int shift)
{
    QComboBox* combo = mobjInputComboCbo;
    if (keyCode == UiKeys::vbKeyEscape && shift == 0) {
        mblnKeyToEditor = false;
        // The index first: an index of -1 empties the text.
        combo->setCurrentIndex(zQJCtlProc::FindComboText(combo, mstrOrgText));
        combo->setEditText(QString::fromStdString(mstrOrgText));
        zQJCtlProc::SelectAllText(combo);
        return;
    }
    if (!mblnKeyToEditor && !WholeTextSelected(combo)) mblnKeyToEditor = true;
    if (keyCode == UiKeys::vbKeyF4 || keyCode == UiKeys::vbKeyEscape || keyCode == UiKeys::vbKeyReturn)
        mblnKeyToEditor = false;
    if (shift == UiKeys::vbAltMask && (keyCode == UiKeys::vbKeyDown || keyCode == UiKeys::vbKeyUp))
        mblnKeyToEditor = false;
    if (keyCode == UiKeys::vbKeyInsert && shift == 0) {
        if (mblnKeyToEditor) zQJCtlProc::SelectAllText(combo);
        else CaretToEnd(combo);
        mblnKeyToEditor = !mblnKeyToEditor;
    }
    int s = shift;
    MoveByKey(keyCode, s);
}

void zQJFlex7::OnButtonClick()
{
    if (!mblnButtonClickSetFocus || !mobjFlexGrid) return;
    const QWidget* active = QApplication::activeWindow();
    if (active && active != mobjFlexGrid->window()) return;
    QWidget* target = mobjFlexGrid;
    switch (mintInputMode) {
    case 5: target = mobjInputComboLst; break;
    case 6:
    case 8:
    case 11: target = mobjInputTextBox; break;
    case 7:
    case 10: target = mobjInputComboCbo; break;
    default: break;
    }
    FocusQuietly(target);
}

void zQJFlex7::OnListDropDown()
{
    mblnKeyToEditor = true;
}

void zQJFlex7::OnListCloseUp()
{
    CommitInput();
}

// Qt keeps a pressed button's mouse grab across focus changes, so a drag of
// the scroll box goes on after the focus moved.
void zQJFlex7::SetFocusKeepCapture(QWidget* control)
{
    FocusQuietly(control);
}

void zQJFlex7::ValidateAndFocus(QWidget* control)
{
    try {
        if (!control) return;
        if (!UiEvents::ValidateControls(control->window())) return;
        control->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
}

bool zQJFlex7::eventFilter(QObject* watched, QEvent* event)
{
    try {
        if (event->type() == QEvent::Wheel) return WheelToGrid(watched, event);
        if (watched == lstPopup_ && lstPopup_) {
            if (event->type() == QEvent::Show) OnListDropDown();
            else if (event->type() == QEvent::Hide) OnListCloseUp();
        } else if (watched == cboPopup_ && cboPopup_) {
            if (event->type() == QEvent::Show) mblnKeyToEditor = true;
        }
    } catch (...) {
    }
    return false;
}
