#pragma once
// Where the running test keeps what it made for a look by eye: the folder
// "<Suite>.<Test>" under the one WELKOR_KEEP_SAMPLES names (made when
// missing), or empty when that is not set. Each test has a folder of its
// own because ctest runs the tests of one suite at once, and they write
// files of the same names.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

inline QString KeptFolder()
{
    const QString keep = qEnvironmentVariable("WELKOR_KEEP_SAMPLES");
    if (keep.isEmpty()) return {};
    QString test = QStringLiteral("outside-a-test");
    if (const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info())
        test = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
    test.replace(QLatin1Char('/'), QLatin1Char('_'));  // parameterised names
    const QString folder = keep + QLatin1Char('/') + test;
    QDir().mkpath(folder);
    return folder;
}

// Saves the picture (so that a picture that cannot be saved fails the test)
// and keeps a copy as "name" when the run keeps samples.
inline void KeepPicture(const QImage& picture, const QString& name)
{
    static QTemporaryDir tmp;
    ASSERT_TRUE(picture.save(tmp.path() + "/" + name));
    const QString keep = KeptFolder();
    if (keep.isEmpty()) return;
    EXPECT_TRUE(picture.save(keep + "/" + name));
}
