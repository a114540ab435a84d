#include "zKTShowForm.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "FormBase.h"

void zKTShowForm::ShowAndWait(FormBase& form, QWidget* owner)
{
    QPointer<QWidget> keep(owner ? owner->window() : nullptr);
    QPointer<FormBase> shown(&form);
    form.Show(0, keep);
    if (keep) keep->setEnabled(false);
    // Woken by the unload (or the form's destruction), not by polling.
    if (shown && shown->IsLoaded()) {
        QEventLoop loop;
        QObject::connect(shown, &FormBase::Unloaded, &loop, &QEventLoop::quit);
        QObject::connect(shown, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (keep) {
        keep->setEnabled(true);
        keep->raise();
        keep->activateWindow();
    }
}
