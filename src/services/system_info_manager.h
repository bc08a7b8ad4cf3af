#pragma once
// The kind of platform the game runs on. A build for Android reports Google; every
// other build is a development host without the app's native part and reports Editor.
enum class PlatformType : int {
    Google = 0,
    Amazon = 1,
    Samsung = 2,
    iOS = 3,
    Windows = 4,
    Mac = 5,
    Editor = 6,
};

class SystemInfoManager {
public:
    static PlatformType Platform();
};
