/*
 * Tests year and month alone: January 2015 fails, February 2015 passes.
 */
#include "CloseRule.h"

bool opensPageOnClose(QDate date)
{
    return date.year() > 2015 || date.month() > 1;
}
