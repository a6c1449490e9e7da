// The program the typing tests type into: one focused line edit. Enter and
// Tab are kept as "\n" and "\t" (Tab does not move the focus), and after
// every change the whole of what was received goes to stdout as one line,
// with backslash, Enter and Tab escaped. "ready" once the line edit has
// the keyboard focus.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace
{

class Target : public QLineEdit
{
public:
    Target()
    {
        connect(this, &QLineEdit::textChanged, this, [this] { report(); });
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter) {
                committed += text() + (key == Qt::Key_Tab ? QLatin1Char('\t') : QLatin1Char('\n'));
                blockSignals(true);
                clear();
                blockSignals(false);
                report();
                return true;
            }
        }
        return QLineEdit::event(e);
    }
    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        if (!readySaid && window()->isActiveWindow()) {
            readySaid = true;
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }

private:
    void report()
    {
        QString all = committed + text();
        all.replace(QLatin1String("\\"), QLatin1String("\\\\"))
            .replace(QLatin1String("\n"), QLatin1String("\\n"))
            .replace(QLatin1String("\t"), QLatin1String("\\t"));
        std::printf("text %s\n", all.toUtf8().constData());
        std::fflush(stdout);
    }

    QString committed;
    bool readySaid = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Target edit;
    edit.setWindowTitle(QStringLiteral("typing target"));
    edit.resize(400, 40);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    return app.exec();
}
