/*
 * Fills the record's const fields in the initializer lists, the one place they can be set.
 */
#include "services/notification.h"

#include <utility>

Notification::Notification(const void* aSender, std::string aName)
    : sender(aSender), name(std::move(aName)), data() {}

Notification::Notification(const void* aSender, std::string aName, std::any aData)
    : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}
