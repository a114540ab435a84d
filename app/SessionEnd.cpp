#include "SessionEnd.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

#include "frmMain.h"

SessionEnd::SessionEnd(QGuiApplication& app, frmMain& window) : app_(app), window_(window)
{
    connect(&app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        Guard::Run([&] {
            if (!MayLogOut([&manager] { return manager.allowsInteraction(); })) manager.cancel();
        });
    });
    connect(&term_, &TermSignal::Received, this, [this] { Guard::Run([&] { End(); }); });
}

// The window's close, as its close box closes it. Once the window has
// unloaded the program ends, also while a window is open that only its own
// buttons close (the terms of use, shown at start), which would keep the
// application from quitting.
void SessionEnd::End()
{
    if (window_.Unload()) {
        QCoreApplication::exit(0);
        return;
    }
    // Refused: the program stays at work, and the next SIGTERM asks again.
    term_.Rearm();
}

SessionEnd::~SessionEnd() { Watch(false); }

bool SessionEnd::MayLogOut(const std::function<bool()>& mayAsk)
{
    if (!window_.IsLoaded() || !window_.Editor.Project().GetModified()) return true;
    // Without leave to ask, the desktop decides alone.
    if (!mayAsk()) return true;
    if (!window_.MayLetProjectGo()) return false;
    window_.EndAgreed = true;
    Watch(true);
    return true;
}

void SessionEnd::Watch(bool on)
{
    if (on == watching_) return;
    watching_ = on;
    if (on) app_.installEventFilter(this);
    else app_.removeEventFilter(this);
}

// The user at work again: the logout did not happen, and the next close asks.
bool SessionEnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        window_.EndAgreed = false;
        Watch(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
