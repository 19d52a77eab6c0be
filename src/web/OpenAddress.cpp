#include "OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
AddressSink &sink()
{
    static AddressSink s;
    return s;
}
} // namespace

void setAddressSink(AddressSink s)
{
    sink() = std::move(s);
}

void openAddress(const QString &address)
{
    if (sink()) {
        sink()(address);
        return;
    }
    // Our addresses are fully encoded already; strict parsing guards against
    // handing the browser anything else.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return;
    QDesktopServices::openUrl(url);
}
