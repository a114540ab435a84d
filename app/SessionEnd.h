#pragma once
// The ends the desktop asks of the program, taken through the main window's
// own close, so that nothing is lost that a close keeps:
//   - the logout (Qt's commit-data request) asks the close's question about
//     an unsaved project, where the desktop lets the program ask, and is
//     refused on No; on Yes the close that ends the session asks no more,
//     until the user works in the program again (a logout another program
//     refused);
//   - SIGTERM closes the window as its close box does: the question, the
//     layout, then the program ends normally, writing the settings it kept
//     for later and leaving no working file. No to the question keeps the
//     program, and the next SIGTERM asks again; a second SIGTERM while the
//     question stands ends it at once (platform/ui/TermSignal.h).
#include <QObject>
#include <functional>

#include "platform/ui/TermSignal.h"

class QGuiApplication;
class frmMain;

class SessionEnd : public QObject {
public:
    SessionEnd(QGuiApplication& app, frmMain& window);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // The logout's answer: false refuses it. mayAsk is the desktop's leave
    // to ask the user, sought only when there is something to ask.
    bool MayLogOut(const std::function<bool()>& mayAsk);

    bool TermArmed() const { return term_.Armed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void End();
    void Watch(bool on);

    QGuiApplication& app_;
    frmMain& window_;
    TermSignal term_;
    bool watching_ = false;
};
