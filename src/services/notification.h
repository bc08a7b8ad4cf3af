#pragma once
// One broadcast message of the notification hub: who posted it, under which name, and
// an optional payload. A plain record; its fields are fixed when it is built.
#include <any>
#include <string>

class Notification {
public:
    /// A notification without payload (`data` stays empty).
    Notification(const void* aSender, std::string aName);
    /// A notification carrying `aData` (for example a std::shared_ptr of a move record).
    Notification(const void* aSender, std::string aName, std::any aData);

    /// The object that posted it; nullptr for posts of the static service classes.
    /// Only its identity is meaningful to observers.
    const void* const sender;
    /// The name it was posted under ("RummyBoard.MeldMade").
    const std::string name;
    /// The payload, empty unless the poster gave one. Read it with std::any_cast.
    const std::any data;
};
