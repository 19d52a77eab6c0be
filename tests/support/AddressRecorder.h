#pragma once

#include <QStringList>

// Stands in for the browser while it lives: every address openAddress would
// hand on is recorded instead. The browser is back once it is destroyed.
class AddressRecorder
{
public:
    AddressRecorder();
    ~AddressRecorder();
    AddressRecorder(const AddressRecorder &) = delete;
    AddressRecorder &operator=(const AddressRecorder &) = delete;

    const QStringList &opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

private:
    QStringList m_opened;
};
