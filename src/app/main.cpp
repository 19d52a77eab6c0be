#include "About.h"
#include "Artwork.h"
#include "MainWindow.h"

#include "BuildSettings.h"
#include "EndSignals.h"
#include "KeyboardPanel.h"
#include "OtherTyping.h"
#include "Settings.h"
#include "TextTools.h"
#include "UiLanguage.h"
#include "WindowSize.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

int main(int argc, char *argv[])
{
    // The text tools need no display, so no QApplication is made for them.
    if (TextTools::wanted(argc, argv))
        return TextTools::run(argc, argv);

    // Qt takes its own options out of argv; a second application object
    // needs them again.
    const std::vector<QByteArray> arguments(argv, argv + argc);

    // The program's words in the user's language, or in the one --lang names.
    QStringList commandLine;
    for (const QByteArray &a : arguments)
        commandLine.append(QString::fromLocal8Bit(a));
    const UiLanguage::Choice language = UiLanguage::choose(commandLine, QLocale::system().uiLanguages());
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "zarnab: %s\n", qPrintable(language.error));
        return 2;
    }

    // The size the user chose is Qt's scale factor, read when the application
    // object is made.
    Settings settings;
    const std::optional<int> chosen = settings.windowSize();
    int size = chosen.value_or(100);
    WindowSize::ScaleFactor scale(size);
    auto app = std::make_unique<QApplication>(argc, argv);
    scale.restore();
    if (!chosen) {
        // Until the user chooses, a screen too small for 100 % gets the
        // largest size that fits it.
        const int fitting = WindowSize::largestFitting(QGuiApplication::primaryScreen()->availableGeometry().size());
        if (fitting < 100) {
            app.reset();
            static int againCount = int(arguments.size());
            static std::vector<QByteArray> againStore = arguments;
            static std::vector<char *> again;
            for (QByteArray &a : againStore)
                again.push_back(a.data());
            again.push_back(nullptr);
            size = fitting;
            WindowSize::ScaleFactor smaller(fitting);
            app = std::make_unique<QApplication>(againCount, again.data());
            smaller.restore();
        }
    }
    UiLanguage::install(app.get(), language.language);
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

    // A kill, Ctrl+C or a logout ends the program as a close does, text kept.
    EndSignals::install();
    TfrmMain frmMain;
    TAboutBox AboutBox(&frmMain);
    frmMain.setAboutBox(&AboutBox);
    frmMain.keepChoices(&settings, size);
    // Typing into other programs: remembered, or asked for on the command line.
    auto *others = new OtherTyping(&frmMain, frmMain.compositionArea(), frmMain.findChild<KeyboardPanel *>(),
                                   &settings, OtherTyping::platformSender());
    if (QCoreApplication::arguments().contains(QStringLiteral("--type-into-others")) && !others->setOn(true, false)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "Cannot type into other windows: %1")
                                    .arg(others->unavailableReason())));
    }
    frmMain.show();
    return app->exec();
}
