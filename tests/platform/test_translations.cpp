// Qt's own dialogs speak Japanese once the program has installed Qt's
// catalogue; a folder without it changes nothing and stops nothing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdlib>
#include <vector>

#include "platform/ui/Translations.h"
#include "tests/support/QtJapanese.h"

namespace {

// The button's text without its mnemonic: "はい(&Y)" and "&Yes" read as
// "はい" and "Yes".
QString Shown(const QMessageBox& box, QMessageBox::StandardButton which)
{
    const QAbstractButton* b = box.button(which);
    if (b == nullptr) return {};
    QString t = b->text();
    t.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    t.remove(QLatin1Char('&'));
    return t;
}

// Takes the translators out again: the other tests of the program read
// Qt's English texts.
struct Installed {
    std::vector<QTranslator*> translators;
    ~Installed()
    {
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

} // namespace

TEST(Translations, StandardButtonsReadJapanese)
{
    if (!QtJapaneseAvailable()) {
        if (std::getenv("CI") != nullptr) FAIL() << "qt6-translations-l10n is not installed (scripts/setup.sh)";
        GTEST_SKIP() << "Qt's Japanese catalogue is not installed (package qt6-translations-l10n)";
    }
    Installed japanese{Translations::InstallJapanese()};
    ASSERT_EQ(japanese.translators.size(), 1U);

    QMessageBox box(QMessageBox::Question, QStringLiteral("題"), QStringLiteral("本文"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } kCases[] = {
        {QMessageBox::Yes, "はい"},
        {QMessageBox::No, "いいえ"},
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Cancel, "キャンセル"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Shown(box, c.button), QString::fromUtf8(c.text)) << c.text;
}

TEST(Translations, MissingCatalogueIsHarmless)
{
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const struct {
        QString folder;
    } kCases[] = {{empty.path()}, {empty.path() + QStringLiteral("/no such folder")}};
    for (const auto& c : kCases) {
        Installed none{Translations::InstallJapanese(c.folder)};
        EXPECT_TRUE(none.translators.empty()) << c.folder.toStdString();
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(Shown(box, QMessageBox::Yes), QStringLiteral("Yes"));
        EXPECT_EQ(Shown(box, QMessageBox::No), QStringLiteral("No"));
    }
}
