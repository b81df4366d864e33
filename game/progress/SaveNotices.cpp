/*
 * Turns a save or settings problem into a player notice: Tell finds the problem's row in a
 * constant table, looks up its texts through Local and posts the result to NoticeBoard, keeping no
 * state between calls.
 */
#include "game/progress/SaveNotices.h"

#include <algorithm>
#include <iterator>

#include "game/common/NoticeBoard.h"
#include "game/progress/Local.h"

namespace {

struct Texts {
    SaveNotices::Problem problem;
    UIText title;
    UIText info;
    const char* cause;
};

using P = SaveNotices::Problem;
// One row a problem, in the order of the enumeration.
const Texts kTexts[] = {
    {P::CannotRead, UIText::SaveReadTitle, UIText::SaveReadInfo, "save-read"},
    {P::CannotWrite, UIText::SaveWriteTitle, UIText::SaveWriteInfo, "save-write"},
    {P::Restored, UIText::SaveRestoredTitle, UIText::SaveRestoredInfo, "save-restored"},
    {P::Reset, UIText::SaveResetTitle, UIText::SaveResetInfo, "save-reset"},
    {P::KeyWrongForm, UIText::SaveKeyFormTitle, UIText::SaveKeyFormInfo, "save-key-form"},
    {P::SettingsUnreadable, UIText::SettingsReadTitle, UIText::SettingsReadInfo, "settings-read"},
    {P::KeyLost, UIText::SaveKeyLostTitle, UIText::SaveKeyLostInfo, "save-key-lost"},
    {P::KeyNotStored, UIText::SaveKeyStoreTitle, UIText::SaveKeyStoreInfo, "save-key-store"},
    {P::JournalDamaged, UIText::SaveJournalTitle, UIText::SaveJournalInfo, "save-journal"},
    {P::SettingsNotWritten, UIText::SettingsWriteTitle, UIText::SettingsWriteInfo, "settings-write"},
};

}  // namespace

void SaveNotices::Tell(Problem problem) {
    // Rows are matched by their problem field, not by position, so their order does not affect the
    // result.
    const auto* row =
        std::find_if(std::begin(kTexts), std::end(kTexts), [&](const Texts& r) { return r.problem == problem; });
    // A problem without a row posts nothing and logs nothing, so a new one needs its row too.
    if (row == std::end(kTexts)) return;
    const Texts& t = *row;
    Notice n;
    n.Title = Local::GetUILocal(t.title);
    n.Message = Local::GetUILocal(t.info);
    n.Cause = t.cause;
    // CannotWrite gives false because EndAction reports it for each failed action; Restored, for
    // example, gives true.
    n.OncePerRun = problem != Problem::CannotWrite && problem != Problem::SettingsNotWritten;
    NoticeBoard::Post(std::move(n));
}
