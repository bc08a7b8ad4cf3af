#pragma once
// The scene object side of the ad plug-in's answer receiver: put on an object named
// "ExternalMessage", it makes that object survive scene changes when it first wakes
// and receives the plug-in's answers while it is enabled.
#include "engine/component.h"
#include "services/external_message.h"

class ExternalMessageComponent : public Engine::Component {
public:
    /// A new persistent object named "ExternalMessage" carrying the component.
    static ExternalMessageComponent* CreateObject();

    ExternalMessage& Receiver() { return receiver; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ExternalMessage receiver;
};

