#include "common/lookups/ListaClubes.h"

#include "core/ProgramState.h"
#include "platform/vb/Vb.h"

using namespace Qt::StringLiterals;

namespace lookups {

QString consultaClubes(OrdenClubes orden) {
    return orden == OrdenClubes::Codigo ? u"select * from club order by val(ccodigo)"_s
                                        : u"select * from club order by cnombre"_s;
}

namespace {

// "@@" formats: right-aligned in that many characters, nothing cut.
QString aDerecha(const QString& t, int ancho) {
    return t.size() >= ancho ? t : QString(ancho - t.size(), u' ') + t;
}

QString entero(double n) {
    return QString::number(static_cast<qint64>(n));
}

} // namespace

QList<FilaClub> filasClubes(ProgramState& s, OrdenClubes orden) {
    QList<FilaClub> filas;
    s.rsClub = s.dbPal.openRecordset(consultaClubes(orden));
    if (s.rsClub.eof()) {
        return filas;
    }
    const int ancho = orden == OrdenClubes::Codigo ? 9 : 10;
    const bool guardar = orden == OrdenClubes::Codigo;
    // A statement that fails is skipped: a column that cannot be read stays
    // empty, a count that cannot be made stays at 0, and a club row that cannot
    // take its counts keeps the ones it had.
    auto leer = [&s](const QString& campo) {
        try {
            return s.rsClub.text(campo);
        } catch (const std::exception&) {
            return QString();
        }
    };
    for (s.rsClub.moveFirstIfAny(); !s.rsClub.eof(); s.rsClub.moveNext()) {
        const QString codigo = leer(u"ccodigo"_s);
        double socios = 0;
        double anillas = 0;
        try {
            s.rsSocios = s.dbPal.openRecordset(
                u"select count(*) as n from socios where sclub = ?"_s, {codigo});
            socios = s.rsSocios.number(u"n"_s);
        } catch (const std::exception&) {
        }
        try {
            s.rsAniclub = s.dbPal.openRecordset(
                u"select sum(cantidad) as n from aniclub where club = ?"_s, {codigo});
            anillas = s.rsAniclub.number(u"n"_s);
        } catch (const std::exception&) {
        }
        const QString codfed = leer(u"ccodfed"_s);
        FilaClub f;
        f.clave = codigo;
        f.columnas = {
            vb::UCase(leer(u"cnombre"_s)),
            codfed.isEmpty() ? u" "_s : aDerecha(codfed, 2),
            aDerecha(leer(u"cdni"_s), ancho),
            aDerecha(leer(u"ctelefono"_s), ancho),
            entero(anillas),
            aDerecha(leer(u"czona"_s), 1),
            entero(socios),
        };
        filas << f;
        if (guardar) {
            try {
                s.rsClub.edit();
                s.rsClub.setValue(u"csocio"_s, static_cast<qint64>(socios));
                s.rsClub.setValue(u"anillas"_s, static_cast<qint64>(anillas));
                s.rsClub.update();
            } catch (const std::exception&) {
                if (s.rsClub.editMode() != db::Recordset::EditMode::None) {
                    s.rsClub.cancelUpdate();
                }
            }
        }
    }
    s.rsSocios.close();
    s.rsAniclub.close();
    return filas;
}

QString buscarNombreClub(ProgramState& s, const QString& texto) {
    s.rsClub = s.dbPal.openRecordset(consultaClubes(OrdenClubes::Nombre));
    // instr() compares without regard to letter case in the engine's collation;
    // the typed text is a bound value, so quotes and "*" are plain characters.
    if (s.rsClub.eof() || !s.rsClub.findFirst(u"instr(1, cnombre, ?) > 0"_s, {texto.trimmed()})) {
        return {};
    }
    return s.rsClub.text(u"cnombre"_s);
}

} // namespace lookups
