// A plain text field in a window of its own, standing for "another program"
// in the end-to-end tests: whatever reaches it is written to the file given,
// after every change. With a number of milliseconds after the file, it stays
// busy that long after each change, as a program on a loaded machine does.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QThread>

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
