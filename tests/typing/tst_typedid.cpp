#include "typedid.h"
#include "typingsetting.h"

#include <QTemporaryDir>
#include <QTest>

using typedid::Form;
using typedid::Suffix;
Q_DECLARE_METATYPE(typedid::Form)
Q_DECLARE_METATYPE(typedid::Suffix)

class TestTypedId : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void names();
    void setting();
};

namespace
{
const QString fdxb = QStringLiteral("0124031514300503E7000001E240");
// Temperature tag: 5A is the temperature, 012345 the animal's number.
const QString warm = QStringLiteral("022403151430050384"
                                    "5A00012345");
const QString fdxa = QStringLiteral("0324031514300500000123456789");
} // namespace

void TestTypedId::text_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Form>("form");
    QTest::addColumn<Suffix>("suffix");
    QTest::addColumn<QString>("expected");

    QTest::newRow("decimal, enter")
        << fdxb << "999 000000123456" << Form::Decimal << Suffix::Enter << "999 000000123456\n";
    QTest::newRow("digits, tab") << fdxb << "999 000000123456" << Form::Digits << Suffix::Tab
                                 << "999000000123456\t";
    QTest::newRow("hex from a decimal table")
        << fdxb << "999 000000123456" << Form::Hex << Suffix::Nothing << "3e7.00000001e240";
    QTest::newRow("shown hex") << fdxb << "3e7.00000001e240" << Form::Shown << Suffix::Enter
                               << "3e7.00000001e240\n";
    QTest::newRow("shown before the base is known")
        << fdxb << "" << Form::Shown << Suffix::Nothing << "999 000000123456";
    QTest::newRow("temperature tag: the animal's number")
        << warm << "900 386547131205" << Form::Digits << Suffix::Nothing << "900000000074565";
    QTest::newRow("temperature tag in hex")
        << warm << "384.005a00012345" << Form::Hex << Suffix::Nothing << "384.000000012345";
    QTest::newRow("temperature tag as shown")
        << warm << "900 386547131205" << Form::Shown << Suffix::Nothing << "900 386547131205";
    QTest::newRow("FDX-A raw in every form")
        << fdxa << "0123456789" << Form::Hex << Suffix::Tab << "0123456789\t";
}

void TestTypedId::text()
{
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(Form, form);
    QFETCH(Suffix, suffix);
    QFETCH(QString, expected);
    QCOMPARE(typedid::text(record, shown, form, suffix), expected);
}

void TestTypedId::names()
{
    for (Form f : {Form::Decimal, Form::Digits, Form::Hex, Form::Shown}) {
        Form back = Form::Decimal;
        QVERIFY(typedid::formFromName(typedid::formName(f), &back));
        QCOMPARE(back, f);
    }
    for (Suffix s : {Suffix::Enter, Suffix::Tab, Suffix::Nothing}) {
        Suffix back = Suffix::Enter;
        QVERIFY(typedid::suffixFromName(typedid::suffixName(s), &back));
        QCOMPARE(back, s);
    }
    Form form = Form::Hex;
    QVERIFY(!typedid::formFromName(QStringLiteral("octal"), &form));
    QCOMPARE(form, Form::Hex);
}

// Kept across runs; a value the file holds that is not known reads as the default.
void TestTypedId::setting()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pellorin.conf"));
    TypingSetting setting(file);
    QCOMPARE(setting.on(), false);
    QCOMPARE(setting.form(), Form::Decimal);
    QCOMPARE(setting.suffix(), Suffix::Enter);
    QString error;
    QVERIFY(setting.store(true, Form::Hex, Suffix::Tab, &error));
    TypingSetting again(file);
    QCOMPARE(again.on(), true);
    QCOMPARE(again.form(), Form::Hex);
    QCOMPARE(again.suffix(), Suffix::Tab);

    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[typing]\non=true\nform=octal\nsuffix=space\n");
    f.close();
    QCOMPARE(again.form(), Form::Decimal);
    QCOMPARE(again.suffix(), Suffix::Enter);
}

QTEST_GUILESS_MAIN(TestTypedId)
#include "tst_typedid.moc"
