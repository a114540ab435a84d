#include "FormBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Guarded.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WheelGuard.h"
#include "platform/zQJGetSys.h"

namespace {

uint64_t g_loadCounter = 0;  // load order of the one user-interface thread

int32_t RoundTwips(double twips) { return static_cast<int32_t>(std::lround(twips)); }

bool FixedBorder(int16_t style) { return style == 1 || style == 3 || style == 4; }

// The desktop keeps a window in front of the one it belongs to only when
// told whose it is, and it is told so of dialogs and tool windows alone: an
// owned window of the plain kind becomes a dialog, with the buttons of its
// frame kept (a plain window's defaults, where it chose none).
Qt::WindowFlags OwnedFlags(Qt::WindowFlags f)
{
    if ((f & Qt::WindowType_Mask) != Qt::Window) return f;
    if (!(f & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint)))
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    return (f & ~Qt::WindowType_Mask) | Qt::Dialog;
}

} // namespace

FormBase::FormBase(const std::string& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QString::fromStdString(name));
    UiEvents::GuardWheel();
    auto* preview = new UiEvents::FormKeyPreview(this);
    connect(preview, &UiEvents::FormKeyPreview::KeyDown, this,
            [this](int& keyCode, int shift) { Guard::Run([&] { OnPreviewKey(keyCode, shift); }); });
    ApplyFlags();
}

FormBase::~FormBase() = default;

std::string FormBase::Name() const { return objectName().toStdString(); }

zQJGetSys& FormBase::Sys()
{
    static zQJGetSys sys;
    return sys;
}

float FormBase::FrameWidth() const
{
    float x = 0, y = 0;
    Sys().GetFormBorderWidth(borderStyle_, x, y);
    return 2 * x;
}

int32_t FormBase::FrameHeight() const { return Sys().GetFormNoneClientHeight(borderStyle_, 0); }

QRect FormBase::ToPixels(const TwipsRect& r) const
{
    const int w = std::max(0, Twips::ToPixelsX(static_cast<double>(r.width) - FrameWidth(), this));
    const int h = std::max(0, Twips::ToPixelsY(static_cast<double>(r.height) - FrameHeight(), this));
    return {Twips::ToPixelsX(r.left, this), Twips::ToPixelsY(r.top, this), w, h};
}

FormBase::TwipsRect FormBase::Current() const
{
    const QRect now(pos(), size());
    if (now != pixels_) {
        // Moved or resized by the user or the window manager.
        const double tx = Twips::PerPixelX(this), ty = Twips::PerPixelY(this);
        twips_ = {RoundTwips(now.x() * tx), RoundTwips(now.y() * ty),
                  RoundTwips(now.width() * tx + static_cast<double>(FrameWidth())),
                  RoundTwips(now.height() * ty + FrameHeight())};
        pixels_ = now;
    }
    return twips_;
}

void FormBase::Apply(const TwipsRect& r)
{
    const QRect p = ToPixels(r);
    // Positions are a request: Wayland ignores them, X11 honours them.
    move(p.topLeft());
    if (FixedBorder(borderStyle_)) setFixedSize(p.size());
    else resize(p.size());
    twips_ = r;
    pixels_ = p;
}

int32_t FormBase::Left() const { return Current().left; }
int32_t FormBase::Top() const { return Current().top; }
int32_t FormBase::Width() const { return Current().width; }
int32_t FormBase::Height() const { return Current().height; }

void FormBase::SetLeft(int32_t twips)
{
    TwipsRect r = Current();
    r.left = twips;
    Apply(r);
}

void FormBase::SetTop(int32_t twips)
{
    TwipsRect r = Current();
    r.top = twips;
    Apply(r);
}

void FormBase::SetWidth(int32_t twips)
{
    TwipsRect r = Current();
    r.width = twips;
    Apply(r);
}

void FormBase::SetHeight(int32_t twips)
{
    TwipsRect r = Current();
    r.height = twips;
    Apply(r);
}

void FormBase::Move(int32_t left, int32_t top)
{
    TwipsRect r = Current();
    r.left = left;
    r.top = top;
    Apply(r);
}

int32_t FormBase::ScaleWidth() const { return Twips::WholeX(width(), this); }
int32_t FormBase::ScaleHeight() const { return Twips::WholeY(height(), this); }

