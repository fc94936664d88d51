/*
 * Turns the rows of a Topigeon list into arrivals and hands them to the common store. Times are
 * normalised and dates counted as race days first; a row where that fails is set aside by its ring
 * while the others go on. grabarListaTopigeon runs the whole path and joins the rings set aside to
 * those the store reports.
 */
#include "clocks/topigeon/GrabarTopigeon.h"

#include "clocks/common/DiaCarrera.h"

using namespace Qt::StringLiterals;

namespace topigeon {

namespace {

// One or two digits below `tope`.
std::optional<int> campo(QStringView t, int tope) {
    if (t.isEmpty() || t.size() > 2) {
        return std::nullopt;
    }
    // toInt alone would also take a sign, so "+5" has to be stopped here.
    for (QChar c : t) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    const int v = t.toInt();
    return v < tope ? std::optional<int>(v) : std::nullopt;
}

QString dos(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

std::optional<QString> horaTopigeon(const QString& hora) {
    const QString t = hora.trimmed();
    if (t.isEmpty()) {
        // An empty time is a valid answer, unlike nullopt: its row still goes to the store.
        return QString();
    }
    const QStringList partes = t.split(u':');
    if (partes.size() != 3) {
        return std::nullopt;
    }
    QStringView segundos(partes[2]);
    if (const qsizetype punto = segundos.indexOf(u'.'); punto >= 0) {
        for (QChar c : segundos.mid(punto + 1)) {
            if (c < u'0' || c > u'9') {
                return std::nullopt;
            }
        }
        segundos = segundos.left(punto);
    }
    const std::optional<int> h = campo(partes[0], 24), m = campo(partes[1], 60),
                             s = campo(segundos, 60);
    if (!h || !m || !s) {
        return std::nullopt;
    }
    return dos(*h) + u':' + dos(*m) + u':' + dos(*s);
}

relojes::PerfilReloj perfilTopigeon(bool servicio, int leidas) {
    relojes::PerfilReloj p;
    p.anilla = servicio ? anillas::FormaAnillaReloj::TopigeonServicio
                        : anillas::FormaAnillaReloj::TopigeonLibro;
    p.palenv = relojes::PerfilReloj::Palenv::Cesto;
    p.cesto = leidas;
    p.rosor = relojes::PerfilReloj::Rosor::NuevasOEncestar;
    p.carrera = relojes::PerfilReloj::Carrera::NoSeEscribe;
    p.apertura = relojes::PerfilReloj::Apertura::NuevasConNo;
    return p;
}

LlegadasTopigeon llegadasTopigeon(const QList<FilaTopigeon>& lista, const QString& fsuelta) {
    LlegadasTopigeon r;
    const QDate suelta = relojes::fechaConcurso(fsuelta.trimmed());
    for (const FilaTopigeon& f : lista) {
        const std::optional<QString> hora = horaTopigeon(f.hora);
        QString dia = f.dia;
        // Only a row with a time has its race day worked out. The date is cut to ten characters
        // and 12.05.2024 becomes 12/05/2024 before it is parsed; a day below 1 leaves `dia` empty,
        // which rejects the row just after. A row without a time keeps `dia` as listed.
        if (hora && !hora->isEmpty()) {
            QString fecha = f.dia.left(10);
            fecha.replace(u'.', u'/');
            const int n = relojes::diaCarrera(suelta, relojes::fechaConcurso(fecha));
            dia = n > 0 ? QString::number(n) : QString();
        }
        if (!hora || (!hora->isEmpty() && dia.isEmpty())) {
            r.ilegibles << f.anilla.trimmed();
            continue;
        }
        relojes::LlegadaReloj l;
        l.pais = f.anilla.left(3);
        l.anilla = f.anilla;
        l.hora = *hora;
        l.dia = dia;
        l.chip = f.chip + u' ';
        r.filas << l;
    }
    return r;
}

relojes::ResultadoGrabacion grabarListaTopigeon(db::Database& pal, const QList<FilaTopigeon>& lista,
                                                const relojes::ContextoGrabacion& c,
                                                bool servicio) {
    const LlegadasTopigeon l = llegadasTopigeon(lista, c.marco.fsuelta);
    // The count in the profile covers the whole list, unreadable rows included, not just the rows
    // passed on.
    relojes::ResultadoGrabacion r = relojes::GrabarLlegadasReloj(
        pal, l.filas, c, perfilTopigeon(servicio, static_cast<int>(lista.size())));
    // The rings set aside are added, ahead of the store's own, only when the store ended as
    // Grabada; another ending is returned as it came.
    if (r.fin == relojes::ResultadoGrabacion::Fin::Grabada) {
        r.ilegibles = l.ilegibles + r.ilegibles;
    }
    return r;
}

} // namespace topigeon
