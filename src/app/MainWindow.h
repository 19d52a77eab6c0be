#pragma once

#include "Features.h"

#include <QWidget>

#include <memory>

class CompositionArea;
class DictionaryService;
class Menus;
class NoticeBar;
class QObject;
class QFrame;
class Settings;
class TAboutBox;

// The main window ("frmMain"): the composition region on top, the bottom bar,
// the translation column on the left and the keyboard region beside it, all
// inside one outer panel of fixed width.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    // The user's choices come from `settings`, or from the standard place
    // when none is given; `currentSize` is the size in percent Qt was started
    // with.
    // `run` is what the command line asks of this run only.
    TfrmMain();
    TfrmMain(std::unique_ptr<Settings> settings, int currentSize, const RunChoices &run = {});
    ~TfrmMain() override;

    // Starts drawing what the window opens with on a worker, at `dpr`, when
    // nothing kept will serve: called before the window is made, it is ready
    // by the first paint (Artwork::drawAhead).
    static void drawAhead(qreal dpr);

    CompositionArea *compositionArea() const { return m_memo; }
    NoticeBar *noticeBar() const { return m_context.notices; }
    Menus *menus() const { return m_context.menus; }
    DictionaryService *dictionaries() const { return m_dictionaries.get(); }
    const BuiltFeatures &features() const { return m_features; }

    // The query text of the translation entries, from the composition area.
    QString docline() const;

    void FormShow();
    void FormCloseQuery(bool &CanClose);

    // The About dialog, made when first shown.
    TAboutBox *aboutBox();
    void SpeedButton102Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Gone in the reverse order: the features that serve the whole window
    // first, then the regions with the field and its own features, and last
    // what they all use to the end.
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<DictionaryService> m_dictionaries;
    std::unique_ptr<QFrame> m_outer;
    std::unique_ptr<QObject> m_owner;
    CompositionArea *m_memo = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    Features m_context;
    BuiltFeatures m_features;
};
