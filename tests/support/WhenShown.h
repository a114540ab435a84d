#pragma once
// Acting inside a modal window: answer runs once a loaded form of the name
// is visible, from the event loop the window's Show runs.
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "controls/FormBase.h"

inline void WhenShown(const std::string& formName, std::function<void(FormBase&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, formName, answer] {
        for (FormBase* f : Forms::Loaded()) {
            if (f->Name() == formName && f->isVisible()) {
                poll->stop();
                poll->deleteLater();
                answer(*f);
                return;
            }
        }
    });
    poll->start();
}
