#include "MainWindow.h"

#include "BuildSettings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application name, not the display name: Qt would append a display
    // name to the window caption.
    QApplication::setApplicationName(QStringLiteral("Zarnab"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::version));

    TfrmMain frmMain;
    frmMain.show();
    return app.exec();
}
