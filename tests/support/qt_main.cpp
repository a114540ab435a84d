// Qt-hosted tests: one QApplication for the whole run, offscreen unless the
// caller chose a platform, and the guard against modal windows no test
// answers (ModalGuard.h).
#include <gtest/gtest.h>

#include <QApplication>

#include "support/ModalGuard.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (at build time) needs no application.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ModalGuard guard(app);
    // The printing window stands while a document goes to the printer and
    // closes itself when it is sent, however long that takes.
    guard.Claim(QStringLiteral("PrintingWindow"));
    return RUN_ALL_TESTS();
}
