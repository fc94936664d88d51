#include "app/ClaveInicio.h"

#include "core/ProgramState.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace app {

namespace {

const QString kPrefix = u"pbkdf2-sha256"_s;
constexpr int kRounds = 20000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Room for the prefix, rounds, salt and hash of any password.
constexpr int kColumnWidth = 128;

QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int rounds) {
    // One block of PBKDF2-HMAC-SHA256 gives the 32 bytes we keep.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray out = u;
    for (int i = 1; i < rounds; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int k = 0; k < out.size(); ++k) {
            out[k] = char(out[k] ^ u[k]);
        }
    }
    return out;
}

QByteArray material(const QString& clave) {
    return clave.toUpper().toUtf8();
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

} // namespace

QString hashClave(const QString& clave) {
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = pbkdf2(material(clave), salt, kRounds);
    return QStringList{kPrefix, QString::number(kRounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(u'$');
}

bool esHashClave(const QString& stored) {
    const QStringList parts = stored.split(u'$');
    return parts.size() == 4 && parts[0] == kPrefix;
}

bool claveCoincide(const QString& stored, const QString& typed) {
    if (!esHashClave(stored)) {
        return stored.toUpper() == typed.toUpper();
    }
    const QStringList parts = stored.split(u'$');
    bool ok = false;
    const int rounds = parts[1].toInt(&ok);
    if (!ok || rounds < 1 || rounds > 10000000) {
        return false;
    }
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (expected.size() != kHashBytes) {
        return false;
    }
    return constantTimeEqual(pbkdf2(material(typed), salt, rounds), expected);
}

QString claveGuardada(ProgramState& state) {
    if (!state.dbConfig.isOpen()) {
        return {};
    }
    db::Recordset rs = state.dbConfig.openRecordset(u"select * from config order by confano"_s);
    return rs.eof() ? QString() : rs.text(u"confclave"_s);
}

bool guardarClave(ProgramState& state, const QString& clave) {
    if (!state.dbConfig.isOpen()) {
        return false;
    }
    const db::TableDef def = state.dbConfig.tableDef(u"config"_s);
    if (def.hasField(u"confclave"_s) && def.field(u"confclave"_s).size < kColumnWidth) {
        state.dbConfig.execute(
            u"ALTER TABLE config ALTER COLUMN confclave text(%1)"_s.arg(kColumnWidth));
    }
    db::Recordset rs = state.dbConfig.openRecordset(u"select * from config order by confano"_s);
    if (rs.eof()) {
        return false;
    }
    rs.edit();
    rs.setValue(u"confclave"_s, clave.isEmpty() ? QString() : hashClave(clave));
    rs.update();
    return true;
}

} // namespace app
