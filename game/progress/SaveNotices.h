#pragma once

// Tells the player about a problem with the save files or the settings, by a
// notice the persistent background shows (and nothing else: the save layer
// logs the details).
class SaveNotices {
public:
    enum class Problem {
        CannotRead,    // a file could not be read: saving is off for it this run
        CannotWrite,   // an action's files were not stored
        Restored,      // a damaged file was restored from its previous copy
        Reset,         // a damaged file had no good copy and starts again
        KeyWrongForm,  // the stored save key is not of the right form
        SettingsUnreadable,
        KeyLost,         // no key anywhere while saves exist
        KeyNotStored,    // a new key could not be written
        JournalDamaged,  // an interrupted save's journal was damaged and kept aside
    };
    // A failed save is told once per failed action; the others once per run.
    static void Tell(Problem problem);
};
