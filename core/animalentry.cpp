#include "animalentry.h"

#include <QCoreApplication>

const AnimalEntry::Field AnimalEntry::fields[4] = {Field::Name, Field::Group, Field::Notes,
                                                   Field::Alert};

QString AnimalEntry::value(Field field) const
{
    switch (field) {
    case Field::Name:
        return name;
    case Field::Group:
        return group;
    case Field::Notes:
        return notes;
    case Field::Alert:
        return alert;
    }
    return QString();
}

void AnimalEntry::setValue(Field field, const QString &value)
{
    switch (field) {
    case Field::Name:
        name = value;
        break;
    case Field::Group:
        group = value;
        break;
    case Field::Notes:
        notes = value;
        break;
    case Field::Alert:
        alert = value;
        break;
    }
}

QString AnimalEntry::fieldName(Field field)
{
    switch (field) {
    case Field::Name:
        return QStringLiteral("name");
    case Field::Group:
        return QStringLiteral("group");
    case Field::Notes:
        return QStringLiteral("notes");
    case Field::Alert:
        return QStringLiteral("alert");
    }
    return QString();
}

QString AnimalEntry::fieldTitle(Field field)
{
    switch (field) {
    case Field::Name:
        return QCoreApplication::translate("AnimalEntry", "Name");
    case Field::Group:
        return QCoreApplication::translate("AnimalEntry", "Group");
    case Field::Notes:
        return QCoreApplication::translate("AnimalEntry", "Notes");
    case Field::Alert:
        return QCoreApplication::translate("AnimalEntry", "Alert");
    }
    return QString();
}

int AnimalEntry::maxLength(Field field)
{
    // Room for any visual tag, name or instruction; a whole document pasted
    // into a cell by mistake is refused rather than kept.
    switch (field) {
    case Field::Name:
        return 200;
    case Field::Group:
        return 100;
    case Field::Notes:
        return 4000;
    case Field::Alert:
        return 500;
    }
    return 0;
}

QString AnimalEntry::normalized(Field field, const QString &value)
{
    return field == Field::Notes ? value.trimmed() : value.simplified();
}

QString AnimalEntry::check(Field field, const QString &value)
{
    const int limit = maxLength(field);
    if (value.size() > limit) {
        const char *text = nullptr;
        switch (field) {
        case Field::Name:
            text = QT_TRANSLATE_NOOP("AnimalEntry",
                                     "the name has %1 characters; a name may have at most %2");
            break;
        case Field::Group:
            text = QT_TRANSLATE_NOOP("AnimalEntry",
                                     "the group has %1 characters; a group may have at most %2");
            break;
        case Field::Notes:
            text = QT_TRANSLATE_NOOP("AnimalEntry",
                                     "the notes have %1 characters; notes may have at most %2");
            break;
        case Field::Alert:
            text = QT_TRANSLATE_NOOP("AnimalEntry",
                                     "the alert has %1 characters; an alert may have at most %2");
            break;
        }
        return QCoreApplication::translate("AnimalEntry", text).arg(value.size()).arg(limit);
    }
    for (const QChar c : value) {
        const ushort u = c.unicode();
        const bool lineBreak = u == '\n' || u == '\r' || u == '\t';
        if ((u < 0x20 && !(field == Field::Notes && lineBreak)) || u == 0x7F)
            return QCoreApplication::translate("AnimalEntry", "the %1 holds a control character")
                .arg(fieldName(field));
    }
    return QString();
}
