#pragma once

#include <QObject>

// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, a closed terminal or a logout)
// end the program cleanly: the handler only writes to a pipe, and on the
// application's thread ending() lets each part save what it holds; then the
// program ends as the signal would have ended it. Installed once per process.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    static EndSignals &instance();

    // Installs the handlers, once; later calls do nothing. False when the
    // pipe could not be made.
    static bool install();

Q_SIGNALS:
    // On the application's thread, before the program ends.
    void ending(int signal);

private:
    EndSignals() = default;
    void arrived();
};
