#pragma once

#include <QWidget>

class CompositionArea;
class NoticeBar;
class RememberTools;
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
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    CompositionArea *compositionArea() const { return m_memo; }
    NoticeBar *noticeBar() const { return m_notice; }

    // The query text of the translation entries, from the composition area.
    QString docline() const;

    void FormShow();
    void FormCloseQuery(bool &CanClose);

    // The About dialog is created after the main window; the About button
    // shows it once it is known.
    void setAboutBox(TAboutBox *box) { m_aboutBox = box; }

    // Keeps the user's choices (zoom, invisible characters, the window's
    // size, which this run has at `currentSize`) in `settings` from now on.
    void keepChoices(Settings *settings, int currentSize);
    void SpeedButton102Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_outer = nullptr;
    CompositionArea *m_memo = nullptr;
    NoticeBar *m_notice = nullptr;
    RememberTools *m_remember = nullptr;
    TAboutBox *m_aboutBox = nullptr;
};
