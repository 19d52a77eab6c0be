#pragma once

#include <QSettings>

#include <memory>
#include <optional>

// What the user chose and wants kept between runs, over QSettings in the
// standard place (an INI file in the user's configuration folder). Every
// value read is checked: a wrong type, a number out of range or a damaged
// file gives the default, never a surprise.
class Settings
{
public:
    Settings();
    // A settings file of its own (tests).
    explicit Settings(const QString &iniPath);
    ~Settings();

    // The window's size in percent, one of kSizes; none until the user chose.
    static constexpr int kSizes[] = {75, 100, 125, 150, 200};
    std::optional<int> windowSize() const;
    void setWindowSize(int percent);

    // The field's zoom in percent (50 to 300, 100 by default).
    static constexpr int kZoomMin = 50;
    static constexpr int kZoomMax = 300;
    int zoom() const;
    void setZoom(int percent);

    bool showInvisible() const;
    void setShowInvisible(bool on);

    // Spell check and word completion are on until turned off; the key map
    // is hidden until shown.
    bool spellCheck() const;
    void setSpellCheck(bool on);
    bool completion() const;
    void setCompletion(bool on);
    bool keyMap() const;
    void setKeyMap(bool on);

    // The physical keyboard's writing mode by its English name in the
    // typing-mode table ("Latin", ..., "Persian from Latin"); none until the
    // user chose one.
    std::optional<QString> writingMode() const;
    void setWritingMode(const QString &name);

    // An on/off choice under a key of its own such as "spelling/enabled".
    bool flag(const char *key, bool fallback) const;
    void setFlag(const char *key, bool on);

    // Writes what was set; false when the file could not be written.
    bool sync();

private:
    void setAsideIfDamaged();
    std::optional<int> readInt(const char *key, int min, int max) const;
    std::optional<bool> readBool(const char *key) const;

    std::unique_ptr<QSettings> m_settings;
};
