// The desktop's ends of the program: its logout asks the close's question
// about an unsaved project, and SIGTERM ends the program through the
// window's close, writing what the settings kept for later; No keeps it,
// and a second SIGTERM while the question stands ends it at once.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSessionManager>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "AppFixture.h"
#include "app/SessionEnd.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr const char* kQuestion = "データが保存されていません。終了してもよろしいですか？";

using SessionEnds = AppFixture;

// The logout's question is the close's, asked only when the project is
// unsaved and the desktop lets the program ask; No refuses the logout.
TEST_F(SessionEnds, TheLogoutAsksTheClosesQuestion)
{
    struct Case {
        bool unsaved;
        bool leave;  // the desktop lets the program ask
        Services::Answer answer;
        bool asksLeave, asked, mayLogOut;
    };
    using A = Services::Answer;
    const Case cases[] = {
        {false, true, A::No, false, false, true},
        {true, false, A::No, true, false, true},
        {true, true, A::No, true, true, false},
        {true, true, A::Yes, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unsaved) + std::to_string(c.leave) + std::to_string(static_cast<int>(c.answer)));
        Open();
        SessionEnd ends(*qApp, *w);
        store().SetModified(c.unsaved);
        fake.messages.clear();
        fake.answers = {c.answer};
        bool leaveAsked = false;
        EXPECT_EQ(ends.MayLogOut([&] {
            leaveAsked = true;
            return c.leave;
        }),
                  c.mayLogOut);
        EXPECT_EQ(leaveAsked, c.asksLeave);
        ASSERT_EQ(fake.messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(fake.messages[0].text, kQuestion);
            EXPECT_EQ(fake.messages[0].buttons, Services::Buttons::YesNo);
            EXPECT_EQ(fake.messages[0].icon, Services::Icon::Question);
            EXPECT_EQ(fake.messages[0].title, modMain::kTitle);
        }
        EXPECT_TRUE(w->IsLoaded());
        EXPECT_EQ(store().GetModified(), c.unsaved);
        Close();
    }
}

// Yes to the logout: the close that ends the session asks no more. The
// user at work again (a logout another program refused): the next close
// asks again.
TEST_F(SessionEnds, AYesHoldsForTheLogoutOnly)
{
    Open();
    SessionEnd ends(*qApp, *w);
    store().SetModified(true);
    fake.answers = {Services::Answer::Yes};
    ASSERT_TRUE(ends.MayLogOut([] { return true; }));
    QTest::keyClick(&grid(), Qt::Key_Shift);
    fake.messages.clear();
    fake.answers = {Services::Answer::No};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(Texts(), std::vector<std::string>{kQuestion});
    EXPECT_TRUE(w->IsLoaded());

    fake.answers = {Services::Answer::Yes};
    ASSERT_TRUE(ends.MayLogOut([] { return true; }));
    fake.messages.clear();
    EXPECT_TRUE(w->close());  // as the desktop's ending closes it
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_FALSE(w->IsLoaded());
}

// The desktop's own request reaches the window. The offscreen platform's
// session manager, as any desktop may, gives no leave to ask: nothing is
// asked and the window stays.
TEST_F(SessionEnds, TheDesktopsRequestWithoutLeaveAsksNothing)
{
    auto* manager = qApp->findChild<QSessionManager*>();
    if (manager == nullptr) GTEST_SKIP() << "this Qt has no session management";
    Open();
    SessionEnd ends(*qApp, *w);
    store().SetModified(true);
    emit qApp->commitDataRequest(*manager);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(w->IsLoaded());
}

// ---- SIGTERM, in a program of its own (session_end_child.cpp) ------------