void FormBase::ApplyFlags()
{
    const Qt::WindowFlags fixed = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags f;
    switch (borderStyle_) {
    case 0: f = Qt::Window | Qt::FramelessWindowHint; break;
    case 1: f = Qt::Window | fixed | Qt::WindowMinimizeButtonHint; break;
    case 3: f = Qt::Dialog | fixed; break;
    case 4: f = Qt::Tool | fixed; break;
    case 5: f = Qt::Tool; break;
    default: f = Qt::Window; break;
    }
    const TwipsRect keep = Current();
    setWindowFlags(f);
    if (FixedBorder(borderStyle_)) {
        Apply(keep);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void FormBase::SetBorderStyle(int16_t style)
{
    if (style == borderStyle_) return;
    // The outer size stays; the client follows the new frame.
    const TwipsRect keep = Current();
    borderStyle_ = style;
    ApplyFlags();
    Apply(keep);
}

int16_t FormBase::WindowState() const
{
    const Qt::WindowStates s = windowState();
    if (s & Qt::WindowMinimized) return 1;
    if (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

void FormBase::SetWindowState(int16_t state)
{
    switch (state) {
    case 0: setWindowState(Qt::WindowNoState); break;
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: throw std::invalid_argument("window state");
    }
}

std::string FormBase::Caption() const { return windowTitle().toStdString(); }
void FormBase::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void FormBase::Load()
{
    if (loaded_) return;
    loaded_ = true;
    loadOrder_ = ++g_loadCounter;
    Form_Load();
}

void FormBase::Show(int16_t modal, QWidget* owner)
{
    Load();
    if (!loaded_) return;  // unloaded by its own load
    if (owner) {
        if (const Qt::WindowFlags owned = OwnedFlags(windowFlags()); owned != windowFlags()) {
            const TwipsRect keep = Current();
            setWindowFlags(owned);
            Apply(keep);
        }
        winId();
        QWidget* top = owner->window();
        top->winId();
        windowHandle()->setTransientParent(top->windowHandle());
    }
    if (modal == 1) {
        if (isVisible()) hide();
        setWindowModality(Qt::ApplicationModal);
    }
    show();
    if (modal != 1) return;
    QPointer<FormBase> self(this);
    QEventLoop loop;
    connect(this, &FormBase::Unloaded, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (loaded_) loop.exec();
    if (self && !self->isVisible()) self->setWindowModality(Qt::NonModal);
}

bool FormBase::Unload()
{
    if (!loaded_ || unloading_) return true;
    unloading_ = true;
    bool cancel = false;
    try {
        Form_Unload(cancel);
    } catch (...) {
        unloading_ = false;
        throw;
    }
    unloading_ = false;
    if (cancel) return false;
    loaded_ = false;
    hide();
    emit Unloaded();
    return true;
}

void FormBase::closeEvent(QCloseEvent* event)
{
    bool unloaded = true;
    try {
        unloaded = Unload();
    } catch (...) {
        unloaded = false;  // a failing unload handler keeps the window
    }
    if (unloaded) event->accept();
    else event->ignore();
}

bool FormBase::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        try {
            Form_Activate();
        } catch (...) {
            // A failing handler skips that one event.
        }
    }
    return QWidget::event(e);
}

void FormBase::SetCancelButton(QAbstractButton* button) { cancelButton_ = button; }

// Reached only by keys the focused control left alone: an open drop-down
// list or an in-place edit takes its Escape first.
void FormBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    try {
        if (cancelButton_) {
            if (cancelButton_->isEnabled() && cancelButton_->isVisible()) cancelButton_->click();
        } else if (escapeCloses_) {
            close();
        } else {
            event->ignore();
            return;
        }
    } catch (...) {
        // A failing handler skips that one key.
    }
    event->accept();
}

void FormBase::OnPreviewKey(int& keyCode, int shift)
{
    try {
        if (keyPreview_) Form_KeyDown(keyCode, shift);
        if (keyCode != 13 || shift != 0) return;
        // A focused push button (or picture button) takes Enter as a press,
        // as buttons did; check boxes and options do not.
        QWidget* focus = QApplication::focusWidget();
        QAbstractButton* button = qobject_cast<QPushButton*>(focus);
        if (!button) button = qobject_cast<QToolButton*>(focus);
        if (!button || button->window() != this || !button->isEnabled()) return;
        keyCode = 0;
        button->click();
    } catch (...) {
        // A failing handler skips that one key.
    }
}

namespace Forms {

std::vector<FormBase*> Loaded()
{
    std::vector<FormBase*> forms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FormBase*>(w); f && f->IsLoaded()) forms.push_back(f);
    std::sort(forms.begin(), forms.end(),
              [](const FormBase* a, const FormBase* b) { return a->LoadOrder() < b->LoadOrder(); });
    return forms;
}

} // namespace Forms
