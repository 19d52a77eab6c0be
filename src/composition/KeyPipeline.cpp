#include "KeyPipeline.h"

#include <QWidget>

KeyPipeline::KeyPipeline(QWidget *field) : QObject(field), m_field(field)
{
    field->installEventFilter(this);
}

void KeyPipeline::add(Stage stage, QObject *owner, Handler handle)
{
    // The newest first within a stage: a handler made again for the same
    // field stands in for the one before it.
    std::vector<Entry> &entries = m_stages[stage];
    std::erase_if(entries, [](const Entry &e) { return !e.owner; });
    entries.insert(entries.begin(), Entry{owner, std::move(handle)});
}

bool KeyPipeline::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    for (std::vector<Entry> &entries : m_stages) {
        // A handler may add another while it runs: go by index, holding the
        // handler being called.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].owner)
                continue;
            const Handler handle = entries[i].handle;
            if (handle(event))
                return true;
        }
    }
    return false;
}
