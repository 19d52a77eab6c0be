// The floor for start-up and memory: a bare Qt window of Zarnab's size with
// one text field and a hundred flat buttons showing Arabic letters, so it
// loads the same kinds of fonts. No program with this window starts faster.
#include "FlatButton.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(846, 581);

    auto *field = new QPlainTextEdit(&window);
    field->setGeometry(0, 0, 846, 202);

    const QString letters = QStringLiteral(
        "\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u062D\u062E\u062F\u0630\u0631\u0632\u0698\u0633"
        "\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u06A9\u06AF\u0644\u0645\u0646\u0648");
    for (int i = 0; i < 100; ++i) {
        auto *button = new FlatButton(&window);
        button->setGeometry(110 + (i % 14) * 52, 210 + (i / 14) * 38, 50, 36);
        const QString face = letters.at(i % letters.size());
        button->setFacePainter([face](QPainter &p, const QRect &r) {
            p.fillRect(r, QColor(0xF0, 0xF0, 0xF0));
            p.drawText(r, Qt::AlignCenter, face);
        });
    }
    window.show();
    return app.exec();
}
