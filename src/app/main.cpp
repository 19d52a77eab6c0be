#include "About.h"
#include "Artwork.h"
#include "MainWindow.h"

#include "BuildSettings.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application name, not the display name: Qt would append a display
    // name to the window caption.
    QApplication::setApplicationName(QStringLiteral("Zarnab"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::version));
    QApplication::setOrganizationName(QStringLiteral("Zarnab"));
    QApplication::setOrganizationDomain(QStringLiteral("zarnab.github.io"));
    // Lets docks and Wayland compositors match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(BuildSettings::appId));
    // Drawings of the opening window are kept for the next start.
    Artwork::setCacheFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zarnab.svg")));

    TfrmMain frmMain;
    TAboutBox AboutBox(&frmMain);
    frmMain.setAboutBox(&AboutBox);
    frmMain.show();
    return app.exec();
}
