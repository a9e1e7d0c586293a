#pragma once

#include <QString>

/// The scrambled text form in which earlier versions kept remembered
/// passwords in the settings store. It is read so that those passwords can be
/// taken over into the credential store; nothing is stored in it any more.
/// It is an obfuscation without a key, not encryption.
class PasswordEncryptor
{
public:
    static QString encryptPassword(QString const& password);
    /// The password, or a null string when the text is not in the scrambled form.
    static QString decryptPassword(QString const& scrambled);

private:
    // The two fixed parameters of the format's offset sequence. Values that
    // earlier versions wrote read back only with these very numbers; they
    // protect nothing, so they are part of the format rather than settings.
    static constexpr qint32 OffsetSequenceSeed = 0x54616C76;
    static constexpr qint32 OffsetModulus = 1024;

    class OffsetSequence;
};
