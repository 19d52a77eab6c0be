// A plain text field in a window of its own, standing for "another program"
// in the end-to-end tests: whatever reaches it is written to the file given,
// after every change. With a number of milliseconds after the file, it stays
// busy that long after each change, as a program on a loaded machine does.
// With ZARNAB_SINK_ARRIVALS set to a file, each text that arrives is noted
// there as "im" (an input method's commit) or "key" (a key press), a line each.
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QThread>

namespace {

class ArrivalNotes : public QObject
{
public:
    explicit ArrivalNotes(const QString &path)
        : m_file(path)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty())
            m_file.write("im\n");
        else if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->text().isEmpty())
            m_file.write("key\n");
        return false;
    }

private:
    QFile m_file;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int busyMs = argc == 3 ? QByteArray(argv[2]).toInt() : 0;
    QPlainTextEdit edit;
    edit.setWindowTitle(QStringLiteral("Zarnab test sink"));
    edit.resize(500, 150);
    edit.move(20, 840);
    if (const QString arrivals = qEnvironmentVariable("ZARNAB_SINK_ARRIVALS"); !arrivals.isEmpty())
        edit.installEventFilter(new ArrivalNotes(arrivals));
    QObject::connect(&edit, &QPlainTextEdit::textChanged, [&] {
        QSaveFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(edit.toPlainText().toUtf8());
            f.commit();
        }
        if (busyMs > 0)
            QThread::msleep(busyMs);
    });
    edit.show();
    return app.exec();
}