std::string Read(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Child {
    pid_t pid = -1;
    int bytes = -1;  // what the child tells
};

Child Start(const QString& folder, const char* mode)
{
    int p[2];
    if (::pipe(p) != 0) return {};
    const std::string fd = std::to_string(p[1]);
    const std::string dir = folder.toStdString();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(p[0]);  // the test program's platform, offscreen, is inherited
        ::execl(SESSION_END_CHILD, SESSION_END_CHILD, dir.c_str(), mode, fd.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(p[1]);
    return {pid, p[0]};
}

// The byte the child tells next, or 0 when it told nothing in time.
char Told(const Child& c, std::chrono::milliseconds limit)
{
    pollfd p{c.bytes, POLLIN, 0};
    char byte = 0;
    if (::poll(&p, 1, static_cast<int>(limit.count())) != 1 || ::read(c.bytes, &byte, 1) != 1) return 0;
    return byte;
}

// A run of the child: SIGTERM once it is ready (after beforeTerm), then
// afterTerm, then its end waited for. ready is 'r' when it got ready;
// status is empty when it had not ended within the limit (it is killed).
struct Ended {
    char ready = 0;
    std::optional<int> status;
};

Ended TermWhenReady(const QString& folder, const char* mode, std::chrono::seconds limit,
                    const std::function<void()>& beforeTerm, const std::function<void(const Child&)>& afterTerm)
{
    using namespace std::chrono_literals;
    const Child child = Start(folder, mode);
    if (child.pid <= 0) return {};
    Ended run;
    run.ready = Told(child, 120s);
    if (beforeTerm) beforeTerm();
    if (run.ready == 'r') {
        ::kill(child.pid, SIGTERM);
        if (afterTerm) afterTerm(child);
    }
    run.status = ChildProcess::Wait(child.pid, limit);
    ::close(child.bytes);
    return run;
}

// SIGTERM with an unsaved project and a settings write kept for later:
// the close's question, then the program ends normally and the settings
// file holds the kept key and the window's layout.
TEST(SessionEndSignal, SigtermEndsThroughTheClose)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Another program holds the settings file: the child's write is kept.
    // Not inherited: the child would hold the lock on after it is let go.
    const int lock =
        ::open(dir.filePath(".Welkor3.ini.lock").toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const Ended run = TermWhenReady(dir.path(), "yes", 120s, [lock] { ::close(lock); }, {});
    ASSERT_EQ(run.ready, 'r') << "the child did not get ready: exit " << ChildProcess::ExitCode(run.status);
    ASSERT_TRUE(run.status.has_value()) << "still running two minutes after SIGTERM";
    EXPECT_FALSE(WIFSIGNALED(*run.status)) << "ended by signal " << WTERMSIG(*run.status);
    EXPECT_EQ(ChildProcess::ExitCode(run.status), 0);
    EXPECT_EQ(Read(dir.filePath("asked.txt")), std::string(kQuestion) + "\n");
    const std::string ini = Read(dir.filePath("Welkor3.ini"));
    EXPECT_NE(ini.find("[Kept]\r\nKey=1\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[frmMain]"), std::string::npos) << ini;
}

// SIGTERM while the terms of use stand open at start: they close only by
// their own buttons, and still the program ends, through the close.
TEST(SessionEndSignal, SigtermWhileTheTermsAreShownEndsTheProgram)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Ended run = TermWhenReady(dir.path(), "terms", 60s, {}, {});
    ASSERT_EQ(run.ready, 'r') << "the terms were not shown: exit " << ChildProcess::ExitCode(run.status);
    ASSERT_TRUE(run.status.has_value()) << "still running a minute after SIGTERM";
    EXPECT_EQ(ChildProcess::ExitCode(run.status), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("asked.txt")));
    EXPECT_NE(Read(dir.filePath("Welkor3.ini")).find("[frmMain]"), std::string::npos);
}

// The question is open and nobody answers: a second SIGTERM ends the
// program at once.
TEST(SessionEndSignal, ASecondSigtermEndsAtOnce)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    char asked = 0;
    const Ended run = TermWhenReady(dir.path(), "no", 60s, {}, [&asked](const Child& child) {
        asked = Told(child, 120s);
        if (asked == 'q') ::kill(child.pid, SIGTERM);
    });
    ASSERT_EQ(run.ready, 'r') << "the child did not get ready: exit " << ChildProcess::ExitCode(run.status);
    ASSERT_EQ(asked, 'q') << "the first SIGTERM asked nothing";
    ASSERT_TRUE(run.status.has_value()) << "the second SIGTERM did not end the program";
    ASSERT_TRUE(WIFSIGNALED(*run.status));
    EXPECT_EQ(WTERMSIG(*run.status), SIGTERM);
    EXPECT_EQ(Read(dir.filePath("asked.txt")), std::string(kQuestion) + "\n");
}

// No to the question: the program stays at work with its project unsaved,
// and the next SIGTERM asks again; one while that question stands ends it
// at once.
TEST(SessionEndSignal, AfterNoTheNextSigtermAsksAgain)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string told;
    const Ended run = TermWhenReady(dir.path(), "cancel", 60s, {}, [&told](const Child& child) {
        for (const char expected : {'q', 'k', 'q'}) {
            const char byte = Told(child, 120s);
            told += byte == 0 ? '-' : byte;
            if (byte != expected) return;
            if (byte == 'k') ::kill(child.pid, SIGTERM);
        }
        ::kill(child.pid, SIGTERM);
    });
    ASSERT_EQ(run.ready, 'r') << "the child did not get ready: exit " << ChildProcess::ExitCode(run.status);
    EXPECT_EQ(told, "qkq") << "q: asked, k: kept at work with the project unsaved";
    ASSERT_TRUE(run.status.has_value()) << "the SIGTERM while the question stood did not end the program";
    ASSERT_TRUE(WIFSIGNALED(*run.status));
    EXPECT_EQ(WTERMSIG(*run.status), SIGTERM);
    EXPECT_EQ(Read(dir.filePath("asked.txt")), std::string(kQuestion) + "\n" + kQuestion + "\n");
}

} // namespace
