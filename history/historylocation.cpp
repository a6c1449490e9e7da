#include "historylocation.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

QString HistoryLocation::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/pellorin");
}

QString HistoryLocation::defaultSqlitePath()
{
    return dataFolder() + QStringLiteral("/history.sqlite");
}

QString HistoryLocation::defaultOutboxPath()
{
    return dataFolder() + QStringLiteral("/history-outbox.sqlite");
}

QString HistoryLocation::displayName() const
{
    if (engine == Engine::SQLite)
        return sqlitePath;
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += user + QLatin1Char('@');
    text += host.startsWith(QLatin1Char('/')) ? QString() : host;
    if (port > 0)
        text += QLatin1Char(':') + QString::number(port);
    text += QLatin1Char('/') + database;
    if (host.startsWith(QLatin1Char('/')))
        text += QStringLiteral("?host=") + host;
    return text;
}

HistoryLocation HistoryLocation::parse(const QString &text)
{
    HistoryLocation loc;
    const QString url = text.trimmed();
    if (url.isEmpty()) {
        loc.sqlitePath = defaultSqlitePath();
        return loc;
    }
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("sqlite")) {
        loc.sqlitePath = parsed.path();
        if (!parsed.isValid() || loc.sqlitePath.isEmpty())
            loc.error =
                QStringLiteral("\"%1\" names no SQLite file (sqlite:///path/file.sqlite)").arg(url);
        return loc;
    }
    if (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres")) {
        loc.error = QStringLiteral("\"%1\" is not a database URL (postgresql://user@host/database "
                                   "or sqlite:///path/file.sqlite)")
                        .arg(url);
        return loc;
    }
    loc.engine = Engine::PostgreSQL;
    loc.outboxPath = defaultOutboxPath();
    if (!parsed.isValid()) {
        loc.error = QStringLiteral("\"%1\" is not a valid URL: %2").arg(url, parsed.errorString());
        return loc;
    }
    loc.user = parsed.userName(QUrl::FullyDecoded);
    loc.password = parsed.password(QUrl::FullyDecoded);
    loc.host = parsed.host(QUrl::FullyDecoded);
    loc.port = parsed.port(-1);
    loc.database = parsed.path(QUrl::FullyDecoded).mid(1);
    const QUrlQuery query(parsed);
    for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
        if (item.first == QLatin1String("host")) {
            loc.host = item.second;
        } else if (item.first == QLatin1String("port")) {
            bool ok = false;
            loc.port = item.second.toInt(&ok);
            if (!ok || loc.port <= 0 || loc.port > 65535) {
                loc.error = QStringLiteral("\"%1\": the port \"%2\" is not a port number")
                                .arg(url, item.second);
                return loc;
            }
        } else if (item.first == QLatin1String("user")) {
            loc.user = item.second;
        } else if (item.first == QLatin1String("password")) {
            loc.password = item.second;
        } else if (item.first == QLatin1String("dbname")) {
            loc.database = item.second;
        } else {
            // libpq's connection keywords are plain words; anything else
            // could smuggle a second keyword into the connection string.
            for (const QChar c : item.first + item.second) {
                if (c.isSpace() || c == QLatin1Char(';') || c == QLatin1Char('\'') ||
                    c == QLatin1Char('\\')) {
                    loc.error = QStringLiteral("\"%1\": the option \"%2\" holds a character "
                                               "that is not allowed there")
                                    .arg(url, item.first);
                    return loc;
                }
            }
            loc.options << item.first + QLatin1Char('=') + item.second;
        }
    }
    if (loc.database.isEmpty() || loc.database.contains(QLatin1Char('/')))
        loc.error =
            QStringLiteral("\"%1\" names no database (postgresql://user@host/database)").arg(url);
    return loc;
}

HistoryLocation HistoryLocation::configured(const QSettings &settings)
{
    const QString fromEnvironment = qEnvironmentVariable(EnvironmentVariable);
    if (!fromEnvironment.trimmed().isEmpty())
        return parse(fromEnvironment);
    return parse(settings.value(QLatin1String(SettingsKey)).toString());
}
