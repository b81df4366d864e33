#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "game/progress/RecordIO.h"
#include "game/progress/RecordJson.h"

// A save file that could not be read; what() is the message the loaders
// expect, Reason() says why, for the log.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(const std::string& message, std::string reason)
        : std::runtime_error(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// Folder and file primitives, the save cipher and JSON for the save files.
// A file is one line of Base64 of AES-256-ECB (PKCS#7) of compact JSON.
class FileHelper {
public:
    static bool IsFileExists(const std::string& fileName);
    static bool IsDirectoryExists(const std::string& fileName);
    static bool CreateDirectory(const std::string& fileName);
    // Replaces the file atomically; false (and logged) when it cannot be written.
    static bool CreateFile(const std::string& fileName, const std::string& content);

    // Writes the record encrypted, replacing the file atomically. False when
    // nothing was written (no usable key, write failed); the old file is then
    // unchanged. The game's own saves go through UserData, which keeps the
    // previous copy and writes the files of one action together.
    template <SaveRecord T>
    static bool SetData(const std::string& fileName, const T& pObject) {
        auto text = Seal(SerializeObject(pObject));
        return text && CreateFile(fileName, *text);
    }
    // Throws SaveFileError("open file: " + fileName + " error") when the file
    // cannot be read, decrypted or parsed into a record.
    template <SaveRecord T>
    static T GetData(const std::string& fileName) {
        std::string raw;
        try {
            raw = GetDataStrOrigin(fileName);
        } catch (const std::exception& e) {
            throw SaveFileError("open file: " + fileName + " error", e.what());
        }
        return Decode<T>(raw, fileName);
    }
    // The record in a save file's text; throws SaveFileError when the text
    // does not decrypt or parse into one (the file is damaged).
    template <SaveRecord T>
    static T Decode(const std::string& raw, const std::string& fileName) {
        std::string plain;
        try {
            plain = GetDataStr(raw);
        } catch (const std::exception& e) {
            throw SaveFileError("open file: " + fileName + " error", e.what());
        }
        try {
            return RecordJson::FromJson<T>(RecordJson::Json::parse(plain));
        } catch (const RecordError& e) {
            // Names the member out of its range or of the wrong type.
            throw SaveFileError("open file: " + fileName + " error", e.what());
        } catch (const std::exception&) {
            throw SaveFileError("open file: " + fileName + " error", "not a record of this file");
        }
    }
    // The text a save file holds for this plaintext; nothing without a usable key.
    static std::optional<std::string> Seal(const std::string& plain);

    // The whole raw text; throws when the file cannot be opened.
    static std::string GetDataStrOrigin(const std::string& fileName);
    // Decrypts with the save key; throws when it does not decrypt.
    static std::string GetDataStr(const std::string& origindata);
    // pKey must be 32 bytes; throws otherwise.
    static std::string RijndaelEncrypt(const std::string& pString, const std::string& pKey);
    // Throws on bad Base64, a bad length, or a wrong key or padding.
    static std::string RijndaelDecrypt(const std::string& pString, const std::string& pKey);

    template <SaveRecord T>
    static std::string SerializeObject(const T& pObject) {
        return RecordJson::ToJson(pObject).dump(-1, ' ', false, RecordJson::Json::error_handler_t::replace);
    }
    // Any failure is raised as a plain failure without a message.
    template <SaveRecord T>
    static T DeserializeObject(const std::string& pString) {
        try {
            return RecordJson::FromJson<T>(RecordJson::Json::parse(pString));
        } catch (const std::exception&) {
            throw std::runtime_error("");
        }
    }

    // Moves an unreadable file out of the way under a timestamped name
    // (name.damaged-YYYYmmdd-HHMMSS) and logs it. The new path, or nothing
    // when it could not be moved.
    static std::optional<std::string> KeepAside(const std::string& fileName);
    // Keeps a copy of a damaged file's bytes under such a name before the file
    // itself is replaced; false when the copy could not be written.
    static bool KeepCopyAside(const std::string& fileName, const std::string& content);

    // The save key: 32 digits and lower-case letters. Taken from the
    // environment variable LIUYAN_SAVE_KEY, else from the settings file, else
    // from a damaged settings copy kept aside; made and stored only on a
    // first start (no settings key, no damaged copy, no save files). False
    // otherwise: then no save is read or written, so saves made with the
    // right key stay intact.
    static bool KeyReady();
    static bool IsValidKey(const std::string& candidate);
    // Why KeyReady is false; empty when it is true.
    static const std::string& KeyProblem();
    // None; WrongForm: the stored key is not 32 digits and lower-case letters
    // (or not a text); Unreadable: the settings file cannot be read; Lost: no
    // key anywhere while saves or damaged settings exist; NotStored: a new key
    // could not be written; CannotLook: no key stored and the folders that
    // would say whether saves exist cannot be listed.
    enum class KeyIssue { None, WrongForm, Unreadable, Lost, NotStored, CannotLook };
    static KeyIssue KeyProblemKind();
    // The save key in what is left of a damaged settings file, found by
    // reading what still parses; nothing when none of the right form is there.
    static std::optional<std::string> FindKeyInDamagedText(const std::string& text);
    // Forget the resolved key (tests, or after the settings changed).
    static void Reset();

    static constexpr const char* KeySetting = "saveKey";
    static constexpr const char* KeyEnvironment = "LIUYAN_SAVE_KEY";

private:
    static const std::string& Key();
};
