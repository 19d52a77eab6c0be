#include "Settings.h"

#include "SettingsFormat.h"
#include "TypingMode.h"
#include "UserFile.h"
#include "WriteNotes.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace {
constexpr char kOrganization[] = "Zarnab";
constexpr char kApplication[] = "Zarnab";

// Every key kept, and what it accepts; anything else read back counts as
// unset and gives the default.
constexpr char kWindowSize[] = "window/size";  // one of Settings::kSizes; unset until chosen
constexpr char kZoom[] = "field/zoom";         // kZoomMin to kZoomMax; 100
constexpr char kWritingMode[] = "typing/mode"; // a name in the typing-mode table; unset until chosen
constexpr char kScanMode[] = "scan/mode";    // off, one or two; off
constexpr char kScanPace[] = "scan/paceMs";  // kScanPaceMin to kScanPaceMax; 1000
constexpr const char *kScanKeys[] = {"scan/key1", "scan/key2"}; // key names; Space, Return
constexpr const char *kScanModeNames[] = {"off", "one", "two"};
constexpr char kDwellDelay[] = "access/dwellDelay"; // kDwellMin to kDwellMax; kDwellDefault
constexpr struct FlagRow {
    Settings::Flag flag;
    const char *key;  // true or false (1 or 0)
    bool fallback;
} kFlags[] = {
    {Settings::Flag::ShowInvisible, "field/showInvisible", false},
    {Settings::Flag::SpellCheck, "spelling/enabled", true},
    {Settings::Flag::Completion, "completion/enabled", true},
    {Settings::Flag::KeyMap, "keyboard/keyMap", false},
    {Settings::Flag::TypeIntoOthers, "otherTyping/enabled", false},
    {Settings::Flag::Dwell, "access/dwell", false},
};

const FlagRow &rowOf(Settings::Flag flag)
{
    for (const FlagRow &row : kFlags)
        if (row.flag == flag)
            return row;
    Q_UNREACHABLE();
}

// QSettings opens its file itself, and would wait on a named pipe for ever
// or read a device: anything there but a regular file is set aside first.
const QString &readable(const QString &path)
{
    const UserFile::Read check = UserFile::check(path);
    if (check.status == UserFile::Read::Failed)
        UserFile::setAside(path, check.error);
    return path;
}

// Where QSettings keeps the user's file, for the default constructor.
QString userPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
        + QLatin1StringView(kOrganization) + u'/' + QLatin1StringView(kApplication) + QStringLiteral(".ini");
}
} // namespace

// Names given here rather than taken from the application object, so that
// main() can read the window size before there is one.
Settings::Settings()
    : m_settings((readable(userPath()),
                  std::make_unique<QSettings>(SettingsFormat::format(), QSettings::UserScope,
                                              QString::fromLatin1(kOrganization), QString::fromLatin1(kApplication))))
{
    setAsideIfDamaged();
}

Settings::Settings(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(readable(iniPath), SettingsFormat::format()))
{
    setAsideIfDamaged();
}

void Settings::setAsideIfDamaged()
{
    // QSettings uses what it could read of a file it could not parse whole,
    // and writes that over it at the next change: a copy of the user's file
    // is kept aside first.
    // Once a run: the file is read again by each Settings made before the
    // first write mends it.
    static QSet<QString> copied;
    if (SettingsFormat::damaged(m_settings->fileName()) && !copied.contains(m_settings->fileName())) {
        copied.insert(m_settings->fileName());
        UserFile::keepCopy(m_settings->fileName(), QCoreApplication::translate("Settings", "not a settings file"));
    }
}

Settings::~Settings() = default;

std::optional<int> Settings::readInt(const char *key, int min, int max) const
{
    const QVariant v = m_settings->value(QLatin1StringView(key));
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    // Through the text, so that 1.5 or 1e9 is refused rather than cut.
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok || n < min || n > max)
        return std::nullopt;
    return n;
}

std::optional<bool> Settings::readBool(const char *key) const
{
    const QString s = m_settings->value(QLatin1StringView(key)).toString().trimmed().toLower();
    if (s == u"true" || s == u"1")
        return true;
    if (s == u"false" || s == u"0")
        return false;
    return std::nullopt;
}

