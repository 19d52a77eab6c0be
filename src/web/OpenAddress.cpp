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

OpenResult openAddress(const QString &address)
{
    // Our addresses are fully encoded already; strict parsing guards against
    // handing the browser anything else. The length is checked first so a
    // huge text costs no parse.
    if (address.size() > kMaxAddressLength)
        return OpenResult::TooLong;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return OpenResult::Refused;
    if (url.toEncoded().size() > kMaxAddressLength)
        return OpenResult::TooLong;
    if (sink()) {
        sink()(address);
        return OpenResult::Opened;
    }
    QDesktopServices::openUrl(url);
    return OpenResult::Opened;
}
