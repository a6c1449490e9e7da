#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>

#include <cstdio>

// A PostgreSQL server for a history benchmark: the tests' server
// (PELLORIN_TEST_DATABASE_URL) when one is given, else a throw-away cluster
// of tools/pg-cluster.sh, stopped again when this object goes.
class BenchPostgres
{
public:
    BenchPostgres()
    {
        serverUrl = qEnvironmentVariable("PELLORIN_TEST_DATABASE_URL");
        if (!serverUrl.isEmpty())
            return;
        // Not inside a temporary folder of ours: the server's own user must reach it.
        cluster = QDir::tempPath() +
                  QStringLiteral("/pellorin-bench-pg-%1").arg(QCoreApplication::applicationPid());
        QProcess start;
        start.start(QStringLiteral("bash"), {script(), QStringLiteral("start"), cluster});
        start.waitForFinished(60000);
        const QString line = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (start.exitCode() == 0 && eq > 0)
            serverUrl = line.mid(eq + 1).remove(QLatin1Char('\''));
        else
            std::fprintf(stderr, "no PostgreSQL server: %s\n",
                         start.readAllStandardError().constData());
    }
    ~BenchPostgres()
    {
        if (!cluster.isEmpty())
            QProcess::execute(QStringLiteral("bash"), {script(), QStringLiteral("stop"), cluster});
    }
    BenchPostgres(const BenchPostgres &) = delete;
    BenchPostgres &operator=(const BenchPostgres &) = delete;

    // Empty when no server could be had.
    QString url() const { return serverUrl; }

private:
    static QString script() { return QStringLiteral(PELLORIN_SOURCE_DIR "/tools/pg-cluster.sh"); }

    QString serverUrl;
    QString cluster;
};
