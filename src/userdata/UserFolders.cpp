/*
 * Both paths come from QStandardPaths, which builds them from the application's and organization's
 * names.
 */
#include "UserFolders.h"

#include <QStandardPaths>

namespace UserFolders {

QString data()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString cache()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

} // namespace UserFolders
