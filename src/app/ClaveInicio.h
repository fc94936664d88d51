#pragma once

#include <QString>

class ProgramState;

namespace app {

// The start-up password is kept in confclave as a salted hash, never in clear.
// Letter case never matters, so the hash is taken of the upper-case text.
// Form: "pbkdf2-sha256$<rounds>$<salt>$<hash>" (salt and hash in base 64).

// A new salted hash of `clave` (upper-cased first).
QString hashClave(const QString& clave);

// Whether `stored` is a hash of ours rather than a clear password of an older
// database.
bool esHashClave(const QString& stored);

// Whether `typed` is the stored password, letter case aside. A clear stored
// value is compared as text in upper case.
bool claveCoincide(const QString& stored, const QString& typed);

// confclave of the configuration row as stored (empty text when none).
QString claveGuardada(ProgramState& state);

// Stores `clave` as the salted hash in confclave of the configuration row (the
// first in confano order); empty text removes the password. Widens an older
// three-character confclave first so the hash fits. False when there is no
// configuration row to write.
bool guardarClave(ProgramState& state, const QString& clave);

} // namespace app
