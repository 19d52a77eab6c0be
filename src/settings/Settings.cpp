#include "Settings.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr char kOrganization[] = "Zarnab";
constexpr char kApplication[] = "Zarnab";
constexpr char kWindowSize[] = "window/size";
constexpr char kZoom[] = "field/zoom";
constexpr char kShowInvisible[] = "field/showInvisible";
} // namespace

// Names given here rather than taken from the application object, so that
// main() can read the window size before there is one.
Settings::Settings()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QString::fromLatin1(kOrganization),
                                             QString::fromLatin1(kApplication)))
{
}

Settings::Settings(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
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

bool Settings::showInvisible() const
{
    return flag(kShowInvisible, false);
}

void Settings::setShowInvisible(bool on)
{
    setFlag(kShowInvisible, on);
}

bool Settings::flag(const char *key, bool fallback) const
{
    return readBool(key).value_or(fallback);
}

void Settings::setFlag(const char *key, bool on)
{
    m_settings->setValue(QLatin1StringView(key), on);
}

bool Settings::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
