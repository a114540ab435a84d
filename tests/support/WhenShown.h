#pragma once
// Acting inside a modal window: answer runs once a loaded form of the name
// is visible and active, from the event loop the window's Show runs. A busy
// machine may show the window before the window system activates it; keys
// sent then would find no focus, so the poll waits for the activation (half
// a second at most, then answers anyway). Until the answer has run, the
// modal-window guard (ModalGuard.h) leaves forms of the name alone.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "controls/FormBase.h"
#include "support/ModalGuard.h"

inline void WhenShown(const std::string& formName, std::function<void(FormBase&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto waited = std::make_shared<int>(0);
    ModalGuard* guard = ModalGuard::Find();
    const int claim = guard ? guard->Claim(QString::fromStdString(formName)) : 0;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, formName, answer, waited, claim] {
        for (FormBase* f : Forms::Loaded()) {
            if (f->Name() != formName || !f->isVisible()) continue;
            if (!f->isActiveWindow() && ++*waited <= 50) {
                f->activateWindow();
                return;
            }
            poll->stop();
            poll->deleteLater();
            answer(*f);
            if (ModalGuard* g = ModalGuard::Find()) g->Release(claim);
            return;
        }
    });
    poll->start();
}
