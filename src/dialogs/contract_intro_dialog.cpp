#include "dialogs/contract_intro_dialog.h"

#include "services/storage_manager.h"

bool ContractIntroDialog::ShouldShow() { return !StorageManager::LocalFlag(CONTRACT_INTRO_FLAG); }

void ContractIntroDialog::ContinueTapped() {
    Close();
}

void ContractIntroDialog::OnDismissed() {
    // Set on closing, not on opening: a game left while it shows shows it again.
    StorageManager::SetLocalFlag(CONTRACT_INTRO_FLAG, true);
    DialogDone.Invoke();
}
