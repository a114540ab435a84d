// ウェルコルⅡ工法検討システム4: the program.
#include <QApplication>
#include <utility>

#include "Pictures.h"
#include "ProgramContext.h"
#include "SessionEnd.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "frmMain.h"
#include "modMain_start.h"
#include "platform/ui/FocusStyle.h"
#include "platform/ui/InterfaceFont.h"
#include "platform/ui/QtServices.h"
#include "platform/ui/Translations.h"

int main(int argc, char** argv)
{
    // The catalogues need no window: read while the application is made.
    modMain::CataloguesRead catalogues = modMain::ReadCataloguesAhead(AppFolder::ReadOnlyDir());
    QApplication application(argc, argv);
    QApplication::setStyle(new FocusStyle);
    InterfaceFont::Apply();
    QApplication::setWindowIcon(Pictures::AppIcon());
    // Qt's own buttons and dialogs in Japanese; without the catalogue they
    // stay English.
    Translations::InstallJapanese();
    // The program ends when the main window has unloaded, not when some
    // window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtServices services;
    ProgramContext program(&services);

    modMain::Run run;
    run.catalogues = std::move(catalogues);
    run.commandLine = modMain::JoinCommandLine(argc, argv);
    try {
        modMain::Main(run);
    } catch (const std::exception& e) {
        modMain::MsgError(std::string("起動できませんでした。\n") + e.what());
        return 1;
    }
    if (!run.main || !run.main->IsLoaded()) return 0;
    QObject::connect(run.main.get(), &FormBase::Unloaded, &application, &QApplication::quit);
    // A logout or SIGTERM ends the program through the window's close.
    const SessionEnd ends(application, *run.main);
    return QApplication::exec();
}
