#pragma once

#include <QSettings>

// The settings file's format: Qt's INI, written so that a full disk leaves
// the old file whole. QSettings writes through Qt 6.4's QSaveFile, which
// commits a file whose buffered write failed (an empty settings file); this
// format writes the bytes, flushes and checks them first, and fails the
// write otherwise, so that QSettings does not commit. The INI text itself is
// made and parsed by Qt's own INI code, on a scratch file in a private
// temporary folder, so the file reads as it always did.
namespace SettingsFormat {

QSettings::Format format();

// Whether the file was not read whole at its last reading: what could be
// read of it is used, as by Qt's INI reader.
bool damaged(const QString &path);

} // namespace SettingsFormat
