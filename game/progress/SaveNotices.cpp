#include "game/progress/SaveNotices.h"

#include "game/common/NoticeBoard.h"
#include "game/progress/Local.h"

void SaveNotices::Tell(Problem problem) {
    struct Texts {
        UIText title;
        UIText info;
        const char* cause;
    };
    Texts t{};
    switch (problem) {
        case Problem::CannotRead:
            t = {UIText::SaveReadTitle, UIText::SaveReadInfo, "save-read"};
            break;
        case Problem::CannotWrite:
            t = {UIText::SaveWriteTitle, UIText::SaveWriteInfo, "save-write"};
            break;
        case Problem::Restored:
            t = {UIText::SaveRestoredTitle, UIText::SaveRestoredInfo, "save-restored"};
            break;
        case Problem::Reset:
            t = {UIText::SaveResetTitle, UIText::SaveResetInfo, "save-reset"};
            break;
        case Problem::KeyWrongForm:
            t = {UIText::SaveKeyFormTitle, UIText::SaveKeyFormInfo, "save-key-form"};
            break;
        case Problem::SettingsUnreadable:
            t = {UIText::SettingsReadTitle, UIText::SettingsReadInfo, "settings-read"};
            break;
        case Problem::KeyLost:
            t = {UIText::SaveKeyLostTitle, UIText::SaveKeyLostInfo, "save-key-lost"};
            break;
        case Problem::KeyNotStored:
            t = {UIText::SaveKeyStoreTitle, UIText::SaveKeyStoreInfo, "save-key-store"};
            break;
        case Problem::JournalDamaged:
            t = {UIText::SaveJournalTitle, UIText::SaveJournalInfo, "save-journal"};
            break;
    }
    Notice n;
    n.Title = Local::GetUILocal(t.title);
    n.Message = Local::GetUILocal(t.info);
    n.Cause = t.cause;
    n.OncePerRun = problem != Problem::CannotWrite;
    NoticeBoard::Post(std::move(n));
}
