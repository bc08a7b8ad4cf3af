#include "dialogs/joker_intro_alert.h"


void JokerIntroAlert::Start() { StartSequence(CloseLater()); }

Platform::Sequence JokerIntroAlert::CloseLater() {
    co_await Platform::WaitForSeconds(DISPLAY_SECONDS);
    Close();
}

void JokerIntroAlert::ContinueButtonTapped() {
    Close();
}
