// The program as the desktop sees it, for test_session_end.cpp: the main
// window with an unsaved project, ended by SIGTERM through SessionEnd as
// the program is. Its questions are answered from a script and written to
// "asked.txt" in the writable folder.
//   session_end_child FOLDER yes|no|cancel|terms FD
// yes: a settings write is kept first (the parent holds the INI file's
// lock), the question is answered Yes. no: the question is left
// unanswered, as by a user away from the desk. cancel: the first question
// is answered No, the next left unanswered. terms: the project is saved
// and the terms of use stand open, as at start.
// Bytes on FD: 'r' ready for the signal, 'q' the question asked; after a
// No, once the program is back at work, 'k' when the window is loaded with
// its project unsaved, else 'x'.
// Exit codes: 0 ended through the close, 2 set-up failed, 3 the write was
// not kept, 4 SIGTERM not served.
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/ProgramContext.h"
#include "app/SessionEnd.h"
#include "app/frmMain.h"
#include "calc/HoleArrangementHook.h"
#include "common/AppFolder.h"
#include "controls/modCtlInput.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "tests/support/FakeServices.h"

namespace {

class Scripted : public FakeServices {
public:
    Scripted(std::string folder, bool yes, int refusals, int fd)
        : folder_(std::move(folder)), yes_(yes), refusals_(refusals), fd_(fd)
    {
    }

    // Told once the program is back at work after a No.
    std::function<void()> afterNo;

    Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override
    {
        FakeServices::MsgBox(text, buttons, icon, title);
        if (FILE* f = std::fopen((folder_ + "asked.txt").c_str(), "a")) {
            std::fputs((text + "\n").c_str(), f);
            std::fclose(f);
        }
        Tell(fd_, 'q');
        if (yes_) return Answer::Yes;
        if (refusals_ > 0) {
            --refusals_;
            QTimer::singleShot(0, [this] {
                if (afterNo) afterNo();
            });
            return Answer::No;
        }
        ::pause();  // no answer: a second SIGTERM ends the program here
        return Answer::No;
    }

    static void Tell(int fd, char c)
    {
        if (::write(fd, &c, 1) != 1) std::_Exit(2);
    }

private:
    std::string folder_;
    bool yes_;
    int refusals_;
    int fd_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    const std::string folder = std::string(argv[1]) + "/";
    const std::string mode = argv[2];
    const bool yes = mode == "yes";
    const int fd = std::atoi(argv[3]);
    QApplication application(argc, argv);
    AppFolder::SetForTesting(WELKOR_APP_DIR, folder);
    Scripted services(folder, yes, mode == "cancel" ? 1 : 0, fd);
    ProgramContext program(&services);
    modMain::State& app = program.app;
    app.gstrDataNewPath = std::string(WELKOR_APP_DIR) + modMain::kDataNewDb;
    modMain::LoadUseTypeTable();
    if (modMain::LoadRingCatalog() != 0) return 2;
    app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
    modCtlInput::Rules rules;
    modCtlInput::InitInputRules(rules);

    frmMain window;
    window.InputRules = &rules;
    window.Show(0);
    if (mode != "terms") {
        window.tmr利用規約->stop();
        app.gobjWelkorData->SetModified(true);
    }
    if (yes) {
        app.gobjIni.prpFileName("Welkor3.ini");
        app.gobjIni.prpSecName("Kept");
        app.gobjIni.Write_Value("Key", 1);
        if (app.gobjIni.Unsaved() != 1) return 3;
    }
    services.afterNo = [&window, &app, fd] {
        Scripted::Tell(fd, window.IsLoaded() && app.gobjWelkorData->GetModified() ? 'k' : 'x');
    };
    QObject::connect(&window, &FormBase::Unloaded, &application, &QApplication::quit);
    const SessionEnd ends(application, window);
    if (!ends.TermArmed()) return 4;
    if (mode != "terms") Scripted::Tell(fd, 'r');
    // Ready once the terms of use are shown.
    QTimer terms;
    QObject::connect(&terms, &QTimer::timeout, [&terms, fd] {
        for (FormBase* f : Forms::Loaded())
            if (f->Name() == "frm利用規約" && f->isVisible()) {
                terms.stop();
                Scripted::Tell(fd, 'r');
            }
    });
    if (mode == "terms") terms.start(10);
    QApplication::exec();
    return 0;
}
