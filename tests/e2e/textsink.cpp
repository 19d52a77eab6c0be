// A plain text field in a window of its own, standing for "another program"
// in the end-to-end tests: whatever reaches it is written to the file given,
// after every change.
#include <QApplication>
#include <QPlainTextEdit>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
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
    });
    edit.show();
    return app.exec();
}
