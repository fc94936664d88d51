#include "common/lookups/ListaClubes.h"

#include "app/ProgramState.h"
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
    for (s.rsClub.moveFirst(); !s.rsClub.eof(); s.rsClub.moveNext()) {
        const QString codigo = s.rsClub.text(u"ccodigo"_s);
        double socios = 0;
        double anillas = 0;
        try {
            s.rsSocios = s.dbPal.openRecordset(
                u"select count(*) as n from socios where sclub = ?"_s, {codigo});
            socios = s.rsSocios.number(u"n"_s);
            s.rsAniclub = s.dbPal.openRecordset(
                u"select sum(cantidad) as n from aniclub where club = ?"_s, {codigo});
            anillas = s.rsAniclub.number(u"n"_s);
        } catch (const std::exception&) {
            // An older season may lack a table: its column stays at 0.
        }
        const QString codfed = s.rsClub.text(u"ccodfed"_s);
        FilaClub f;
        f.clave = codigo;
        f.columnas = {
            vb::UCase(s.rsClub.text(u"cnombre"_s)),
            codfed.isEmpty() ? u" "_s : aDerecha(codfed, 2),
            aDerecha(s.rsClub.text(u"cdni"_s), ancho),
            aDerecha(s.rsClub.text(u"ctelefono"_s), ancho),
            entero(anillas),
            aDerecha(s.rsClub.text(u"czona"_s), 1),
            entero(socios),
        };
        filas << f;
        if (guardar) {
            s.rsClub.edit();
            s.rsClub.setValue(u"csocio"_s, static_cast<qint64>(socios));
            s.rsClub.setValue(u"anillas"_s, static_cast<qint64>(anillas));
            s.rsClub.update();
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
