#include "Artwork.h"
#include "MainWindow.h"

#include "BuildSettings.h"
#include "CommandLine.h"
#include "EndSignals.h"
#include "LiveScale.h"
#include "NoFocusPlatform.h"
#include "Settings.h"
#include "StandardStreams.h"
#include "TextTools.h"
#include "UiLanguage.h"
#include "WindowSize.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include "UserFolders.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// --help, --version, a text tool or a mistake: answered on a QCoreApplication,
// with no display.
int answerWithoutWindow(int argc, char **argv, const QString &language)
{
    QCoreApplication app(argc, argv);
    UiLanguage::install(&app, language);
    QCoreApplication::setApplicationName(QStringLiteral("Zarnab"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::version));
    QCoreApplication::setOrganizationName(QStringLiteral("Zarnab"));
    // Read again, now in the user's language.
    const CommandLine line(argc, argv);
    switch (line.ask()) {
    case CommandLine::Ask::Help:
        return StandardStreams::answer(line.helpText());
    case CommandLine::Ask::Version:
        return StandardStreams::answer(QStringLiteral("zarnab %1\n").arg(QCoreApplication::applicationVersion()));
    case CommandLine::Ask::Tool:
        return TextTools::run(line);
    case CommandLine::Ask::Mistake:
    case CommandLine::Ask::Window:
        break;
    }
    StandardStreams::sayError(line.mistake());
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // As given, before Qt takes its own options out of argv.
    const std::vector<QByteArray> arguments(argv, argv + argc);
    StandardStreams::guard();

    // The program's words in the user's language, or in the one --lang names.
    QStringList commandLine;
    for (const QByteArray &a : arguments)
        commandLine.append(QString::fromLocal8Bit(a));
    const UiLanguage::Choice language = UiLanguage::choose(commandLine, QLocale::system().uiLanguages());
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "zarnab: %s\n", qPrintable(language.error));
        return 2;
    }
    // Read before any window: only the window itself needs a display.
    const CommandLine line(argc, argv);
    if (line.ask() != CommandLine::Ask::Window)
        return answerWithoutWindow(argc, argv, language.language);

    // The size the user chose is Qt's scale factor, read when the application
    // object is made.
    auto settings = std::make_unique<Settings>();
    const std::optional<int> chosen = settings->windowSize();
    int size = chosen.value_or(100);
    WindowSize::ScaleFactor scale(size);
    NoFocusPlatform::choose(line.typeIntoOthers() || settings->flag(Settings::Flag::TypeIntoOthers));
    auto app = std::make_unique<QApplication>(argc, argv);
    scale.restore();
    {
        // Until the user chooses, a screen too small for 100 % gets the
        // largest size that fits it; so does a kept size the screen has
        // no room for any more. The screen is measured at 100 %.
        const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size() * size / 100;
        const int fitting = WindowSize::largestFitting(available);
        if (chosen ? !WindowSize::fits(size, available) && fitting != size : fitting < 100) {
            // No window yet: Qt's scale changes freely.
            size = fitting;
            LiveScale::setScale(fitting);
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
    Artwork::setCacheFolder(UserFolders::cache());
    // Drawn while the window is being made, when nothing kept serves.
    TfrmMain::drawAhead(QGuiApplication::primaryScreen()->devicePixelRatio());
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/zarnab.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // A kill, Ctrl+C or a logout ends the program as a close does, text kept.
    EndSignals::install();
    // Typing into others, scanning and click by resting may be asked for
    // this run only, on top of what is kept.
    RunChoices run;
    run.typeIntoOthers = line.typeIntoOthers();
    run.scan = line.scan();
    run.dwell = line.dwell();
    run.dwellDelay = line.dwellDelay();
    TfrmMain frmMain(std::move(settings), size, run);
    frmMain.show();
    return app->exec();
}
