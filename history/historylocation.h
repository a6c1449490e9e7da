#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// Where the scan history lives: one SQLite file on this PC (the default), or
// a PostgreSQL database that several stations share, given as a URL:
//   postgresql://user[:password]@host[:port]/database[?name=value&...]
// "postgres://" works too; a host that is a folder (a Unix socket) may be
// given as ?host=/run/postgresql. Other query values (connect_timeout,
// sslmode, ...) go to the server connection as they are.
//   sqlite:///path/to/history.sqlite   a SQLite file elsewhere
struct HistoryLocation {
    enum class Engine { SQLite, PostgreSQL };

    // The settings entry that holds the URL (in QSettings "pellorin"/"pellorin",
    // i.e. ~/.config/pellorin/pellorin.conf), and the environment variable
    // that overrides it.
    static constexpr const char *SettingsKey = "history/database";
    static constexpr const char *EnvironmentVariable = "PELLORIN_DATABASE_URL";

    Engine engine = Engine::SQLite;
    QString sqlitePath;
    QString host; // a name, an address or a socket folder; empty: libpq's default
    int port = -1;
    QString user;
    QString password;
    QString database;
    QStringList options; // "name=value" for the server connection
    // PostgreSQL only: the local SQLite file where scans wait while the
    // server cannot be reached.
    QString outboxPath;

    bool isValid() const { return error.isEmpty(); }
    QString error; // what is wrong with the URL

    // The URL without its password, for messages.
    QString displayName() const;

    // Parses a URL; an empty one means the default SQLite file.
    static HistoryLocation parse(const QString &url);
    // PELLORIN_DATABASE_URL when set, else the settings entry, else the
    // default file.
    static HistoryLocation configured(const QSettings &settings);
    // The user's data folder of the program (~/.local/share/pellorin), the
    // same for the window and the command-line tool.
    static QString dataFolder();
    static QString defaultSqlitePath();
    static QString defaultOutboxPath();
};
