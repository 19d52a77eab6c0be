#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

// The About dialog ("AboutBox"): product, version and a link to the maker's
// site. Created hidden at start-up and shown modally by the About button.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    void CommentsClick();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_comments = nullptr;
    QList<QLabel *> m_toFit; // sized to their text when the box first shows

};
