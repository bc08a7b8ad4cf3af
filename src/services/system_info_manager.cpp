/*
 * Settles the reported platform at compile time, through a preprocessor branch.
 */
#include "services/system_info_manager.h"

PlatformType SystemInfoManager::Platform() {
#if defined(__ANDROID__)
    return PlatformType::Google;
#else
    return PlatformType::Editor;
#endif
}
