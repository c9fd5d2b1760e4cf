#pragma once
// Shared by the report tests: golden files, pinned clock, pdftotext.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTest>

#include "Clock.h"

#include <csignal>
#include <sys/resource.h>

namespace ReportTest {
inline QString dataPath(const QString &name)
{
    return qEnvironmentVariable("PRIVANTO_TEST_DATA") + QLatin1Char('/') + name;
}

// The clock and locale every golden file was made with.
inline void pinEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Clock::setNow([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 30)); });
}

// Rows of the locales a printed date must not follow (column "idioma"): the
// Brazilian one, a user's en_US, and none at all (LANG unset: the C locale).
inline void localeRows()
{
    QTest::addColumn<QLocale>("idioma");
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("sem LANG") << QLocale::c();
}

// The one-line texts of a dump narrower than their text (marked "cut": they
// print cut).
inline QStringList cutItems(const QString &dump)
{
    static const QRegularExpression cut(QStringLiteral("^\\s+\\S* text \\S+ \\S+ cut\\b.*$"),
                                        QRegularExpression::MultilineOption);
    QStringList items;
    for (auto it = cut.globalMatch(dump); it.hasNext();)
        items << it.next().captured(0).trimmed();
    return items;
}

// Compares with the reference file; PRIVANTO_UPDATE_GOLDEN=1 rewrites it.
// A layout with a one-line text narrower than its text never matches.
inline bool matchesGolden(const QString &actual, const QString &file, QString *diff)
{
    if (const QStringList cut = cutItems(actual); !cut.isEmpty()) {
        *diff = file + QStringLiteral(": text narrower than its box:\n  ") + cut.join(QStringLiteral("\n  "));
        return false;
    }
    const QString path = dataPath(file);
    if (qEnvironmentVariableIsSet("PRIVANTO_UPDATE_GOLDEN")) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        out.write(actual.toUtf8());
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *diff = QStringLiteral("missing reference ") + path;
        return false;
    }
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(expected.size(), got.size()); ++i) {
        if (expected.value(i) != got.value(i)) {
            *diff = QStringLiteral("%1 line %2:\n  expected: %3\n  actual:   %4")
                        .arg(file)
                        .arg(i + 1)
                        .arg(expected.value(i), got.value(i));
            return false;
        }
    }
    return true;
}

// While it lives, no file of this process can grow past `bytes`: a write
// beyond fails as on a full disk (EFBIG instead of the signal).
class WriteLimit
{
public:
    explicit WriteLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~WriteLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
    bool m_active = false;
};

// The text of a PDF as pdftotext reads it (layout kept): every page, or the
// one given (from 1).
inline QString pdfText(const QString &path, int page = 0)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return QStringLiteral("<pdftotext missing>");
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    QProcess p;
    p.start(tool, args << path << QStringLiteral("-"));
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace ReportTest

#define COMPARE_GOLDEN(actual, file)                                                                         \
    do {                                                                                                     \
        QString diff_;                                                                                       \
        QVERIFY2(ReportTest::matchesGolden((actual), (file), &diff_), qPrintable(diff_));                    \
    } while (false)
