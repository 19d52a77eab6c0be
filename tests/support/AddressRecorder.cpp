/*
 * Collects addresses through a sink that holds this, so the destructor must unset it.
 */
#include "AddressRecorder.h"

#include "OpenAddress.h"

AddressRecorder::AddressRecorder()
{
    setAddressSink([this](const QString &address) { m_opened << address; });
}

AddressRecorder::~AddressRecorder()
{
    setAddressSink({});
}
