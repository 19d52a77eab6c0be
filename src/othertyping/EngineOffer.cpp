/*
 * Tells the user how to activate the input method when a probe over EngineChannel finds it
 * unreachable, and on GNOME can edit the input sources itself. Control runs through signals: a yes
 * in the box starts a gsettings get, whose output is extended by withEngine and written back by a
 * gsettings set. The offer is a heap object parented to the window, and deletes itself once the
 * box is declined, the read fails or the set has finished.
 */
#include "EngineOffer.h"

#include "EngineChannel.h"
#include "NoFocusPlatform.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr auto kEngine = "zarnab-fa";

bool onGnome()
{
    // The variable is a colon-separated list, so ubuntu:GNOME becomes ubuntu and gnome and
    // matches; without gsettings on the path a yes could not be carried out.
    const QByteArrayList desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    return desktops.contains("gnome") && !QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty();
}

QStringList gsettingsArguments(const char *verb)
{
    return {QString::fromLatin1(verb), QStringLiteral("org.gnome.desktop.input-sources"), QStringLiteral("sources")};
}

} // namespace

EngineOffer::EngineOffer(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

QString EngineOffer::withEngine(const QString &sources, const QString &engine)
{
    QString text = sources.trimmed();
    if (text.startsWith(u'@'))
        text = text.mid(text.indexOf(u' ') + 1).trimmed();   // "@a(ss) []"
    // Text that is not a list of single-quoted pairs yields an empty result, which addToGnome
    // takes as a reason to write nothing.
    static const QRegularExpression list(QStringLiteral(R"(^\[(\s*\('[^']*',\s*'[^']*'\)\s*,?)*\s*\]$)"));
    if (!list.match(text).hasMatch())
        return {};
    const QString entry = QStringLiteral("('ibus', '%1')").arg(engine);
    if (text.contains(entry))
        return text;
    // The brackets come off so the entry can go last: [('xkb', 'us')] becomes [('xkb', 'us'),
    // ('ibus', 'zarnab-fa')], while [] gets the entry with no comma before it.
    const QString inside = text.mid(1, text.size() - 2).trimmed();
    return u'[' + (inside.isEmpty() ? entry : inside + QStringLiteral(", ") + entry) + u']';
}

void EngineOffer::offerIfMissing(QWidget *window)
{
    // Elsewhere the display server's own way types into every program.
    if (!NoFocusPlatform::onFocusTakingDesktop(NoFocusPlatform::current())
        || EngineChannel::request(EngineChannel::Op::Probe, {}, 300) != EngineChannel::Reply::Unreachable)
        return;
    (new EngineOffer(window))->ask();
}

void EngineOffer::ask()
{
    const QString how = tr("Zarnab types into every program, GNOME's and KDE's on Wayland too, through its "
                           "input method \"Persian (Zarnab)\" or \"Arabic (Zarnab)\", which is not active now. "
                           "Add it to your input sources (GNOME: Settings, Keyboard; KDE and others: IBus "
                           "Preferences, Input Method), then choose it in the program you type into.");
    auto *box = new QMessageBox(QMessageBox::Information, QCoreApplication::translate("OtherTyping", "Type into others"), how, QMessageBox::NoButton, m_window);
    box->setObjectName(QStringLiteral("engineOffer"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (onGnome()) {
        box->setText(how + QStringLiteral("\n\n") + tr("Add \"Persian (Zarnab)\" to GNOME's input sources now?"));
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    // On a yes the offer must outlive the box, as it owns the processes started next.
    connect(box, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes)
            addToGnome();
        else
            deleteLater();
    });
    box->open();
}

void EngineOffer::addToGnome()
{
    auto *get = new QProcess(this);
    connect(get, &QProcess::finished, this, [this, get](int code, QProcess::ExitStatus status) {
        const QString sources = withEngine(QString::fromUtf8(get->readAllStandardOutput()), QLatin1StringView(kEngine));
        get->deleteLater();
        if (status != QProcess::NormalExit || code != 0 || sources.isEmpty()) {
            QToolTip::showText(m_window->mapToGlobal(QPoint(m_window->width() / 2, 40)),
                               tr("GNOME's input sources could not be read: nothing was changed."), m_window);
            deleteLater();
            return;
        }
        auto *set = new QProcess(this);
        connect(set, &QProcess::finished, this, &QObject::deleteLater);
        // The list goes as one argument with no shell between, so its quotes and spaces arrive
        // intact.
        set->start(QStringLiteral("gsettings"), gsettingsArguments("set") << sources);
    });
    get->start(QStringLiteral("gsettings"), gsettingsArguments("get"));
}
