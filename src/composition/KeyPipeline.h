#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

class QEvent;
class QWidget;

// The field's key handlers, one named stage each, always asked in the order
// of Stage whoever was made first: a key goes through the physical layout
// before the Latin spelling sees it, and the strip's Alt+digit comes last.
// A stage that takes an event ends its way through the pipeline.
class KeyPipeline : public QObject
{
    Q_OBJECT

public:
    enum Stage {
        PhysicalLayout, // the typing modes: a key written as its Persian or Arabic letter
        LatinSpelling,  // a word spelled in Latin letters, then chosen
        Zoom,           // Ctrl+=, Ctrl+-, Ctrl+0
        StripChoice,    // Alt+1 to Alt+9 choose a word of the strip
        kStages
    };
    // Sees every event the field gets; true takes it.
    using Handler = std::function<bool(QEvent *event)>;

    explicit KeyPipeline(QWidget *field);

    // `handle` serves `stage` for as long as `owner` lives.
    void add(Stage stage, QObject *owner, Handler handle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QObject> owner;
        Handler handle;
    };
    QWidget *m_field;
    std::array<std::vector<Entry>, kStages> m_stages;
};