std::optional<int> Settings::windowSize() const
{
    const std::optional<int> n = readInt(kWindowSize, kSizes[0], std::end(kSizes)[-1]);
    if (!n || std::find(std::begin(kSizes), std::end(kSizes), *n) == std::end(kSizes))
        return std::nullopt;
    return n;
}

void Settings::setWindowSize(int percent)
{
    if (std::find(std::begin(kSizes), std::end(kSizes), percent) != std::end(kSizes))
        m_settings->setValue(QLatin1StringView(kWindowSize), percent);
}

int Settings::zoom() const
{
    return readInt(kZoom, kZoomMin, kZoomMax).value_or(100);
}

void Settings::setZoom(int percent)
{
    m_settings->setValue(QLatin1StringView(kZoom), std::clamp(percent, kZoomMin, kZoomMax));
}

int Settings::dwellDelay() const
{
    return readInt(kDwellDelay, kDwellMin, kDwellMax).value_or(kDwellDefault);
}

void Settings::setDwellDelay(int ms)
{
    m_settings->setValue(QLatin1StringView(kDwellDelay), std::clamp(ms, kDwellMin, kDwellMax));
}

std::optional<QString> Settings::writingMode() const
{
    const QVariant v = m_settings->value(QLatin1StringView(kWritingMode));
    // A list or a number read as text would slip through toString().
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString name = v.toString().trimmed();
    // The typing-mode table is the one list of names, so that no mode can be
    // left out here.
    for (const TypingModeRow &row : TypingModes::rows())
        if (name.compare(QLatin1StringView(row.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.name);
    return std::nullopt;
}

void Settings::setWritingMode(const QString &name)
{
    for (const TypingModeRow &row : TypingModes::rows())
        if (name == QLatin1StringView(row.name))
            m_settings->setValue(QLatin1StringView(kWritingMode), name);
}

bool Settings::flag(Flag which) const
{
    const FlagRow &row = rowOf(which);
    return readBool(row.key).value_or(row.fallback);
}

void Settings::setFlag(Flag which, bool on)
{
    m_settings->setValue(QLatin1StringView(rowOf(which).key), on);
}

Settings::ScanMode Settings::scanMode() const
{
    const QString s = m_settings->value(QLatin1StringView(kScanMode)).toString().trimmed().toLower();
    for (int i = 0; i < 3; ++i)
        if (s == QLatin1StringView(kScanModeNames[i]))
            return ScanMode(i);
    return ScanMode::Off;
}

void Settings::setScanMode(ScanMode mode)
{
    m_settings->setValue(QLatin1StringView(kScanMode), QLatin1StringView(kScanModeNames[int(mode)]));
}

int Settings::scanPace() const
{
    return readInt(kScanPace, kScanPaceMin, kScanPaceMax).value_or(1000);
}

void Settings::setScanPace(int ms)
{
    m_settings->setValue(QLatin1StringView(kScanPace), std::clamp(ms, kScanPaceMin, kScanPaceMax));
}

QString Settings::scanKey(int which) const
{
    const QVariant v = m_settings->value(QLatin1StringView(kScanKeys[which]));
    const QString name = v.typeId() == QMetaType::QString ? v.toString().trimmed() : QString();
    return name.isEmpty() ? QString::fromLatin1(which == 0 ? "Space" : "Return") : name;
}

bool Settings::keepFlag(Flag which, bool on)
{
    // Already kept as it is: no write.
    if (readBool(rowOf(which).key) == on)
        return true;
    setFlag(which, on);
    return sync();
}

bool Settings::sync()
{
    m_settings->sync();
    // A damaged file read at the start stays a FormatError; only a write
    // that failed is a failure here.
    if (m_settings->status() == QSettings::AccessError) {
        // The format notes why when it got as far as writing.
        WriteNotes::instance().failed(m_settings->fileName(),
                                      QCoreApplication::translate("Settings", "the file or its folder cannot be written"));
        return false;
    }
    WriteNotes::instance().succeeded(m_settings->fileName());
    return true;
}
