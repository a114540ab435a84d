#pragma once
// The project dialogs on real windows over the main window: a body runs on
// the dialog once it is shown and active, and the dialog is closed after
// the body should the body have left it open.
#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "AppFixture.h"
#include "platform/ui/Twips.h"

class DialogFixture : public AppFixture {
protected:
    template <class D>
    static void Answer(const std::string& formName, std::function<void(D&)> body)
    {
        WhenShown(formName, [body](FormBase& f) {
            auto& d = static_cast<D&>(f);
            d.activateWindow();
            QApplication::setActiveWindow(&d);
            (void)QTest::qWaitForWindowActive(&d, 2000);
            body(d);
            if (d.IsLoaded()) d.close();
        });
    }

    // A control's place in its parent, in twips.
    static double LeftTw(const QWidget* c) { return c->x() * Twips::PerPixelX(c); }
    static double TopTw(const QWidget* c) { return c->y() * Twips::PerPixelY(c); }
    static double WidthTw(const QWidget* c) { return c->width() * Twips::PerPixelX(c); }
    static double HeightTw(const QWidget* c) { return c->height() * Twips::PerPixelY(c); }

    // Enter pressed in the focused control.
    static void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};
