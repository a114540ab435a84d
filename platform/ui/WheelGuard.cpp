#include "WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

namespace UiEvents {
namespace {

bool HoldsFocus(const QWidget* w)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

class WheelFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        try {
            if (!watched->isWidgetType()) return false;
            auto* w = static_cast<QWidget*>(watched);
            if (event->type() == QEvent::Polish) {
                // Qt gives these controls the focus on a wheel notch.
                if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
                return false;
            }
            if (event->type() != QEvent::Wheel || !WheelChangesValue(w) || HoldsFocus(w)) return false;
            // Ignored but filtered: Qt hands the notch on to the parent.
            event->ignore();
            return true;
        } catch (...) {
            return false;
        }
    }
};

} // namespace

bool WheelChangesValue(const QWidget* widget)
{
    if (!widget || qobject_cast<const QScrollBar*>(widget)) return false;
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QTabBar*>(widget);
}

void GuardWheel()
{
    static QPointer<WheelFilter> guard;
    if (guard || !qApp) return;
    guard = new WheelFilter(qApp);
    qApp->installEventFilter(guard);
}

} // namespace UiEvents
