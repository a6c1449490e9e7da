// The translators' files: what a catalog holds must fit the sources it
// translates, and a language declared complete must stay complete.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{

const QString sourceDir = QStringLiteral(PELLORIN_TRANSLATIONS_SOURCE_DIR);
const QString buildDir = QStringLiteral(PELLORIN_TRANSLATIONS_BUILD_DIR);

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;             // "", "unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or one per plural form
    int line = 0;             // in the .ts file

    QString key() const { return context + QChar(0) + source + QChar(0) + comment; }
    QString where(const QString &file) const
    {
        return QStringLiteral("%1:%2 [%3] \"%4\"").arg(file).arg(line).arg(context, source);
    }
};

bool readTs(const QString &path, QList<Message> *messages, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                m = Message();
                m.context = context;
                m.numerus =
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                m.line = int(xml.lineNumber());
            } else if (name == QLatin1String("source"))
                m.source = xml.readElementText();
            else if (name == QLatin1String("comment"))
                m.comment = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!m.numerus)
                    m.translations << xml.readElementText();
            } else if (name == QLatin1String("numerusform"))
                m.translations << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages->append(m);
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// %1..%99, and %n / %Ln unless the text is a plural form (where "one scan"
// may rightly say no number).
QStringList placeholders(const QString &text, bool withCount)
{
    static const QRegularExpression re(QStringLiteral("%(L?n|\\d{1,2})"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString p = it.next().captured(0);
        if (withCount || !p.endsWith(QLatin1Char('n')))
            found << p;
    }
    found.removeDuplicates();
    found.sort();
    return found;
}

QStringList completeLanguages()
{
    QFile file(sourceDir + QStringLiteral("/complete.txt"));
    QStringList languages;
    if (!file.open(QIODevice::ReadOnly))
        return languages;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            languages << line;
    }
    return languages;
}

// What the sources hold now, as lupdate found it for the test catalog.
QList<Message> sourceStrings()
{
    QList<Message> messages;
    QString error;
    if (!readTs(buildDir + QStringLiteral("/pseudo/pellorin_pseudo.ts"), &messages, &error))
        qWarning("%s", qPrintable(error));
    return messages;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void catalog_data();
    void catalog();
    void englishPluralForms();
    void everyTrCallHasAContext();
};

void TestTranslationFiles::catalog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("complete");
    const QStringList complete = completeLanguages();
    for (const char *language : {"de", "fr", "es", "nl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language)
                                << complete.contains(QLatin1String(language));
    for (const QString &language : complete)
        QVERIFY2(QFile::exists(sourceDir + QStringLiteral("/pellorin_%1.ts").arg(language)),
                 qPrintable(
                     QStringLiteral("complete.txt names %1, which has no .ts file").arg(language)));
}

// Every language: a translation given keeps the placeholders of its source.
// A complete one: nothing unfinished, no plural form empty, nothing missing
// from the sources, nothing the sources dropped.
void TestTranslationFiles::catalog()
{
    QFETCH(QString, language);
    QFETCH(bool, complete);
    const QString file = QStringLiteral("pellorin_%1.ts").arg(language);
    QList<Message> messages;
    QString error;
    QVERIFY2(readTs(sourceDir + QLatin1Char('/') + file, &messages, &error), qPrintable(error));

    QStringList problems;
    QSet<QString> held;
    for (const Message &m : messages) {
        held.insert(m.key());
        const bool gone =
            m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete");
        if (gone) {
            if (complete)
                problems << m.where(file) + QStringLiteral(": no longer in the sources");
            continue;
        }
        const QStringList wanted = placeholders(m.source, !m.numerus);
        for (const QString &t : m.translations)
            if (!t.isEmpty() && placeholders(t, !m.numerus) != wanted)
                problems << m.where(file) +
                                QStringLiteral(": \"%1\" has placeholders %2, the source %3")
                                    .arg(t, placeholders(t, !m.numerus).join(QLatin1Char(',')),
                                         wanted.join(QLatin1Char(',')));
        if (!complete)
            continue;
        if (m.type == QLatin1String("unfinished"))
            problems << m.where(file) + QStringLiteral(": unfinished");
        else if (m.translations.contains(QString()))
            problems << m.where(file) + QStringLiteral(": a plural form is empty");
    }
    if (complete) {
        const QList<Message> sources = sourceStrings();
        QVERIFY(!sources.isEmpty());
        for (const Message &m : sources)
            if (!held.contains(m.key()))
                problems << QStringLiteral("[%1] \"%2\": in the sources, not in %3 (run the "
                                           "update_translations target)")
                                .arg(m.context, m.source, file);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The sources say "%n scan(s)"; English needs its catalog to say "1 scan".
void TestTranslationFiles::englishPluralForms()
{
    QList<Message> english;
    QString error;
    QVERIFY2(readTs(sourceDir + QStringLiteral("/pellorin_en.ts"), &english, &error),
             qPrintable(error));
    QMap<QString, Message> byKey;
    for (const Message &m : english)
        byKey.insert(m.key(), m);
    QStringList problems;
    for (const Message &m : sourceStrings()) {
        if (!m.numerus)
            continue;
        const auto it = byKey.constFind(m.key());
        if (it == byKey.constEnd() || it->type == QLatin1String("unfinished") ||
            it->translations.size() != 2 || it->translations.contains(QString()))
            problems << QStringLiteral("[%1] \"%2\": needs its two English forms in "
                                       "translations/pellorin_en.ts (run the "
                                       "update_translations target, then fill them in)")
                            .arg(m.context, m.source);
        else if (placeholders(it->translations.at(1), true) != placeholders(m.source, true))
            problems << QStringLiteral("[%1] \"%2\": the English plural \"%3\" differs in its "
                                       "placeholders")
                            .arg(m.context, m.source, it->translations.at(1));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// A tr() that lupdate cannot place in a class never reaches a translator.
void TestTranslationFiles::everyTrCallHasAContext()
{
    QFile log(buildDir + QStringLiteral("/lupdate.log"));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    QStringList problems;
    // lupdate files a tr() in a class without Q_OBJECT under the class's
    // name; a file's own tr() helper must look it up under the same one.
    static const QRegularExpression lacks(QStringLiteral("^(.*):\\d+: Class '([\\w:]+)' lacks"));
    static const QRegularExpression helper(QStringLiteral("translate\\(\"([\\w:]+)\",\\s*text"));
    for (const QByteArray &raw : log.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.contains(QLatin1String("cannot be called without context")))
            problems << line;
        const QRegularExpressionMatch m = lacks.match(line);
        if (!m.hasMatch())
            continue;
        QFile source(m.captured(1));
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        QStringList contexts;
        for (auto it = helper.globalMatch(text); it.hasNext();)
            contexts << it.next().captured(1);
        if (!contexts.isEmpty() && !contexts.contains(m.captured(2)))
            problems << line + QStringLiteral(": its strings are filed under %1, but the file's "
                                              "tr() looks them up under %2")
                                   .arg(m.captured(2), contexts.join(QLatin1Char(',')));
    }
    QVERIFY2(
        problems.isEmpty(),
        qPrintable(problems.join(QLatin1Char('\n')) +
                   QStringLiteral("\nlupdate cannot tell these strings' class: call "
                                  "Class::tr() (Q_DECLARE_TR_FUNCTIONS in a class "
                                  "without Q_OBJECT) or QCoreApplication::translate(\"Class\", "
                                  "...)")));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
