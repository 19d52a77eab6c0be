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

    // The on/off choices. Their keys, defaults and accepted values are in
    // the one table in Settings.cpp, with every other key kept.
    enum class Flag {
        ShowInvisible,  // the field's markers of invisible characters; off
        SpellCheck,     // on
        Completion,     // word completion on the row under the field; on
        KeyMap,         // the physical keys shown on the on-screen keys; off
        TypeIntoOthers, // key clicks type into other programs; off
        Dwell,          // resting the pointer on a button presses it; off
    };
    bool flag(Flag which) const;
    void setFlag(Flag which, bool on);
    // Sets `which` and writes it at once, so that a crash keeps the choice;
    // false when the file could not be written.
    bool keepFlag(Flag which, bool on);

    bool showInvisible() const { return flag(Flag::ShowInvisible); }
    void setShowInvisible(bool on) { setFlag(Flag::ShowInvisible, on); }

    // The physical keyboard's writing mode by its English name in the
    // typing-mode table ("Latin", ..., "Persian from Latin"); none until the
    // user chose one.
    std::optional<QString> writingMode() const;
    void setWritingMode(const QString &name);

    // Switch scanning: off, one switch or two; the pace of the highlight
    // with one switch (kScanPaceMin to kScanPaceMax ms, 1000 by default);
    // the switch keys by their names ("Space", "Return"): with one switch
    // the first chooses, with two the first moves and the second chooses.
    enum class ScanMode { Off, One, Two };
    static constexpr int kScanPaceMin = 500;
    static constexpr int kScanPaceMax = 3000;
    ScanMode scanMode() const;
    void setScanMode(ScanMode mode);
    int scanPace() const;
    void setScanPace(int ms);
    QString scanKey(int which) const; // 0 or 1
    // How long the pointer rests before it presses, in milliseconds.
    static constexpr int kDwellMin = 400;
    static constexpr int kDwellMax = 3000;
    static constexpr int kDwellDefault = 1000;
    int dwellDelay() const;
    void setDwellDelay(int ms);

    // Writes what was set; false when the file could not be written.
    bool sync();

private:
    void setAsideIfDamaged();
    std::optional<int> readInt(const char *key, int min, int max) const;
    std::optional<bool> readBool(const char *key) const;

    std::unique_ptr<QSettings> m_settings;
};
